// The reading half of Png: every standard colour type, bit depth and interlace, with every chunk's CRC
// checked. Sizes come from the file, so each is computed in 64 bits and checked before it allocates.
#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <optional>
#include <string>

#include "core/src/io/deflate.h"
#include "core/src/io/png.h"
#include "core/src/io/png_lanes.h"

namespace quorvel {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {137, 80, 78, 71, 13, 10, 26, 10};
constexpr char kTag[] = "png";
constexpr int kMaxBytesPerPixel = 8;  // 16-bit RGBA
constexpr int kFilterCount = 5;

struct Adam7Pass {
  int x0, y0, dx, dy;
};
constexpr std::array<Adam7Pass, 7> kAdam7 = {{
    {0, 0, 8, 8},
    {4, 0, 8, 8},
    {0, 4, 4, 8},
    {2, 0, 4, 4},
    {0, 2, 2, 4},
    {1, 0, 2, 2},
    {0, 1, 1, 2},
}};

[[noreturn]] void fail(const std::string& message, ReadFailure failure = ReadFailure::unspecified) {
  throw FormatDecodeException(kTag, message, failure);
}

struct Header {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int depth = 0;
  int colorType = 0;
  int interlace = 0;
};

// The chunks of a file that the decoder uses; views into the input.
struct Chunks {
  std::optional<Header> header;
  std::optional<ByteView> palette;
  std::optional<ByteView> transparency;
  std::vector<ByteView> imageData;
};

std::string typeText(ByteView type) { return std::string(type.begin(), type.end()); }

bool typeIs(ByteView type, const char (&name)[5]) { return std::memcmp(type.data(), name, 4) == 0; }

Header readHeader(ByteView data) {
  ByteReader reader(data, kTag);
  Header header;
  header.width = reader.u32be();
  header.height = reader.u32be();
  header.depth = static_cast<int>(reader.u8());
  header.colorType = static_cast<int>(reader.u8());
  const std::uint32_t compression = reader.u8();
  const std::uint32_t filter = reader.u8();
  header.interlace = static_cast<int>(reader.u8());
  if (compression != 0 || filter != 0) fail("Unknown compression/filter");
  return header;
}

// Walks the chunks up to IEND (or the end of the file), checking every CRC.
Chunks readChunks(ByteView bytes) {
  Chunks chunks;
  ByteReader reader(bytes, kTag, static_cast<std::int64_t>(kSignature.size()));
  while (reader.position() < reader.length()) {
    const std::uint32_t length = reader.u32be();
    const ByteView type = reader.bytes(4);
    const ByteView data = reader.bytes(length);
    const std::uint32_t stored = reader.u32be();
    if (crc32(data, crc32(type)) != stored) fail("CRC mismatch in " + typeText(type));

    if (typeIs(type, "IHDR")) {
      chunks.header = readHeader(data);
    } else if (typeIs(type, "PLTE")) {
      chunks.palette = data;
    } else if (typeIs(type, "tRNS")) {
      chunks.transparency = data;
    } else if (typeIs(type, "IDAT")) {
      chunks.imageData.push_back(data);
    } else if (typeIs(type, "IEND")) {
      break;
    } else if (type[0] < 97) {
      fail("Unsupported chunk " + typeText(type));
    }
  }
  return chunks;
}

int channelsOf(int colorType) {
  switch (colorType) {
    case 0: return 1;
    case 2: return 3;
    case 3: return 1;
    case 4: return 2;
    case 6: return 4;
    default: return 0;
  }
}

bool depthAllowed(int colorType, int depth) {
  switch (colorType) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    default: return depth == 8 || depth == 16;
  }
}

// Unfiltered bytes of one row of width pixels.
std::uint64_t rowBytesOf(std::uint64_t width, int channels, int depth) {
  return (width * static_cast<std::uint64_t>(channels) * static_cast<std::uint64_t>(depth) + 7) / 8;
}

std::uint64_t passLength(std::uint64_t width, std::uint64_t height, int channels, int depth) {
  return height * (rowBytesOf(width, channels, depth) + 1);
}

