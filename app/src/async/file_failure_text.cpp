/*
 * Puts a FileSystemError into Vietnamese words without keeping any state. fileFailureText joins a
 * verb chosen by the act, the file's name and the reason; fileFailureReason picks that reason by
 * cause and turns to the error number only for Cause::system.
 */
#include "app/src/async/file_failure_text.h"

#include <cerrno>

#include <QFileInfo>

#include "app/src/async/atomic_file.h"

namespace quorvel {

QString systemReasonText(int error, bool writing) {
  switch (error) {
    case EACCES:
    case EPERM:
      // A refused write is put down to the folder, since a refusal by the file itself arrives as
      // Cause::lockedFile and gets its own words.
      return writing ? QStringLiteral("thư mục không cho phép ghi") : QStringLiteral("không có quyền đọc tệp");
    case EROFS: return QStringLiteral("ổ đĩa chỉ cho phép đọc");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("ổ đĩa đã đầy");
    case ENOENT:
    // For a write the file need not exist beforehand, so what is missing is its folder.
    case ENOTDIR: return writing ? QStringLiteral("thư mục không còn tồn tại") : QStringLiteral("không tìm thấy tệp");
    case EISDIR: return QStringLiteral("đó là một thư mục");
    case ENAMETOOLONG: return QStringLiteral("tên tệp quá dài");
    case EEXIST:
    case ELOOP: return QStringLiteral("một tệp khác đang chiếm chỗ");
    case EFBIG: return QStringLiteral("tệp quá lớn");
    case EMFILE:
    case ENFILE: return QStringLiteral("đang mở quá nhiều tệp");
    case ENOMEM: return QStringLiteral("không đủ bộ nhớ");
    case EIO: return QStringLiteral("ổ đĩa gặp lỗi đọc ghi");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("tệp đang bị chương trình khác dùng");
    case 0: return QStringLiteral("lỗi không rõ");
    default: return QStringLiteral("lỗi hệ thống (mã %1)").arg(error);
  }
}

QString asSentence(QString text) {
  // text is the function's own copy, so the caller's string keeps its lower case.
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

QString tooLargeReason(qint64 limitBytes) {
  constexpr qint64 kKiB = 1024;
  constexpr qint64 kMiB = 1024 * kKiB;
  // Adding one less than the unit before dividing rounds up: 1572864 bytes (1.5 MiB) gives "2 MB",
  // and 1 byte gives "1 KB".
  const QString size = limitBytes >= kMiB ? QStringLiteral("%1 MB").arg((limitBytes + kMiB - 1) / kMiB)
                                          : QStringLiteral("%1 KB").arg((limitBytes + kKiB - 1) / kKiB);
  return QStringLiteral("tệp lớn hơn ") + size;
}

QString fileFailureReason(const FileSystemError& error) {
  const bool writing = error.act() == FileSystemError::Act::write;
  switch (error.cause()) {
    case FileSystemError::Cause::system: return systemReasonText(error.systemError(), writing);
    case FileSystemError::Cause::notRegularFile: return QStringLiteral("đó không phải một tệp thường");
    case FileSystemError::Cause::tooLarge:
      // A limit of 0 means unknown, so no size is named.
      return error.limit() > 0 ? tooLargeReason(error.limit()) : QStringLiteral("tệp quá lớn");
    case FileSystemError::Cause::notLocal: return QStringLiteral("tệp không nằm trên máy này");
    case FileSystemError::Cause::notFolder: return QStringLiteral("không tạo được thư mục");
    case FileSystemError::Cause::linkedFolder:
      return QStringLiteral("đó là một liên kết, mà Quorvel chỉ ghi trong thư mục của mình");
    case FileSystemError::Cause::lockedFile: return QStringLiteral("tệp bị khoá, không cho phép ghi");
  }
  // Each Cause returns above, so only a value outside the enum gets here.
  return systemReasonText(0, writing);
}

QString fileFailureText(const FileSystemError& error) {
  const bool writing = error.act() == FileSystemError::Act::write;
  const QString reason = fileFailureReason(error);
  const QString verb = writing ? QStringLiteral("không ghi được") : QStringLiteral("không đọc được");
  // No quotation marks are added: the given name brings its own.
  if (!error.shownAs().isEmpty()) return verb + QLatin1Char(' ') + error.shownAs() + QStringLiteral(" vì ") + reason;
  // The name alone: a full path is noise to the user and may be longer than the notice.
  QString name = QFileInfo(error.file()).fileName();
  // fileName() is empty for a path ending in a slash; the whole path is then better than no name.
  if (name.isEmpty()) name = error.file();
  if (name.isEmpty()) return verb + QStringLiteral(" tệp vì ") + reason;
  return verb + QStringLiteral(" \u201C") + name + QStringLiteral("\u201D vì ") + reason;
}

}  // namespace quorvel
