#include "app/src/async/file_failure_text.h"

#include <cerrno>

#include <QFileInfo>

#include "app/src/async/atomic_file.h"

namespace quorvel {

QString systemReasonText(int error, bool writing) {
  switch (error) {
    case EACCES:
    case EPERM:
      return writing ? QStringLiteral("thư mục không cho phép ghi") : QStringLiteral("không có quyền đọc tệp");
    case EROFS: return QStringLiteral("ổ đĩa chỉ cho phép đọc");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("ổ đĩa đã đầy");
    case ENOENT:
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
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

QString fileFailureText(const FileSystemError& error) {
  const bool writing = error.act() == FileSystemError::Act::write;
  QString reason;
  switch (error.cause()) {
    case FileSystemError::Cause::system: reason = systemReasonText(error.systemError(), writing); break;
    case FileSystemError::Cause::notRegularFile: reason = QStringLiteral("đó không phải một tệp thường"); break;
    case FileSystemError::Cause::tooLarge: reason = QStringLiteral("tệp quá lớn"); break;
    case FileSystemError::Cause::notLocal: reason = QStringLiteral("tệp không nằm trên máy này"); break;
    case FileSystemError::Cause::notFolder: reason = QStringLiteral("không tạo được thư mục"); break;
    case FileSystemError::Cause::linkedFolder:
      reason = QStringLiteral("đó là một liên kết, mà Quorvel chỉ ghi trong thư mục của mình");
      break;
    case FileSystemError::Cause::lockedFile: reason = QStringLiteral("tệp bị khoá, không cho phép ghi"); break;
  }
  const QString verb = writing ? QStringLiteral("không ghi được") : QStringLiteral("không đọc được");
  if (!error.shownAs().isEmpty()) return verb + QLatin1Char(' ') + error.shownAs() + QStringLiteral(" vì ") + reason;
  // The name alone: a full path is noise to the user and may be longer than the notice.
  QString name = QFileInfo(error.file()).fileName();
  if (name.isEmpty()) name = error.file();
  if (name.isEmpty()) return verb + QStringLiteral(" tệp vì ") + reason;
  return verb + QStringLiteral(" \u201C") + name + QStringLiteral("\u201D vì ") + reason;
}

}  // namespace quorvel