std::uint64_t passSide(std::uint64_t side, int first, int step) {
  return (side - first + step - 1) / step;  // side >= 1 and first < step, so never negative
}

// The decode context of one image: converts unfiltered rows to 0xAARRGGBB.
class Context {
 public:
  Context(const Header& header, const Chunks& chunks)
      : depth_(header.depth), colorType_(header.colorType), channels_(channelsOf(header.colorType)) {
    const ByteView trns = chunks.transparency.value_or(ByteView{});
    if (colorType_ == 0 && trns.size() >= 2) {
      greyKey_ = (static_cast<int>(trns[0]) << 8) | trns[1];
    }
    if (colorType_ == 2 && trns.size() >= 6) {
      for (int i = 0; i < 3; ++i) rgbKey_[i] = (static_cast<int>(trns[2 * i]) << 8) | trns[2 * i + 1];
      hasRgbKey_ = true;
    }
    if (colorType_ == 3) {
      const ByteView palette = *chunks.palette;
      paletteCount_ = static_cast<int>(std::min<std::size_t>(palette.size() / 3, 256));
      for (int i = 0; i < paletteCount_; ++i) {
        const std::uint32_t alpha = static_cast<std::size_t>(i) < trns.size() ? trns[i] : 255u;
        lookup_[i] = (alpha << 24) | (static_cast<Color>(palette[3 * i]) << 16) |
                     (static_cast<Color>(palette[3 * i + 1]) << 8) | palette[3 * i + 2];
      }
    }
    if (colorType_ == 0 && depth_ <= 8) {
      const int levels = 1 << depth_;
      for (int s = 0; s < levels; ++s) {
        const Color grey = static_cast<Color>(s * 255 / (levels - 1));
        const Color alpha = s == greyKey_ ? 0u : 255u;
        lookup_[s] = (alpha << 24) | (grey << 16) | (grey << 8) | grey;
      }
    }
  }

  int channels() const { return channels_; }
  int depth() const { return depth_; }
  int bytesPerPixel() const { return std::max(1, (channels_ * depth_ + 7) / 8); }

  // Converts the first width pixels of an unfiltered row.
  void convertRow(const std::uint8_t* row, std::size_t width, Color* out) const {
    switch (colorType_) {
      case 0: convertGrey(row, width, out); break;
      case 2: convertRgb(row, width, out); break;
      case 3: convertIndexed(row, width, out); break;
      case 4: convertGreyAlpha(row, width, out); break;
      default: convertRgba(row, width, out); break;
    }
  }

 private:
  // A raw sample of depth 1, 2 or 4, counted from the most significant bit of each byte.
  std::uint32_t smallSample(const std::uint8_t* row, std::size_t index) const {
    const std::size_t bit = index * static_cast<std::size_t>(depth_);
    const int shift = 8 - depth_ - static_cast<int>(bit & 7);
    return (row[bit >> 3] >> shift) & ((1u << depth_) - 1);
  }
  static std::uint32_t sample16(const std::uint8_t* p) { return (static_cast<std::uint32_t>(p[0]) << 8) | p[1]; }

  void convertGrey(const std::uint8_t* row, std::size_t width, Color* out) const {
    if (depth_ == 8) {
      for (std::size_t x = 0; x < width; ++x) out[x] = lookup_[row[x]];
    } else if (depth_ == 16) {
      for (std::size_t x = 0; x < width; ++x) {
        const std::uint32_t s = sample16(row + 2 * x);
        const Color grey = s >> 8;
        const Color alpha = static_cast<int>(s) == greyKey_ ? 0u : 255u;
        out[x] = (alpha << 24) | (grey << 16) | (grey << 8) | grey;
      }
    } else {
      for (std::size_t x = 0; x < width; ++x) out[x] = lookup_[smallSample(row, x)];
    }
  }

