/*
 * Hooks the dialog providers up to FileDialogs. Each provider reads the dialog folder once, when
 * it is built, and the function it returns captures that folder, so every later call passes the
 * same one on.
 */
#include "app/src/platform/file_picker_providers.h"

#include "app/src/async/provider_container.h"
#include "app/src/platform/dialog_folder.h"
#include "app/src/platform/file_dialogs.h"

namespace quorvel {

const Provider<FilePicker> filePickerProvider("filePickerProvider", [](Ref& ref) -> FilePicker {
  return [folder = ref.read(dialogFolderProvider)](PickKind kind) {
    return FileDialogs::openFile(PickKinds::group(kind), folder);
  };
});

const Provider<QvlOpener> qvlOpenerProvider("qvlOpenerProvider", [](Ref& ref) -> QvlOpener {
  return [folder = ref.read(dialogFolderProvider)] {
    // Only the path is wrapped here; a cancelled dialog stays nullopt, so no PendingFile is made
    // without a chosen path.
    return FileDialogs::chooseFile(projectFileGroup(), folder).then([](const std::optional<QString>& path) {
      return path ? std::optional<PendingFile>(PendingFile::atPath(*path)) : std::nullopt;
    });
  };
});

const Provider<SaveLocator> saveLocatorProvider("saveLocatorProvider", [](Ref& ref) -> SaveLocator {
  return [folder = ref.read(dialogFolderProvider)](const QString& suggestedFileName) {
    return FileDialogs::saveLocation(projectFileGroup(), suggestedFileName, QStringLiteral("Lưu"), folder);
  };
});

}  // namespace quorvel
