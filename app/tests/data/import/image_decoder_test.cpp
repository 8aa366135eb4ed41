// Decoding imported pictures: every format the import accepts (HEIC files made here with libheif), the
// 4096-pixel limit checked before decoding, and translucent pixels keeping their colour.
#include <gtest/gtest.h>

#include <libheif/heif.h>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

#include "app/src/data/import/image_decoder.h"
#include "core/src/base/errors.h"
#include "core/src/io/png.h"

namespace quorvel {
namespace image_decoder_test {

// Pictures are encoded in memory by several encoders (Qt's writers, the project's PNG encoder, PIL
// in a Python process, libheif) and handed to ImageDecoder::decodeImage, whose size, pixels or
// exception are then checked. Most makers share one picture, so the same two colours, 0x80FA780A
// and 0xFF1428C8, serve as expected values across formats. Refusals for size go through one helper
// that also checks the message, which keeps them apart from failures on damaged data. The tests
// can run in any order; the one that changes Qt's process-wide allocation limit puts it back.
Bytes toBytes(const QByteArray& data) { return Bytes(data.begin(), data.end()); }

// A test image whose pixel (0,0) is translucent red-orange and the rest opaque blue.
QImage sample(int width, int height) {
  // ARGB32 stores colour and alpha unmultiplied, so qRgba(250, 120, 10, 128) stays 0x80FA780A. A
  // premultiplied format would round the colour at half alpha before any encoder saw it.
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(QColor(20, 40, 200, 255));
  image.setPixel(0, 0, qRgba(250, 120, 10, 128));
  return image;
}

Bytes encodeWithQt(const QImage& image, const char* format) {
  QByteArray data;
  // The buffer writes into data through a pointer, so data is declared first and outlives it.
  QBuffer device(&data);
  device.open(QIODevice::WriteOnly);
  QImageWriter writer(&device, format);
  // Lossy coding would shift colours and break the exact comparisons made on WebP pixels.
  if (QByteArray(format) == "webp") writer.setQuality(100);  // lossless
  EXPECT_TRUE(writer.write(image)) << format << writer.errorString().toStdString();
  return toBytes(data);
}

Bytes encodePng(int width, int height) {
  PixelBuffer buffer(width, height);
  // The same colour as the first pixel of sample(), but written by the project's own encoder
  // instead of Qt's. The other pixels keep what a new PixelBuffer holds.
  buffer.set(0, 0, 0x80FA780A);
  return Png::encode(buffer);
}

// An animated GIF of two frames (red, then green), written by PIL.
Bytes animatedGif(int width) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/a.gif";
  // The first arg() fills both %1 markers with the width; the second puts the path in %2.
  const QString script = QString(
                             "from PIL import Image\n"
                             "a=Image.new('RGB',(%1,2),(255,0,0)); b=Image.new('RGB',(%1,2),(0,255,0))\n"
                             "a.save('%2',save_all=True,append_images=[b],duration=100,loop=0)\n")
                             .arg(width)
                             .arg(path);
  // This blocks until Python ends, and its exit code is not looked at: without Python or PIL there
  // is no file, the open below fails and the result is empty.
  QProcess::execute("/usr/bin/python3", {"-c", script});
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return toBytes(file.readAll());
}

// Asked before encodeHeic, so that a libheif without the encoder skips the test, while an empty
// result from encodeHeic counts as a failure.
bool canEncodeHeic() { return heif_have_encoder_for_format(heif_compression_HEVC) != 0; }

// The callback libheif calls with encoded bytes; out is the user pointer given to
// heif_context_write. It appends, so output delivered in several pieces still ends up whole and in
// order.
heif_error appendTo(heif_context*, const void* data, size_t size, void* out) {
  auto* bytes = static_cast<Bytes*>(out);
  bytes->insert(bytes->end(), static_cast<const std::uint8_t*>(data), static_cast<const std::uint8_t*>(data) + size);
  return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

// The sample picture as HEIC through libheif's HEVC encoder, in full-resolution chroma so colours survive
// within a few steps; empty when any libheif call fails.
Bytes encodeHeic(int width, int height) {
  // Each libheif object is owned together with its own release function, so the early returns
  // below free whatever exists by then.
  std::unique_ptr<heif_context, decltype(&heif_context_free)> context(heif_context_alloc(), heif_context_free);
  heif_encoder* rawEncoder = nullptr;
  if (heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &rawEncoder).code) return {};
  std::unique_ptr<heif_encoder, decltype(&heif_encoder_release)> encoder(rawEncoder, heif_encoder_release);
  heif_encoder_set_lossy_quality(encoder.get(), 100);
  // With halved chroma, the single orange pixel would share its colour samples with blue
  // neighbours and drift far beyond the tolerance of 4 used in the test.
  heif_encoder_set_parameter_string(encoder.get(), "chroma", "444");
  heif_encoder_set_parameter_string(encoder.get(), "preset", "ultrafast");
  heif_image* rawImage = nullptr;
  if (heif_image_create(width, height, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, &rawImage).code) return {};
  std::unique_ptr<heif_image, decltype(&heif_image_release)> image(rawImage, heif_image_release);
  if (heif_image_add_plane(image.get(), heif_channel_interleaved, width, height, 8).code) return {};
  int stride = 0;
  // A row may be padded beyond its pixels: 3 pixels take 12 bytes, but the stride can be larger.
  // Rows are therefore found through the stride, not through 4 * width.
  std::uint8_t* plane = heif_image_get_plane(image.get(), heif_channel_interleaved, &stride);
  const QImage picture = sample(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const QRgb c = picture.pixel(x, y);
      std::uint8_t* p = plane + std::int64_t(y) * stride + 4 * x;
      // The plane wants bytes in the order R, G, B, A, while a QRgb is one integer 0xAARRGGBB
      // whose byte order depends on the machine, so the channels are copied one by one.
      p[0] = std::uint8_t(qRed(c));
      p[1] = std::uint8_t(qGreen(c));
      p[2] = std::uint8_t(qBlue(c));
      p[3] = std::uint8_t(qAlpha(c));
    }
  }
  // Encoding adds the picture to the context, so it has to come before heif_context_write. The
  // null arguments mean default options and no handle wanted back.
  if (heif_context_encode_image(context.get(), image.get(), encoder.get(), nullptr, nullptr).code) return {};
  Bytes bytes;
  heif_writer writer{};
  writer.writer_api_version = 1;
  writer.write = appendTo;
  if (heif_context_write(context.get(), &writer, &bytes).code) return {};
  return bytes;
}