  void convertRgb(const std::uint8_t* row, std::size_t width, Color* out) const {
    if (depth_ == 8) {
      for (std::size_t x = 0; x < width; ++x) {
        const std::uint8_t* p = row + 3 * x;
        const bool keyed = hasRgbKey_ && p[0] == rgbKey_[0] && p[1] == rgbKey_[1] && p[2] == rgbKey_[2];
        out[x] = (keyed ? 0u : 0xFF000000u) | (static_cast<Color>(p[0]) << 16) | (static_cast<Color>(p[1]) << 8) | p[2];
      }
    } else {
      for (std::size_t x = 0; x < width; ++x) {
        const std::uint8_t* p = row + 6 * x;
        const bool keyed = hasRgbKey_ && static_cast<int>(sample16(p)) == rgbKey_[0] &&
                           static_cast<int>(sample16(p + 2)) == rgbKey_[1] &&
                           static_cast<int>(sample16(p + 4)) == rgbKey_[2];
        out[x] = (keyed ? 0u : 0xFF000000u) | (static_cast<Color>(p[0]) << 16) | (static_cast<Color>(p[2]) << 8) | p[4];
      }
    }
  }

  void convertIndexed(const std::uint8_t* row, std::size_t width, Color* out) const {
    for (std::size_t x = 0; x < width; ++x) {
      const std::uint32_t i = depth_ == 8 ? row[x] : smallSample(row, x);
      if (static_cast<int>(i) >= paletteCount_) fail("Palette index out of range");
      out[x] = lookup_[i];
    }
  }

  void convertGreyAlpha(const std::uint8_t* row, std::size_t width, Color* out) const {
    const std::size_t step = depth_ == 8 ? 2 : 4;
    const std::size_t alphaAt = depth_ == 8 ? 1 : 2;
    for (std::size_t x = 0; x < width; ++x) {
      const std::uint8_t* p = row + step * x;
      const Color grey = p[0];
      out[x] = (static_cast<Color>(p[alphaAt]) << 24) | (grey << 16) | (grey << 8) | grey;
    }
  }

  void convertRgba(const std::uint8_t* row, std::size_t width, Color* out) const {
    if (depth_ == 8) {
      for (std::size_t x = 0; x < width; ++x) {
        const std::uint8_t* p = row + 4 * x;
        out[x] = (static_cast<Color>(p[3]) << 24) | (static_cast<Color>(p[0]) << 16) | (static_cast<Color>(p[1]) << 8) |
                 p[2];
      }
    } else {
      for (std::size_t x = 0; x < width; ++x) {
        const std::uint8_t* p = row + 8 * x;
        out[x] = (static_cast<Color>(p[6]) << 24) | (static_cast<Color>(p[0]) << 16) | (static_cast<Color>(p[2]) << 8) |
                 p[4];
      }
    }
  }

  int depth_;
  int colorType_;
  int channels_;
  int greyKey_ = -1;  // the raw grey sample that is transparent, or -1
  std::array<int, 3> rgbKey_{};
  bool hasRgbKey_ = false;
  int paletteCount_ = 0;
  // Palette colours, or the grey colour of each raw sample at depths up to 8.
  std::array<Color, 256> lookup_{};
};

using detail::PngLanes;

// Rows carry kMaxBytesPerPixel bytes of padding behind their data, so whole-lane loads stay inside.
void unpaethRow(std::uint8_t* cur, const std::uint8_t* prev, std::size_t n, std::size_t bpp) {
  // One pixel at a time: its left neighbour is the pixel just decoded.
  PngLanes a = {};
  PngLanes c = {};
  for (std::size_t k = 0; k < n; k += bpp) {
    const PngLanes b = detail::loadPngLanes(prev + k);
    const PngLanes decoded = (detail::loadPngLanes(cur + k) + detail::paethPngLanes(a, b, c)) & 0xFF;
    std::uint8_t out[8];
    for (int i = 0; i < 8; ++i) out[i] = static_cast<std::uint8_t>(decoded[i]);
    std::memcpy(cur + k, out, bpp);
    a = decoded;
    c = b;
  }
}

