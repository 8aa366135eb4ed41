#pragma once
// The dialog functions as screens and the desktop shell obtain them from the provider container, so a
// test or another platform can install its own. Each default shows the platform's dialog (file_dialogs.h),
// all of them starting where dialogFolderProvider says.

#include <functional>
#include <optional>

#include <QString>

#include "app/src/async/future.h"
#include "app/src/async/provider.h"
#include "app/src/platform/pending_file.h"
#include "app/src/platform/pick_kind.h"
#include "app/src/platform/picked_file.h"

namespace quorvel {

// Picks one file of the kind; nothing when the user cancels.
using FilePicker = std::function<Future<std::optional<PickedFile>>(PickKind kind)>;
// Picks one project file: its name as soon as it is chosen, its bytes read when asked for; nothing when
// the user cancels.
using QvlOpener = std::function<Future<std::optional<PendingFile>>()>;
// Asks where to save a project file, suggesting the file name; nothing when the user cancels.
using SaveLocator = std::function<Future<std::optional<QString>>(const QString& suggestedFileName)>;

extern const Provider<FilePicker> filePickerProvider;
// Default: the open dialog with the project file group; the chosen file is read on a worker.
extern const Provider<QvlOpener> qvlOpenerProvider;
// Default: the save dialog with the project file group and the confirm text "Lưu".
extern const Provider<SaveLocator> saveLocatorProvider;

}  // namespace quorvel