// Three outcomes fail the test: no exception, a decoder failure with another format or message,
// and an exception of another type, which escapes to googletest.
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
    // One-pixel strips test each side alone with little data. The refused 4097 x 1 has far fewer
    // pixels than the accepted square below, so the limit is shown to be on the side and not on
    // the area.
    EXPECT_EQ(ImageDecoder::decodeImage(c.make(4096, 1))->width(), 4096) << c.name;
    EXPECT_EQ(ImageDecoder::decodeImage(c.make(1, 4096))->height(), 4096) << c.name;
    expectTooLarge(c.make(4097, 1), c.name + " 4097 wide");
    expectTooLarge(c.make(1, 4097), c.name + " 4097 tall");
  }
  // Both sides at the limit together, 16,777,216 pixels, must still be accepted.
  const auto square = ImageDecoder::decodeImage(encodeWithQt(sample(4096, 4096), "bmp"));
  EXPECT_EQ(square->width() * std::int64_t(square->height()), 4096 * 4096);
  expectTooLarge(animatedGif(4097), "gif 4097 wide");
}

TEST(ImageDecoder, TranslucentPixelsKeepTheirColourAndJpegIsOpaque) {
  // Qt's BMP writer keeps no alpha, so translucency is shown through WebP and PNG.
  for (const char* format : {"webp"}) {
    const auto image = ImageDecoder::decodeImage(encodeWithQt(sample(3, 2), format));
    // Left premultiplied, the red 250 at alpha 128 would come back as about 125 and the pixel as
    // roughly 0x807D3C05.
    EXPECT_EQ(image->get(0, 0), 0x80FA780Au) << format;
    EXPECT_EQ(image->get(1, 0), 0xFF1428C8u) << format;
  }
  EXPECT_EQ(ImageDecoder::decodeImage(encodePng(2, 2))->get(0, 0), 0x80FA780Au);
  const auto jpeg = ImageDecoder::decodeImage(encodeWithQt(sample(16, 16), "jpeg"));
  // JPEG carries no alpha, so the top byte must be 0xFF; colours are left out because the coding
  // is lossy.
  for (int x = 0; x < 16; ++x) EXPECT_EQ(jpeg->get(x, 8) >> 24, 0xFFu);
}