// Undoes one row's filter in place. Both rows carry bpp zero bytes in front of their n bytes.
void unfilterRow(int type, std::uint8_t* cur, const std::uint8_t* prev, std::size_t n, std::size_t bpp) {
  const std::uint8_t* left = cur - bpp;
  const std::uint8_t* upperLeft = prev - bpp;
  switch (type) {
    case 0: break;
    case 1:
      for (std::size_t k = 0; k < n; ++k) cur[k] = static_cast<std::uint8_t>(cur[k] + left[k]);
      break;
    case 2:
      for (std::size_t k = 0; k < n; ++k) cur[k] = static_cast<std::uint8_t>(cur[k] + prev[k]);
      break;
    case 3:
      for (std::size_t k = 0; k < n; ++k) cur[k] = static_cast<std::uint8_t>(cur[k] + ((left[k] + prev[k]) >> 1));
      break;
    default:
      if (bpp >= 3) {
        unpaethRow(cur, prev, n, bpp);
        break;
      }
      for (std::size_t k = 0; k < n; ++k) {
        cur[k] = static_cast<std::uint8_t>(cur[k] + detail::paeth(left[k], prev[k], upperLeft[k]));
      }
      break;
  }
}

// Decodes one image or Adam7 pass of passWidth x passHeight pixels from data[offset...], pixel (c, r) of
// the pass landing at column x0 + c*dx of the image row that rowAt(y0 + r*dy) points to. Rows are asked
// for in increasing order. Returns the offset after the pass.
template <typename RowAt>
std::uint64_t decodePass(const Context& ctx, ByteView data, std::uint64_t offset, std::uint64_t passWidth,
                         std::uint64_t passHeight, const Adam7Pass& place, RowAt rowAt) {
  const std::uint64_t rowBytes = rowBytesOf(passWidth, ctx.channels(), ctx.depth());
  if (data.size() < offset || data.size() - offset < passHeight * (rowBytes + 1)) fail("Image data too short");

  const std::size_t bpp = static_cast<std::size_t>(ctx.bytesPerPixel());
  // Padding before each row (the left neighbours of the first pixel) and after it (whole-lane loads).
  std::vector<std::uint8_t> current(rowBytes + 2 * kMaxBytesPerPixel, 0);
  std::vector<std::uint8_t> previous(rowBytes + 2 * kMaxBytesPerPixel, 0);
  const bool direct = place.dx == 1;  // pixels land side by side: convert straight into the buffer
  std::vector<Color> converted(direct ? 0 : passWidth);

  for (std::uint64_t r = 0; r < passHeight; ++r) {
    const std::uint8_t* in = data.data() + offset;
    const int type = in[0];
    if (type >= kFilterCount) fail("Bad filter " + std::to_string(type));
    std::uint8_t* cur = current.data() + kMaxBytesPerPixel;
    const std::uint8_t* prev = previous.data() + kMaxBytesPerPixel;
    std::memcpy(cur, in + 1, rowBytes);
    unfilterRow(type, cur, prev, rowBytes, bpp);

    Color* row = rowAt(static_cast<std::size_t>(place.y0 + r * place.dy));
    if (direct) {
      ctx.convertRow(cur, passWidth, row + place.x0);
    } else {
      ctx.convertRow(cur, passWidth, converted.data());
      for (std::size_t c = 0; c < passWidth; ++c) row[place.x0 + c * place.dx] = converted[c];
    }
    current.swap(previous);
    offset += rowBytes + 1;
  }
  return offset;
}

