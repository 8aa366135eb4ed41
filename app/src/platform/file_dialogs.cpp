#include "app/src/platform/file_dialogs.h"

#include <cerrno>
#include <utility>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "app/src/async/atomic_file.h"
#include "app/src/async/background.h"
#include "app/src/async/exception_boundary.h"
#include "app/src/async/regular_file.h"
#include "app/src/platform/dialog_folder.h"
#include "app/src/platform/file_dialog_words.h"
#include "app/src/platform/save_file_dialog.h"
#include "core/src/io/palette_io.h"

namespace quorvel {

namespace {

// The window a dialog belongs to: the active one, or else the application's own window. Right after
// another dialog closed no window may be active yet (no window manager has handed the focus back), and a
// dialog without a parent would open behind the window and be modal to nothing.
QWidget* dialogOwner() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowType() == Qt::Window && !qobject_cast<QDialog*>(window)) return window;
  }
  return nullptr;
}

// A dialog over the active window, modal to it only, starting in the folder's start; the dialog is a
// Dialog built from args and the window. A dialog destroyed without finishing (its window closed under it)
// settles the caller's future with nothing rather than leaving it waiting forever.
template <class T, class Dialog = QFileDialog, class... Args>
Dialog* newDialog(const FileTypeGroup& group, const DialogFolder& folder, Promise<std::optional<T>> promise,
                  Args&&... args) {
  auto* dialog = new Dialog(std::forward<Args>(args)..., dialogOwner());
  dialog->setObjectName(QLatin1String(FileDialogs::kDialogKey));
  dialog->setNameFilter(group.nameFilter());
  dialog->setWindowModality(Qt::WindowModal);
  dialog->setDirectory(folder.start());
  QObject::connect(dialog, &QObject::destroyed, [promise]() mutable { promise.resolve(std::nullopt); });
  // The keyboard goes back to the window the dialog came from, so its shortcuts work at once even where
  // no window manager hands the focus back.
  QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
    if (QWidget* owner = dialog->parentWidget()) owner->activateWindow();
  });
  return dialog;
}

// An open dialog for one existing file of the group, over the active window. When a file is chosen, its
// folder is remembered and chosen gets its path and the promise, which only it settles from then on; a
// cancel settles the promise with nothing.
template <class T>
void showOpenDialog(const FileTypeGroup& group, std::shared_ptr<DialogFolder> folder, Promise<std::optional<T>> promise,
                    std::function<void(const QString& path, Promise<std::optional<T>>& promise)> chosen) {
  QFileDialog* dialog = newDialog<T>(group, *folder, promise);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  FileDialogWords::apply(*dialog, QString::fromUtf8(FileDialogWords::kOpen));
  QObject::connect(dialog, &QDialog::finished, dialog, [dialog, folder, promise, chosen](int result) mutable {
    dialog->deleteLater();
    const QStringList files = dialog->selectedFiles();
    if (result != QDialog::Accepted || files.isEmpty()) return promise.resolve(std::nullopt);
    folder->remember(files.front());
    QObject::disconnect(dialog, &QObject::destroyed, nullptr, nullptr);
    chosen(files.front(), promise);
  });
  dialog->open();
}

}  // namespace

Future<std::optional<PickedFile>> FileDialogs::openFile(const FileTypeGroup& group,
                                                        std::shared_ptr<DialogFolder> folder) {
  Promise<std::optional<PickedFile>> promise;
  showOpenDialog<PickedFile>(group, std::move(folder), promise,
                             [](const QString& path, Promise<std::optional<PickedFile>>& read) {
                               // Read on a worker, so the read, not the dialog's deletion, settles the caller's
                               // future. The bytes are moved into it: a copy of a large file takes longer than a
                               // frame.
                               settleInBackground<std::optional<PickedFile>>(
                                   read, [path]() -> std::optional<PickedFile> { return readFile(path); });
                             });
  return promise.future();
}

Future<std::optional<QString>> FileDialogs::chooseFile(const FileTypeGroup& group,
                                                       std::shared_ptr<DialogFolder> folder) {
  Promise<std::optional<QString>> promise;
  showOpenDialog<QString>(group, std::move(folder), promise,
                          [](const QString& path, Promise<std::optional<QString>>& answer) { answer.resolve(path); });
  return promise.future();
}

Future<std::optional<QString>> FileDialogs::saveLocation(const FileTypeGroup& group, const QString& suggestedName,
                                                         const QString& confirmText,
                                                         std::shared_ptr<DialogFolder> folder) {
  Promise<std::optional<QString>> promise;
  // The dialog settles on the final name itself, so its overwrite question covers the file written.
  QFileDialog* dialog = newDialog<QString, SaveFileDialog>(group, *folder, promise, group);
  FileDialogWords::apply(*dialog, confirmText);
  // Qt's dialog and the native ones add the extension to a name typed without any.
  if (!group.extensions.isEmpty()) dialog->setDefaultSuffix(group.extensions.front());
  dialog->selectFile(suggestedName);
  QObject::connect(dialog, &QDialog::finished, dialog, [dialog, folder, promise](int result) mutable {
    dialog->deleteLater();
    const QStringList chosen = dialog->selectedFiles();
    if (result != QDialog::Accepted || chosen.isEmpty()) return promise.resolve(std::nullopt);
    folder->remember(chosen.front());
    promise.resolve(chosen.front());
  });
  dialog->open();
  return promise.future();
}

PickedFile FileDialogs::readFile(const QString& path) {
  PickedFile picked;
  picked.name = QFileInfo(path).fileName();
  // As the stores read: a FIFO or device is refused without waiting, and a file is read at its own size.
  picked.bytes = RegularFile::read(path, maxBytesFor(picked.name));
  return picked;
}

qint64 FileDialogs::maxBytesFor(const QString& fileName) {
  static const QStringList kTextPalettes{QStringLiteral("hex"), QStringLiteral("gpl"), QStringLiteral("pal"),
                                        QStringLiteral("txt")};
  const QString extension = QFileInfo(fileName).suffix().toLower();
  return kTextPalettes.contains(extension) ? qint64(PaletteIO::kMaxFileBytes) : kMaxFileBytes;
}

}  // namespace quorvel
