#include "app/src/platform/file_dialogs.h"

#include <cerrno>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "app/src/async/atomic_file.h"
#include "app/src/async/exception_boundary.h"
#include "app/src/platform/dialog_folder.h"
#include "app/src/platform/file_dialog_words.h"

namespace quorvel {

namespace {

// A dialog over the active window, modal to it only, starting in the folder's start. A dialog destroyed
// without finishing (its window closed under it) settles the caller's future with nothing rather than
// leaving it waiting forever.
template <class T>
QFileDialog* newDialog(const FileTypeGroup& group, const DialogFolder& folder, Promise<std::optional<T>> promise) {
  auto* dialog = new QFileDialog(QApplication::activeWindow());
  dialog->setObjectName(QLatin1String(FileDialogs::kDialogKey));
  dialog->setNameFilter(group.nameFilter());
  dialog->setWindowModality(Qt::WindowModal);
  dialog->setDirectory(folder.start());
  QObject::connect(dialog, &QObject::destroyed, [promise]() mutable { promise.resolve(std::nullopt); });
  return dialog;
}

// error: the system's error number of the failed call (0 when unknown); tooLarge: the file exceeds the limit.
FileSystemError readError(const QString& path, const QString& reason, int error,
                          FileSystemError::Cause cause = FileSystemError::Cause::system) {
  return FileSystemError(QStringLiteral("Cannot read %1: %2").arg(path, reason).toStdString(), FileSystemError::Act::read,
                         path, cause, error);
}

}  // namespace

Future<std::optional<PickedFile>> FileDialogs::openFile(const FileTypeGroup& group,
                                                        std::shared_ptr<DialogFolder> folder) {
  Promise<std::optional<PickedFile>> promise;
  QFileDialog* dialog = newDialog(group, *folder, promise);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  FileDialogWords::apply(*dialog, QString::fromUtf8(FileDialogWords::kOpen));
  QObject::connect(dialog, &QDialog::finished, dialog, [dialog, folder, promise](int result) mutable {
    dialog->deleteLater();
    const QStringList chosen = dialog->selectedFiles();
    if (result != QDialog::Accepted || chosen.isEmpty()) return promise.resolve(std::nullopt);
    folder->remember(chosen.front());
    promise.settleFrom(futureFrom([&]() -> std::optional<PickedFile> { return readFile(chosen.front()); }));
  });
  dialog->open();
  return promise.future();
}

Future<std::optional<QString>> FileDialogs::saveLocation(const FileTypeGroup& group, const QString& suggestedName,
                                                         const QString& confirmText,
                                                         std::shared_ptr<DialogFolder> folder) {
  Promise<std::optional<QString>> promise;
  QFileDialog* dialog = newDialog(group, *folder, promise);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  FileDialogWords::apply(*dialog, confirmText);
  // The dialog appends the type's extension itself, so its overwrite question covers the final name.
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
  QFile file(path);
  // QFile keeps no error number; errno still holds the failed call's right after it.
  errno = 0;
  if (!file.open(QIODevice::ReadOnly)) {
    const int error = errno;
    throw readError(path, file.errorString(), error);
  }
  const auto tooLarge = [&] {
    return readError(path, QStringLiteral("larger than %1 bytes").arg(kMaxFileBytes), 0, FileSystemError::Cause::tooLarge);
  };
  if (file.size() > kMaxFileBytes) throw tooLarge();
  // Read in chunks rather than trusting the size: a special file reports 0 and a growing file more.
  PickedFile picked;
  picked.name = QFileInfo(path).fileName();
  constexpr qint64 kChunk = qint64{1} << 20;
  for (;;) {
    const qint64 at = qint64(picked.bytes.size());
    if (at > kMaxFileBytes) throw tooLarge();
    picked.bytes.resize(std::size_t(at + kChunk));
    const qint64 got = file.read(reinterpret_cast<char*>(picked.bytes.data() + at), kChunk);
    if (got < 0) {
      const int error = errno;
      throw readError(path, file.errorString(), error);
    }
    picked.bytes.resize(std::size_t(at + got));
    if (got == 0) break;
  }
  return picked;
}

}  // namespace quorvel