Bytes joinImageData(const std::vector<ByteView>& parts) {
  std::size_t total = 0;
  for (const ByteView part : parts) total += part.size();
  Bytes joined;
  joined.reserve(total);
  for (const ByteView part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

PixelBufferPtr decodeImage(const Header& header, const Chunks& chunks) {
  const int channels = channelsOf(header.colorType);
  const std::uint64_t width = header.width;
  const std::uint64_t height = header.height;
  const bool interlaced = header.interlace == 1;

  // Both sides fit 32 bits, so every size below fits 64 bits with room to spare.
  const std::uint64_t expected = passLength(width, height, channels, header.depth);
  const std::uint64_t limit = interlaced ? expected * 2 + 64 : expected;

  Bytes joined;
  ByteView compressed;
  if (chunks.imageData.size() == 1) {
    compressed = chunks.imageData.front();
  } else {
    joined = joinImageData(chunks.imageData);
    compressed = joined;
  }
  // The inflated rows are only a step on the way to the pixels: their memory is the thread's to reuse.
  thread_local Bytes inflated;
  ScratchBytes scratch(inflated);
  Bytes& data = scratch.bytes();
  data = Deflate::zlibDecompress(compressed, static_cast<std::int64_t>(limit), std::move(data));
  const Context ctx(header, chunks);

  const std::size_t imageWidth = static_cast<std::size_t>(width);
  if (!interlaced) {
    // The one pass's length check runs before the image is allocated: a short stream costs no buffer.
    if (data.size() < expected) fail("Image data too short");
    // Every pixel is written in row order, so the array grows a row at a time inside its reservation
    // instead of being zero-filled whole and then overwritten.
    PixelVector pixels;
    pixels.reserve(imageWidth * static_cast<std::size_t>(height));
    decodePass(ctx, data, 0, width, height, {0, 0, 1, 1}, [&](std::size_t y) {
      pixels.resize(pixels.size() + imageWidth);
      return pixels.data() + y * imageWidth;
    });
    return std::make_shared<PixelBuffer>(static_cast<int>(width), static_cast<int>(height), std::move(pixels));
  }

  auto image = std::make_shared<PixelBuffer>(static_cast<int>(width), static_cast<int>(height));
  Color* const pixels = image->data();
  std::uint64_t offset = 0;
  for (const Adam7Pass& pass : kAdam7) {
    const std::uint64_t passWidth = passSide(width, pass.x0, pass.dx);
    const std::uint64_t passHeight = passSide(height, pass.y0, pass.dy);
    if (passWidth == 0 || passHeight == 0) continue;  // an empty pass takes no data
    offset = decodePass(ctx, data, offset, passWidth, passHeight, pass,
                        [&](std::size_t y) { return pixels + y * imageWidth; });
  }
  return image;
}

}  // namespace

bool Png::isPng(ByteView bytes) {
  return bytes.size() >= kSignature.size() && std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

std::optional<Png::Size> Png::declaredSize(ByteView bytes) {
  constexpr std::size_t kIhdrEnd = 8 + 8 + 13;  // signature, chunk length and type, IHDR data
  if (bytes.size() < kIhdrEnd || !isPng(bytes)) return std::nullopt;
  ByteReader reader(bytes, "png", 8);
  if (reader.u32be() != 13) return std::nullopt;
  const ByteView type = reader.bytes(4);
  if (std::string_view(reinterpret_cast<const char*>(type.data()), 4) != "IHDR") return std::nullopt;
  Size size;
  size.width = reader.u32be();
  size.height = reader.u32be();
  return size;
}

PixelBufferPtr Png::decode(ByteView bytes) {
  if (!isPng(bytes)) fail("Not a PNG file", ReadFailure::notThisFormat);
  const Chunks chunks = readChunks(bytes);
  if (!chunks.header) fail("Missing IHDR");
  const Header& header = *chunks.header;

  const std::uint64_t pixels = static_cast<std::uint64_t>(header.width) * header.height;
  if (header.width == 0 || header.height == 0 || pixels > static_cast<std::uint64_t>(kMaxPixels)) {
    fail("Bad size " + std::to_string(header.width) + "x" + std::to_string(header.height), ReadFailure::badImageSize);
  }
  if (channelsOf(header.colorType) == 0) fail("Bad color type " + std::to_string(header.colorType));
  if (!depthAllowed(header.colorType, header.depth)) fail("Bad bit depth " + std::to_string(header.depth));
  if (header.colorType == 3 && !chunks.palette) fail("Missing PLTE");

  try {
    return decodeImage(header, chunks);
  } catch (const std::bad_alloc&) {
    // Within the pixel limit the sizes are legitimate, but the machine may still lack the memory.
    fail("Out of memory", ReadFailure::outOfMemory);
  }
}

}  // namespace quorvel
