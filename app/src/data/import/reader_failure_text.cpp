#include "app/src/data/import/reader_failure_text.h"

#include <new>
#include <string_view>

#include <QtGlobal>

#include "app/src/async/atomic_file.h"
#include "app/src/async/file_failure_text.h"
#include "core/src/base/errors.h"

namespace quorvel {

namespace {

// One refusal: a piece of the reader's exact message (of any format when format is empty) and the
// reason shown for it. The first row that matches wins, so a longer message comes before a shorter
// one it contains.
struct ReasonRow {
  std::string_view format;
  std::string_view message;
  const char* reason;  // UTF-8
};

constexpr ReasonRow kReasons[] = {
    // Pictures: the import decoder (which words its own refusals in Vietnamese) and the PNG decoder.
    {{}, "Unreadable image", "định dạng ảnh không được hỗ trợ hoặc tệp bị hỏng"},
    {{}, "Ảnh lớn hơn 4096 px", "ảnh lớn hơn 4096 px"},
    {{}, "Không đọc được ảnh", "tệp ảnh bị hỏng"},
    {"png", "Not a PNG file", "tệp không phải ảnh PNG"},
    {"png", "Bad size ", "kích thước ảnh không hợp lệ hoặc quá lớn"},
    {{}, "Out of memory", "không đủ bộ nhớ để đọc tệp"},
    // Palettes: the codecs' readers and the colour-code scan of other text files.
    {{}, "File too large", "tệp quá lớn (tối đa 1 MB)"},
    {{}, "Not UTF-8 text", "tệp không phải văn bản UTF-8"},
    {{}, "No colors found", "tệp không có màu nào"},
    {{}, "More than 256 colors", "có hơn 256 màu"},
    {{}, "More than 4096 colors", "có hơn 4096 màu"},
    {"gpl", "Missing \"GIMP Palette\" header", "thiếu dòng đầu \u201CGIMP Palette\u201D"},
    {"pal", "Missing JASC-PAL header", "thiếu dòng đầu \u201CJASC-PAL\u201D"},
    {"pal", "Bad color count", "số màu ghi ở đầu tệp không hợp lệ"},
    {"pal", "Expected ", "tệp có ít dòng màu hơn số màu ghi ở đầu tệp"},
    {{}, "Bad color line ", "có dòng màu không đọc được"},
    {"hex", "Bad line ", "có dòng không phải mã màu 6 chữ số"},
    {"pal", "RIFF palette has no data chunk", "tệp RIFF không có dữ liệu màu"},
    {{}, "Không thấy mã màu", "không thấy mã màu nào"},
};

// What an unknown refusal of a format says: the PNG decoder and its inflater find damage; the text
// readers, a file not in their form.
QString generalReason(std::string_view format) {
  if (format == "png" || format == "zlib" || format == "deflate") return QStringLiteral("tệp PNG bị hỏng");
  if (format == "hex" || format == "gpl" || format == "pal" || format == "txt") {
    return QStringLiteral("tệp bảng màu bị hỏng hoặc không đúng định dạng");
  }
  return QStringLiteral("tệp bị hỏng hoặc không đúng định dạng");
}

QString reasonFor(std::string_view format, std::string_view message) {
  for (const ReasonRow& row : kReasons) {
    if (!row.format.empty() && row.format != format) continue;
    if (message.find(row.message) != std::string_view::npos) return QString::fromUtf8(row.reason);
  }
  return generalReason(format);
}

}  // namespace

QString readerFailureText(const std::exception_ptr& error, const QString& fileName) {
  if (!error) return {};
  QString reason;
  QString logged;
  try {
    std::rethrow_exception(error);
  } catch (const FileSystemError& e) {
    logged = QString::fromUtf8(e.what());
    reason = fileFailureText(e);
  } catch (const FormatDecodeException& e) {
    logged = QString::fromUtf8(e.what());
    reason = reasonFor(e.format(), e.message());
  } catch (const FormatError& e) {
    // The import decoder's "Unreadable image" carries Qt's own reason beside it, for the log alone.
    logged = QString::fromUtf8(e.what());
    if (!e.source().empty()) logged += QStringLiteral(" (") + QString::fromStdString(e.source()) + QLatin1Char(')');
    reason = reasonFor({}, e.what());
  } catch (const std::bad_alloc&) {
    logged = QStringLiteral("out of memory");
    reason = QStringLiteral("không đủ bộ nhớ để đọc tệp");
  } catch (const std::exception& e) {
    logged = QString::fromUtf8(e.what());
    reason = generalReason({});
  } catch (...) {
    logged = QStringLiteral("an unknown error");
    reason = generalReason({});
  }
  qWarning("Quorvel refused %s: %s", qPrintable(fileName), qPrintable(logged));
  return reason;
}

}  // namespace quorvel
