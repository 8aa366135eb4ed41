// Decoding imported pictures: every format the import accepts, the 4096-pixel limit checked before
// decoding, and translucent pixels keeping their colour.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>

#include "data/image_decoder.h"
#include "errors.h"
#include "io/png.h"

namespace quorvel {
namespace {

// Copies the data, so the result does not depend on the array it came from.
Bytes toBytes(const QByteArray& data) { return Bytes(data.begin(), data.end()); }

// A test image whose pixel (0,0) is translucent red-orange and the rest opaque blue.
QImage sample(int width, int height) {
  // ARGB32 is not premultiplied, so the translucent pixel keeps 250, 120, 10 exactly beside its
  // alpha of 128.
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(QColor(20, 40, 200, 255));
  image.setPixel(0, 0, qRgba(250, 120, 10, 128));
  return image;
}

// Writes the image into memory in the named Qt format. A failed write is reported by the EXPECT,
// and whatever was written so far is still returned.
Bytes encodeWithQt(const QImage& image, const char* format) {
  QByteArray data;
  QBuffer device(&data);
  device.open(QIODevice::WriteOnly);
  QImageWriter writer(&device, format);
  if (QByteArray(format) == "webp") writer.setQuality(100);  // lossless
  EXPECT_TRUE(writer.write(image)) << format << writer.errorString().toStdString();
  return toBytes(data);
}

Bytes encodePng(int width, int height) {
  PixelBuffer buffer(width, height);
  // The same colour as sample()'s first pixel: 128, 250, 120, 10 are 80, FA, 78, 0A in hex. This
  // picture goes through the program's own PNG encoder instead of Qt's.
  buffer.set(0, 0, 0x80FA780A);
  return Png::encode(buffer);
}

// An animated GIF of two frames (red, then green), written by PIL.
Bytes animatedGif(int width) {
  // The folder is removed when the function returns, so the bytes are read out before that.
  QTemporaryDir dir;
  const QString path = dir.path() + "/a.gif";
  const QString script = QString(
                             "from PIL import Image\n"
                             "a=Image.new('RGB',(%1,2),(255,0,0)); b=Image.new('RGB',(%1,2),(0,255,0))\n"
                             "a.save('%2',save_all=True,append_images=[b],duration=100,loop=0)\n")
                             .arg(width)
                             .arg(path);
  // The exit code is not looked at: if Python or PIL is missing, no file appears and the function
  // returns empty bytes.
  QProcess::execute("/usr/bin/python3", {"-c", script});
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return toBytes(file.readAll());
}

// Passes only when decoding throws FormatDecodeException with exactly this format and text.
// Another exception type is not caught here and fails the calling test.
void expectTooLarge(const Bytes& bytes, const std::string& what) {
  try {
    ImageDecoder::decodeImage(bytes);
    ADD_FAILURE() << what << " accepted";
  } catch (const FormatDecodeException& e) {
    EXPECT_EQ(e.format(), "image") << what;
    EXPECT_EQ(e.message(), "Ảnh lớn hơn 4096 px") << what;
  }
}

TEST(ImageDecoder, AcceptsEachFormatUpTo4096ASideAndRefuses4097) {
  struct Case {
    std::string name;
    std::function<Bytes(int, int)> make;
  };
  const std::vector<Case> cases = {
      {"png", encodePng},
      {"jpeg", [](int w, int h) { return encodeWithQt(sample(w, h), "jpeg"); }},
      {"webp", [](int w, int h) { return encodeWithQt(sample(w, h), "webp"); }},
      {"bmp", [](int w, int h) { return encodeWithQt(sample(w, h), "bmp"); }},
  };
  for (const Case& c : cases) {
    // The other side is one pixel, so the limit is tested on each side separately while the
    // pictures stay small.
    EXPECT_EQ(ImageDecoder::decodeImage(c.make(4096, 1))->width(), 4096) << c.name;
    EXPECT_EQ(ImageDecoder::decodeImage(c.make(1, 4096))->height(), 4096) << c.name;
    expectTooLarge(c.make(4097, 1), c.name + " 4097 wide");
    expectTooLarge(c.make(1, 4097), c.name + " 4097 tall");
  }
  const auto square = ImageDecoder::decodeImage(encodeWithQt(sample(4096, 4096), "bmp"));
  // Both sides at the limit give 16,777,216 pixels and are still accepted, so the limit applies to
  // each side and not to the area.
  EXPECT_EQ(square->width() * std::int64_t(square->height()), 4096 * 4096);
  expectTooLarge(animatedGif(4097), "gif 4097 wide");
}

TEST(ImageDecoder, TranslucentPixelsKeepTheirColourAndJpegIsOpaque) {
  // Qt's BMP writer keeps no alpha, so translucency is shown through WebP and PNG.
  for (const char* format : {"webp"}) {
    const auto image = ImageDecoder::decodeImage(encodeWithQt(sample(3, 2), format));
    EXPECT_EQ(image->get(0, 0), 0x80FA780Au) << format;
    // The opaque blue of sample(): 20, 40, 200 are 14, 28, C8 in hex.
    EXPECT_EQ(image->get(1, 0), 0xFF1428C8u) << format;
  }
  EXPECT_EQ(ImageDecoder::decodeImage(encodePng(2, 2))->get(0, 0), 0x80FA780Au);
  const auto jpeg = ImageDecoder::decodeImage(encodeWithQt(sample(16, 16), "jpeg"));
  // Only the alpha is checked, because JPEG is lossy and the colours may shift.
  for (int x = 0; x < 16; ++x) EXPECT_EQ(jpeg->get(x, 8) >> 24, 0xFFu);
}

TEST(ImageDecoder, GifGivesItsFirstFrameOnly) {
  const Bytes gif = animatedGif(3);
  ASSERT_FALSE(gif.empty()) << "PIL missing";
  const auto image = ImageDecoder::decodeImage(gif);
  EXPECT_EQ(image->width(), 3);
  // Opaque red is the first frame; green would mean the second had been taken.
  EXPECT_EQ(image->get(1, 1), 0xFFFF0000u);
}

TEST(ImageDecoder, UnreadableBytesFailWithoutCrashing) {
  // Empty input, plain text, and PNG, BMP and HEIC beginnings followed by filler. The explicit
  // lengths matter where the data has zero bytes, which would otherwise end the string. The last
  // literal is split because the f of "ftyp" would be read as another hex digit of \x18.
  const std::vector<Bytes> inputs = {
      {},
      toBytes("not an image at all"),
      toBytes(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(40, '\xff')),
      toBytes(QByteArray("BM") + QByteArray(60, '\xff')),
      toBytes(QByteArray("\0\0\0\x18" "ftypheic", 12) + QByteArray(40, '\x07')),
  };
  for (const Bytes& bytes : inputs) EXPECT_ANY_THROW(ImageDecoder::decodeImage(bytes));
}

}  // namespace
}  // namespace quorvel
