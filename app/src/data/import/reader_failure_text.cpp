#include "app/src/data/import/reader_failure_text.h"

#include <new>
#include <string_view>

#include <QtGlobal>

#include "app/src/async/atomic_file.h"
#include "app/src/async/file_failure_text.h"
#include "core/src/base/errors.h"
#include "core/src/io/palette_io.h"

namespace quorvel {

namespace {

// One kind of refusal (of any format when format is empty) and the reason shown for it. The first row
// that matches wins, so a format's own row comes before the row for every format.
struct ReasonRow {
  std::string_view format;
  ReadFailure failure;
  const char* reason;  // UTF-8
};

constexpr ReasonRow kReasons[] = {
    // Pictures: the import decoder and the PNG decoder.
    {{}, ReadFailure::unsupportedImage, "định dạng ảnh không được hỗ trợ hoặc tệp bị hỏng"},
    {{}, ReadFailure::imageTooLarge, "ảnh lớn hơn 4096 px"},
    {{}, ReadFailure::damagedImage, "tệp ảnh bị hỏng"},
    {"png", ReadFailure::notThisFormat, "tệp không phải ảnh PNG"},
    {"png", ReadFailure::badImageSize, "kích thước ảnh không hợp lệ hoặc quá lớn"},
    {{}, ReadFailure::outOfMemory, "không đủ bộ nhớ để đọc tệp"},
    // Palettes: the codecs' readers and the colour-code scan of other text files ("txt").
    {{}, ReadFailure::notUtf8, "tệp không phải văn bản UTF-8"},
    {{}, ReadFailure::noColors, "tệp không có màu nào"},
    {"txt", ReadFailure::tooManyColors, "có hơn 4096 màu"},
    {{}, ReadFailure::tooManyColors, "có hơn 256 màu"},
    {"gpl", ReadFailure::missingHeader, "thiếu dòng đầu \u201CGIMP Palette\u201D"},
    {"pal", ReadFailure::missingHeader, "thiếu dòng đầu \u201CJASC-PAL\u201D"},
    {"pal", ReadFailure::badColorCount, "số màu ghi ở đầu tệp không hợp lệ"},
    {"pal", ReadFailure::missingColorLines, "tệp có ít dòng màu hơn số màu ghi ở đầu tệp"},
    {"hex", ReadFailure::badColorLine, "có dòng không phải mã màu 6 chữ số"},
    {{}, ReadFailure::badColorLine, "có dòng màu không đọc được"},
    {"pal", ReadFailure::noColorData, "tệp RIFF không có dữ liệu màu"},
    {{}, ReadFailure::noColorCodes, "không thấy mã màu nào"},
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

QString reasonFor(std::string_view format, ReadFailure failure) {
  if (failure == ReadFailure::unspecified) return generalReason(format);
  // Said as every refusal for size is, with the limit: only the palette readers refuse a file for its
  // size, text palettes of every kind at the same limit.
  if (failure == ReadFailure::fileTooLarge) return tooLargeReason(PaletteIO::kMaxFileBytes);
  for (const ReasonRow& row : kReasons) {
    if (row.failure != failure || (!row.format.empty() && row.format != format)) continue;
    return QString::fromUtf8(row.reason);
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
    reason = reasonFor(e.format(), e.failure());
  } catch (const FormatError& e) {
    // The import decoder's "Unreadable image" carries Qt's own reason beside it, for the log alone.
    logged = QString::fromUtf8(e.what());
    if (!e.source().empty()) logged += QStringLiteral(" (") + QString::fromStdString(e.source()) + QLatin1Char(')');
    reason = reasonFor({}, e.failure());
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
