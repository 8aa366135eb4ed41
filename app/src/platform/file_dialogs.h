#pragma once
// The platform's open and save dialogs, shown without a nested event loop: each call opens a window-modal
// QFileDialog over the active window and returns at once; its future settles when the user chooses or
// cancels. The dialog carries the key kDialogKey, so tests find it among the top-level widgets. It starts
// in the folder that the given DialogFolder names, which remembers the folder of the file chosen, and
// speaks Vietnamese where Qt draws the dialog itself.

#include <memory>
#include <optional>

#include <QString>

#include "app/src/async/future.h"
#include "app/src/platform/file_type_group.h"
#include "app/src/platform/picked_file.h"
#include "core/src/io/qvl.h"

namespace quorvel {

class DialogFolder;

class FileDialogs {
 public:
  FileDialogs() = delete;

  static constexpr const char* kDialogKey = "file-dialog";
  // The largest project file the reader takes; nothing else the application opens comes near it. A
  // larger file is refused before it is read rather than filling memory.
  static constexpr qint64 kMaxFileBytes = qint64(Qvl::kMaxArchiveBytes);

  // An open dialog for one existing file of the group, its confirm button reading "Mở". The future gets
  // the chosen file's bytes and name, or nothing when the user cancels (then no file is read); a file
  // that cannot be read fails it with FileSystemError.
  static Future<std::optional<PickedFile>> openFile(const FileTypeGroup& group, std::shared_ptr<DialogFolder> folder);
  // The same dialog; the future gets the chosen file's path as soon as the user chooses it, nothing read
  // yet, or nothing when the user cancels.
  static Future<std::optional<QString>> chooseFile(const FileTypeGroup& group, std::shared_ptr<DialogFolder> folder);

  // A save dialog for the group, suggesting the file name, its confirm button reading confirmText. The
  // future gets the path to write, or nothing when the user cancels. A name typed without one of the
  // group's extensions has the first one added before the dialog asks about replacing an existing file,
  // so the path is the very file the user was asked about.
  static Future<std::optional<QString>> saveLocation(const FileTypeGroup& group, const QString& suggestedName,
                                                     const QString& confirmText, std::shared_ptr<DialogFolder> folder);

  // The whole content and the name of the file at path, read as the stores read (RegularFile): not on
  // the UI thread. FileSystemError when it cannot be opened or read, is not a regular file (a FIFO, a
  // device) or is larger than maxBytesFor its name (refused before it is read).
  static PickedFile readFile(const QString& path);
  // The most bytes a file of this name is read with: the limit of the reader its extension sends it
  // to. Text palettes (.hex, .gpl, .pal, .txt) are taken by readers of at most PaletteIO::kMaxFileBytes;
  // every other file at most kMaxFileBytes.
  static qint64 maxBytesFor(const QString& fileName);
};

}  // namespace quorvel
