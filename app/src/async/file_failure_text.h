#pragma once
// The one place where a failed file operation becomes words for the user: what could not be done, the
// file by its name (never its full path), and the reason in Vietnamese. The system's own English texts
// stay in what() for the logs.

#include <QString>
#include <QtGlobal>

namespace quorvel {

class FileSystemError;

// "không ghi được “knight.qvl” vì ổ đĩa đã đầy", "không đọc được “a.png” vì không có quyền đọc tệp", or
// with the name the error is shown as, "không ghi được dự án “Mèo” vì ổ đĩa đã đầy". It starts in lower
// case: callers put it after their own words ("Lưu thất bại: …").
QString fileFailureText(const FileSystemError& error);
// Its reason alone, for a text that names the file already: "ổ đĩa đã đầy", "tệp lớn hơn 1 MB".
QString fileFailureReason(const FileSystemError& error);

// Why a file was refused for its size, naming the most it may have as the user reads it, rounded up:
// "tệp lớn hơn 1 MB", "tệp lớn hơn 512 KB". Every refusal for size that knows its limit says this.
QString tooLargeReason(qint64 limitBytes);

// A failure text standing alone, as a sentence of its own: its first letter in upper case.
QString asSentence(QString text);

// The reason alone for a system error number, for a read or a write: "ổ đĩa đã đầy".
QString systemReasonText(int error, bool writing);

}  // namespace quorvel
