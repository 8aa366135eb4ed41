/*
 * Decodes picture bytes into a pixel buffer, choosing the decoder by content and never by file
 * name. PNG is tried first, then HEIF, and whatever neither recognises goes to Qt. Each path
 * checks the declared size before decoding, where the header gives one, and the real size
 * afterwards, so a header that is silent or wrong cannot let a larger picture through. The HEIF
 * and Qt paths then copy their pixels one by one into a PixelBuffer.
 */
#include "app/src/data/import/image_decoder.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <libheif/heif.h>

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "core/src/base/errors.h"
#include "core/src/io/png.h"

namespace quorvel {

namespace {

FormatDecodeException tooLarge() {
  return FormatDecodeException("image", "Ảnh lớn hơn 4096 px", ReadFailure::imageTooLarge);
}
FormatDecodeException unreadable() {
  return FormatDecodeException("image", "Không đọc được ảnh", ReadFailure::damagedImage);
}

// Each side is tested by itself and the limit is included: 4096 x 4096 passes, 4097 x 1 does not.
bool withinLimit(std::int64_t width, std::int64_t height) {
  return width <= ImageDecoder::kMaxSide && height <= ImageDecoder::kMaxSide;
}

PixelBufferPtr decodePng(ByteView bytes) {
  // When no size can be read from the header, this test is skipped and the one after decoding
  // decides.
  if (const auto size = Png::declaredSize(bytes); size && !withinLimit(size->width, size->height)) throw tooLarge();
  PixelBufferPtr image = Png::decode(bytes);
  if (!withinLimit(image->width(), image->height())) throw tooLarge();
  return image;
}

PixelBufferPtr fromQImage(const QImage& decoded) {
  // Straight alpha, so a translucent pixel keeps its colour.
  const QImage image = decoded.convertToFormat(QImage::Format_ARGB32);
  // Null when there was no picture to convert or no memory for the converted copy.
  if (image.isNull()) throw unreadable();
  auto buffer = std::make_shared<PixelBuffer>(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) buffer->set(x, y, Color(row[x]));
  }
  return buffer;
}

bool isHeif(ByteView bytes) {
  if (bytes.size() < 12) return false;
  // The start of the file is enough to tell its type, and the cap at 64 keeps the cast to int from
  // overflowing on huge input.
  const heif_filetype_result type = heif_check_filetype(bytes.data(), int(std::min<size_t>(bytes.size(), 64)));
  return type == heif_filetype_yes_supported;
}

PixelBufferPtr decodeHeif(ByteView bytes) {
  // Every libheif object is released on every path.
  std::unique_ptr<heif_context, decltype(&heif_context_free)> context(heif_context_alloc(), heif_context_free);
  if (!context) throw unreadable();
  // The context reads straight from the caller's bytes, so they must stay alive and unchanged
  // until it is freed at the end of this function.
  if (heif_context_read_from_memory_without_copy(context.get(), bytes.data(), bytes.size(), nullptr).code != heif_error_Ok) {
    throw unreadable();
  }
  heif_image_handle* rawHandle = nullptr;
  if (heif_context_get_primary_image_handle(context.get(), &rawHandle).code != heif_error_Ok) throw unreadable();
  std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)> handle(rawHandle, heif_image_handle_release);
  if (!withinLimit(heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()))) throw tooLarge();
  heif_image* rawImage = nullptr;
  // Asks for one plane of interleaved RGBA, which is why the loop below reads four bytes per pixel
  // in the order red, green, blue, alpha.
  if (heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr).code !=
      heif_error_Ok) {
    throw unreadable();
  }
  std::unique_ptr<heif_image, decltype(&heif_image_release)> image(rawImage, heif_image_release);
  const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
  const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
  int stride = 0;
  const std::uint8_t* data = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
  // A stride shorter than a row of pixels would make the loop read past the row's end.
  if (!data || width <= 0 || height <= 0 || stride < width * 4) throw unreadable();
  if (!withinLimit(width, height)) throw tooLarge();
  auto buffer = std::make_shared<PixelBuffer>(width, height);
  for (int y = 0; y < height; ++y) {
    // Rows may be padded, so they are stepped by stride and not by width * 4: with width 3 and
    // stride 16, row 2 starts at byte 32, not 24. The 64-bit product cannot overflow.
    const std::uint8_t* row = data + std::int64_t(y) * stride;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = row + 4 * x;
      buffer->set(x, y, Rgba::fromChannels(p[0], p[1], p[2], p[3]));
    }
  }
  return buffer;
}

// A GIF's logical screen, from its header: Qt draws every frame on a canvas of the screen's size, so a
// tall screen costs memory whatever its images declare. Nothing when the bytes are no GIF.
std::optional<std::pair<int, int>> gifScreenSize(ByteView bytes) {
  if (bytes.size() < 10) return std::nullopt;
  const std::string_view signature(reinterpret_cast<const char*>(bytes.data()), 6);
  if (signature != "GIF87a" && signature != "GIF89a") return std::nullopt;
  // Width and height are stored low byte first: 0x80 0x02 is 128 + 2 * 256 = 640.
  return std::pair{int(bytes[6] | bytes[7] << 8), int(bytes[8] | bytes[9] << 8)};
}

PixelBufferPtr decodeWithQt(ByteView bytes) {
  if (const auto screen = gifScreenSize(bytes); screen && !withinLimit(screen->first, screen->second)) throw tooLarge();
  // Wraps the bytes without copying them, so they must outlive the reader.
  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
  QBuffer device(&data);
  device.open(QIODevice::ReadOnly);
  QImageReader reader(&device);
  // Qt's own allocation cap stays well above ours, so ours decides.
  reader.setAutoTransform(false);
  const QSize size = reader.size();
  // The size is invalid when the format's handler cannot tell it before decoding; the frame itself
  // is then measured after the read.
  if (size.isValid() && !withinLimit(size.width(), size.height())) throw tooLarge();
  QImage frame;
  if (!reader.read(&frame)) {
    // Qt's own reason, as a plain format error: the import screen words its own message.
    throw FormatError("Unreadable image", reader.errorString().toStdString(), ReadFailure::unsupportedImage);
  }
  if (!withinLimit(frame.width(), frame.height())) throw tooLarge();
  return fromQImage(frame);
}

}  // namespace

PixelBufferPtr ImageDecoder::decodeImage(ByteView bytes) {
  if (Png::isPng(bytes)) return decodePng(bytes);
  if (isHeif(bytes)) return decodeHeif(bytes);
  return decodeWithQt(bytes);
}

}  // namespace quorvel
