// The reasons shown when a reader refuses a file: real pictures and palette files that the import
// decoder, the PNG decoder and the palette readers refuse, each worded in Vietnamese with the reader's
// English text left out of the window and written to the log; failures that are no reader's keep their
// own wording or get a general reason.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include <QStringList>

#include "app/src/async/atomic_file.h"
#include "app/src/async/file_failure_text.h"
#include "app/src/data/import/image_decoder.h"
#include "app/src/data/import/reader_failure_text.h"
#include "app/src/desktop/palette_file.h"
#include "app/tests/support/log_recorder.h"
#include "core/src/base/errors.h"
#include "core/src/io/palette_io.h"
#include "core/src/io/png.h"

namespace quorvel {
namespace reader_failure_text_test {

using namespace Qt::StringLiterals;

// Makes files that the picture decoder and the palette readers refuse, catches each refusal as an
// exception pointer and passes it with the file name to readerFailureText. The returned text must
// be the exact Vietnamese reason, while a log recorder shows that the original wording went to the
// log. A second table puts the wording of other refusals inside quoted lines, and a third builds
// its exceptions directly, with no reader involved. A recorder has to exist before
// readerFailureText is called, because it is what captures that call's message.
Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// A PNG of the size whose IDAT chunk has one byte changed, so its checksum no longer matches.
Bytes damagedPng() {
  Bytes png = Png::encode(PixelBuffer(4, 4));
  const std::string bytes(png.begin(), png.end());
  // Skips the four letters of the chunk's name and two bytes of its data, so the length and the
  // name stay readable and just the content is wrong.
  png[bytes.find("IDAT") + 6] ^= 0xFF;
  return png;
}

std::string hexLines(int count) {
  std::string text;
  // Counting from 0x100000 keeps each line at six digits and all of them different: 4097 lines end
  // at 101000. The limits of 256 and 4096 colours can thus be passed by exactly one.
  for (int i = 0; i < count; ++i) text += QString::number(0x100000 + i, 16).toStdString() + "\n";
  return text;
}

// Null means that the reader accepted the file. The returned pointer keeps the exception alive
// after the handler has ended.
std::exception_ptr refusal(const std::function<void()>& read) {
  try {
    read();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

// The reader's own words: the message of a decoder's failure, what() of any other.
QString readersText(const std::exception_ptr& error) {
  // The object behind an exception_ptr can be reached just by throwing it again. Rethrowing a null
  // pointer is undefined, so callers assert that there is an error first.
  try {
    std::rethrow_exception(error);
  } catch (const FormatDecodeException& e) {
    return QString::fromStdString(e.message());
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  }
}

TEST(ReaderFailureText, EveryRefusalOfTheReadersIsToldInVietnamese) {
  enum class Reader { picture, palette };
  struct Case {
    Reader reader;
    // Besides being logged, the name tells parsePaletteFile which format to expect: "#aabbcc" in a
    // .gpl file is refused for its missing first line.
    QString file;
    Bytes bytes;
    QString reason;
  };
  constexpr Reader kPicture = Reader::picture;
  constexpr Reader kPalette = Reader::palette;
  // The RIFF texts contain zero bytes, so they are built with explicit lengths; otherwise the
  // string would end after "RIFF". The size cases go one past their limits: 4097 px, 257 and 4097
  // colours, kMaxFileBytes + 1.
  const Case cases[] = {
      {kPicture, u"ghi_chu.jpg"_s, bytesOf("not a picture at all"), u"định dạng ảnh không được hỗ trợ hoặc tệp bị hỏng"_s},
      {kPicture, u"hong.png"_s, damagedPng(), u"tệp PNG bị hỏng"_s},
      {kPicture, u"rong.png"_s, Png::encode(PixelBuffer(4097, 1)), u"ảnh lớn hơn 4096 px"_s},
      {kPalette, u"anh.png"_s, bytesOf("GIF89a not a png"), u"tệp không phải ảnh PNG"_s},
      {kPalette, u"a.gpl"_s, bytesOf("#aabbcc\n"), u"thiếu dòng đầu “GIMP Palette”"_s},
      {kPalette, u"b.gpl"_s, bytesOf("GIMP Palette\n1 2\n"), u"có dòng màu không đọc được"_s},
      {kPalette, u"a.pal"_s, bytesOf("hello\n1\n2\n"), u"thiếu dòng đầu “JASC-PAL”"_s},
      {kPalette, u"b.pal"_s, bytesOf("JASC-PAL\n0100\nmany\n"), u"số màu ghi ở đầu tệp không hợp lệ"_s},
      {kPalette, u"c.pal"_s, bytesOf("JASC-PAL\n0100\n1\n"), u"tệp có ít dòng màu hơn số màu ghi ở đầu tệp"_s},
      {kPalette, u"d.pal"_s, bytesOf(std::string("RIFF\0\0\0\0PAL ", 12)), u"tệp RIFF không có dữ liệu màu"_s},
      {kPalette, u"e.pal"_s, bytesOf(std::string("RIFF\0\0\0\0PAL data\x10\0\0\0\0\0", 22)),
       u"tệp bảng màu bị hỏng hoặc không đúng định dạng"_s},
      {kPalette, u"a.hex"_s, bytesOf("zzzzzz\n"), u"có dòng không phải mã màu 6 chữ số"_s},
      {kPalette, u"b.hex"_s, bytesOf("; only a comment\n"), u"tệp không có màu nào"_s},
      {kPalette, u"c.hex"_s, bytesOf(hexLines(257)), u"có hơn 256 màu"_s},
      {kPalette, u"d.hex"_s, bytesOf("\xff\xfe\n"), u"tệp không phải văn bản UTF-8"_s},
      {kPalette, u"e.hex"_s, bytesOf(std::string(PaletteIO::kMaxFileBytes + 1, ' ')), u"tệp lớn hơn 1 MB"_s},
      {kPalette, u"notes.txt"_s, bytesOf("no codes here"), u"không thấy mã màu nào"_s},
      {kPalette, u"many.txt"_s, bytesOf(hexLines(4097)), u"có hơn 4096 màu"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    // ByteView does not own its bytes; they live in the table, which outlasts the call.
    const std::exception_ptr error = refusal([&] {
      if (c.reader == Reader::picture) {
        ImageDecoder::decodeImage(c.bytes);
      } else {
        parsePaletteFile(c.file, ByteView(c.bytes));
      }
    });
    ASSERT_TRUE(error) << "the reader takes the file";
    const QString english = readersText(error);
    // Created after the refusal and anew for each case, so the single message counted below can
    // come from readerFailureText alone.
    const test::LogRecorder log;
    const QString shown = readerFailureText(error, c.file);
    EXPECT_EQ(shown.toStdString(), c.reason.toStdString()) << english.toStdString();
    // Every string contains the empty one, so a reader that failed without any words would fail
    // here too.
    EXPECT_FALSE(shown.contains(english)) << english.toStdString();
    // The reader's own text and the file are kept for the log.
    const QStringList logged = log.messages();
    // An assertion rather than an expectation, because front() must not be called on an empty
    // list.
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged.front().contains(english)) << logged.front().toStdString();
    EXPECT_TRUE(logged.front().contains(c.file)) << logged.front().toStdString();
  }
}

// A refused line is quoted in the reader's message; whatever it says, the reason is the line's.
TEST(ReaderFailureText, AQuotedLineIsNeverTakenForTheRefusalItNames) {
  struct Case {
    QString file;
    std::string text;
    QString reason;
  };
  const QString hexLine = u"có dòng không phải mã màu 6 chữ số"_s;
  const QString colourLine = u"có dòng màu không đọc được"_s;
  // Each bad line copies words that could belong to a different refusal. A lookup that searched
  // the whole message would find "File too large" in the first case and blame the file's size,
  // though the file is a few bytes long.
  const Case cases[] = {
      {u"a.hex"_s, "File too large\n", hexLine},
      {u"b.hex"_s, "#aabbcc\nOut of memory\n", hexLine},
      {u"c.hex"_s, "Unreadable image\n", hexLine},
      {u"a.gpl"_s, "GIMP Palette\nNot UTF-8 text\n", colourLine},
      {u"b.gpl"_s, "GIMP Palette\nNo colors found\n", colourLine},
      {u"a.pal"_s, "JASC-PAL\n0100\n1\nMore than 256 colors\n", colourLine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    const Bytes bytes = bytesOf(c.text);
    // The bytes have a name of their own because the view must not outlive them.
    const std::exception_ptr error = refusal([&] { parsePaletteFile(c.file, ByteView(bytes)); });
    ASSERT_TRUE(error) << "the reader takes the file";
    test::LogRecorder log;
    EXPECT_EQ(readerFailureText(error, c.file).toStdString(), c.reason.toStdString()) << readersText(error).toStdString();
  }
}

TEST(ReaderFailureText, FailuresOfNoReaderKeepTheirWordsOrGetAGeneralReason) {
  // The expected reason is taken from fileFailureText itself, so this case checks that the wording
  // is passed on unchanged, not what it says.
  const FileSystemError full = FileSystemError::fromErrno("write", u"/docs/Quorvel/palettes.json"_s, ENOSPC,
                                                          FileSystemError::Act::write);
  struct Case {
    const char* title;
    std::exception_ptr error;
    QString reason;
  };
  // The two unknown decoder messages differ in the format they name: "qvl" gets the general
  // reason, "zlib" the one for a damaged PNG.
  const Case cases[] = {
      {"a failed file operation", std::make_exception_ptr(full), fileFailureText(full)},
      {"no memory left", std::make_exception_ptr(std::bad_alloc()), u"không đủ bộ nhớ để đọc tệp"_s},
      {"a decoder's message the table does not know",
       std::make_exception_ptr(FormatDecodeException("qvl", "Some new refusal")),
       u"tệp bị hỏng hoặc không đúng định dạng"_s},
      {"a PNG refusal the table does not know", std::make_exception_ptr(FormatDecodeException("zlib", "Bad header")),
       u"tệp PNG bị hỏng"_s},
      {"any other error", std::make_exception_ptr(std::runtime_error("the window has closed")),
       u"tệp bị hỏng hoặc không đúng định dạng"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const test::LogRecorder log;
    EXPECT_EQ(readerFailureText(c.error, u"x.gpl"_s).toStdString(), c.reason.toStdString());
    // Failures that are no reader's are logged once as well, so the original error can still be
    // found when a general reason is shown.
    EXPECT_EQ(log.messages().size(), 1);
  }
  // No error gives an empty text. QString's comparison treats null and empty as equal, so either
  // would pass.
  EXPECT_EQ(readerFailureText(nullptr, u"x.gpl"_s), QString());
}

}  // namespace reader_failure_text_test
}  // namespace quorvel