TEST(ImageDecoder, HeicUpTo4096ASideWithItsColoursAndAlpha) {
  if (!canEncodeHeic()) GTEST_SKIP() << "libheif here has no HEVC encoder, so no HEIC file can be made for the test";
  const struct {
    int width, height;
    bool accepted;
  } cases[] = {{4096, 1, true}, {1, 4096, true}, {4097, 1, false}, {1, 4097, false}};
  for (const auto& c : cases) {
    const Bytes heic = encodeHeic(c.width, c.height);
    ASSERT_FALSE(heic.empty()) << c.width << "x" << c.height;
    if (c.accepted) {
      const auto image = ImageDecoder::decodeImage(heic);
      EXPECT_EQ(image->width(), c.width);
      EXPECT_EQ(image->height(), c.height);
    } else {
      expectTooLarge(heic, "heic " + std::to_string(c.width) + "x" + std::to_string(c.height));
    }
  }
  // Lossy coding moves colours by a step or two; alpha travels in its own plane.
  const auto image = ImageDecoder::decodeImage(encodeHeic(3, 2));
  // Channels are compared one at a time as signed ints, so a small negative difference does not
  // wrap. Against 0xFA, a value of 0xF6 passes (4 apart) and 0xF5 fails.
  const auto near = [](Color actual, Color expected) {
    for (int shift : {0, 8, 16, 24}) {
      if (std::abs(int((actual >> shift) & 0xFF) - int((expected >> shift) & 0xFF)) > 4) return false;
    }
    return true;
  };
  EXPECT_TRUE(near(image->get(0, 0), 0x80FA780A)) << Rgba::toHex(image->get(0, 0));
  EXPECT_TRUE(near(image->get(2, 1), 0xFF1428C8)) << Rgba::toHex(image->get(2, 1));
}

TEST(ImageDecoder, GifGivesItsFirstFrameOnly) {
  const Bytes gif = animatedGif(3);
  ASSERT_FALSE(gif.empty()) << "PIL missing";
  const auto image = ImageDecoder::decodeImage(gif);
  EXPECT_EQ(image->width(), 3);
  // The second frame is green, so taking it would give 0xFF00FF00 here.
  EXPECT_EQ(image->get(1, 1), 0xFFFF0000u);
}

TEST(ImageDecoder, AGifWhoseScreenIsTooTallIsRefusedBeforeDecoding) {
  // A 1 x 1 image on a logical screen of 244 x 65061: Qt would draw it on a canvas of the screen's size.
  const QByteArray gif = QByteArray("GIF89a", 6) + QByteArray("\xF4\x00\x25\xFE\x80\x00\x00", 7) +
                         QByteArray("\x00\x00\x00\xFF\xFF\xFF", 6) +
                         QByteArray("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10) +
                         QByteArray("\x02\x02\x44\x01\x00\x3B", 6);
  // With Qt's allocation cap at 1 MiB, a decode that reached Qt would fail on that cap instead.
  const int cap = QImageReader::allocationLimit();
  // The limit is static in QImageReader and holds for the whole process, hence the saved value. A
  // canvas of 244 x 65061 at four bytes a pixel needs about 60 MiB, far over this cap.
  QImageReader::setAllocationLimit(1);
  expectTooLarge(toBytes(gif), "gif of 244 x 65061");
  QImageReader::setAllocationLimit(cap);
  // The same image on a screen of its own size is read.
  QByteArray small = gif;
  // After the six-byte signature, a GIF holds the screen's width and height as two bytes each, low
  // byte first; 1, 0, 1, 0 makes it 1 x 1.
  small[6] = 1, small[7] = 0, small[8] = 1, small[9] = 0;
  EXPECT_EQ(ImageDecoder::decodeImage(toBytes(small))->width(), 1);
}

TEST(ImageDecoder, UnreadableBytesFailWithoutCrashing) {
  const std::vector<Bytes> inputs = {
      {},
      toBytes("not an image at all"),
      toBytes(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(40, '\xff')),
      toBytes(QByteArray("BM") + QByteArray(60, '\xff')),
      toBytes(QByteArray("\0\0\0\x18" "ftypheic", 12) + QByteArray(40, '\x07')),
  };
  // The type of the exception is left open. Three of the inputs begin with a real signature
  // followed by junk, so recognising the format is not enough and the failure has to come from
  // reading the rest.
  for (const Bytes& bytes : inputs) EXPECT_ANY_THROW(ImageDecoder::decodeImage(bytes));
}

}  // namespace image_decoder_test
}  // namespace quorvel
