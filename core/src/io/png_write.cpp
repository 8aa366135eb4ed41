// The writing half of Png: 8-bit RGBA with a per-row filter choice over all five filter types.
#include <algorithm>
#include <array>
#include <cstring>

#include "core/src/io/deflate.h"
#include "core/src/io/png.h"
#include "core/src/io/png_lanes.h"

namespace quorvel {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {137, 80, 78, 71, 13, 10, 26, 10};
constexpr int kBytesPerPixel = 4;
constexpr int kFilterCount = 5;

// A filtered byte's weight in the row score: its magnitude as a signed byte.
inline std::uint32_t magnitude(std::uint8_t v) { return v < 128 ? v : 256u - v; }

// Row buffers carry kBytesPerPixel zero bytes in front, so "left" and "upper-left" of the first pixel
// read 0 without a branch in the filter loops.
void toRgba(const Color* pixels, int width, std::uint8_t* row) {
  for (int x = 0; x < width; ++x) {
    const Color c = pixels[x];
    row[0] = static_cast<std::uint8_t>(c >> 16);
    row[1] = static_cast<std::uint8_t>(c >> 8);
    row[2] = static_cast<std::uint8_t>(c);
    row[3] = static_cast<std::uint8_t>(c >> 24);
    row += kBytesPerPixel;
  }
}

// A range [from, to) of a row's bytes; empty when from == to.
struct ByteSpan {
  std::size_t from = 0;
  std::size_t to = 0;
  bool empty() const { return from == to; }
};

// The bytes of the first through the last pixel that is not 0; empty for a row of zeros.
ByteSpan nonZeroBytes(const Color* row, int width) {
  int first = 0;
  while (first < width && row[first] == 0) ++first;
  if (first == width) return {};
  int last = width - 1;
  while (row[last] == 0) --last;
  return {static_cast<std::size_t>(first) * kBytesPerPixel, static_cast<std::size_t>(last + 1) * kBytesPerPixel};
}

using detail::PngLanes;

// Each lane's filtered byte (x - predicted, modulo 256) weighed as a signed byte's magnitude.
inline PngLanes magnitudeLanes(PngLanes x, PngLanes predicted) {
  const PngLanes v = (x - predicted) & 0xFF;
  const PngLanes small = v < 128;
  return (v & small) | ((256 - v) & ~small);
}

std::uint64_t sumLanes(PngLanes v) {
  std::uint64_t sum = 0;
  for (int i = 0; i < 8; ++i) sum += static_cast<std::uint16_t>(v[i]);
  return sum;
}

// Sums of each filter type's row, all five in one pass over the row. The left and upper-left
// neighbours are read from the kBytesPerPixel bytes before cur and prev.
std::array<std::uint64_t, kFilterCount> scoreRow(const std::uint8_t* cur, const std::uint8_t* prev, std::size_t n) {
  const std::uint8_t* left = cur - kBytesPerPixel;
  const std::uint8_t* upperLeft = prev - kBytesPerPixel;
  std::array<std::uint64_t, kFilterCount> sums{};
  // A lane gains at most 128 per step: 16-bit lane sums are flushed every 128 steps, before 32,767.
  constexpr std::size_t kFlushSteps = 128;
  std::size_t k = 0;
  while (k + 8 <= n) {
    PngLanes s0 = {}, s1 = {}, s2 = {}, s3 = {}, s4 = {};
    for (std::size_t step = 0; step < kFlushSteps && k + 8 <= n; ++step, k += 8) {
      const PngLanes x = detail::loadPngLanes(cur + k);
      const PngLanes a = detail::loadPngLanes(left + k);
      const PngLanes b = detail::loadPngLanes(prev + k);
      const PngLanes c = detail::loadPngLanes(upperLeft + k);
      s0 += magnitudeLanes(x, PngLanes{});
      s1 += magnitudeLanes(x, a);
      s2 += magnitudeLanes(x, b);
      s3 += magnitudeLanes(x, (a + b) >> 1);
      s4 += magnitudeLanes(x, detail::paethPngLanes(a, b, c));
    }
    sums[0] += sumLanes(s0), sums[1] += sumLanes(s1), sums[2] += sumLanes(s2);
    sums[3] += sumLanes(s3), sums[4] += sumLanes(s4);
  }
  for (; k < n; ++k) {
    const std::uint8_t x = cur[k];
    const std::uint8_t a = left[k];
    const std::uint8_t b = prev[k];
    const std::uint8_t c = upperLeft[k];
    sums[0] += magnitude(x);
    sums[1] += magnitude(static_cast<std::uint8_t>(x - a));
    sums[2] += magnitude(static_cast<std::uint8_t>(x - b));
    sums[3] += magnitude(static_cast<std::uint8_t>(x - ((a + b) >> 1)));
    sums[4] += magnitude(static_cast<std::uint8_t>(x - detail::paeth(a, b, c)));
  }
  return sums;
}

void filterRow(int type, const std::uint8_t* cur, const std::uint8_t* prev, std::size_t n, std::uint8_t* out) {
  const std::uint8_t* left = cur - kBytesPerPixel;
  const std::uint8_t* upperLeft = prev - kBytesPerPixel;
  switch (type) {
    case 0: std::memcpy(out, cur, n); break;
    case 1:
      for (std::size_t k = 0; k < n; ++k) out[k] = static_cast<std::uint8_t>(cur[k] - left[k]);
      break;
    case 2:
      for (std::size_t k = 0; k < n; ++k) out[k] = static_cast<std::uint8_t>(cur[k] - prev[k]);
      break;
    case 3:
      for (std::size_t k = 0; k < n; ++k) {
        out[k] = static_cast<std::uint8_t>(cur[k] - ((left[k] + prev[k]) >> 1));
      }
      break;
    default:
      for (std::size_t k = 0; k < n; ++k) {
        out[k] = static_cast<std::uint8_t>(cur[k] - detail::paeth(left[k], prev[k], upperLeft[k]));
      }
      break;
  }
}

}  // namespace

void Png::chunk(ByteWriter& out, std::string_view type, ByteView data) {
  const ByteView typeBytes(reinterpret_cast<const std::uint8_t*>(type.data()), type.size());
  out.u32be(data.size());
  out.bytes(typeBytes);
  out.bytes(data);
  out.u32be(crc32(data, crc32(typeBytes)));
}

Bytes Png::encode(const PixelBuffer& buffer) {
  const int width = buffer.width();
  const int height = buffer.height();
  const std::size_t rowBytes = static_cast<std::size_t>(width) * kBytesPerPixel;
  const std::size_t stride = rowBytes + 1;

  // Starts as zeros: the rows and stretches that filter to zeros under every type are never written.
  // The memory is the thread's to reuse for its next image; clearing it there is cheap, as it is
  // already mapped and mostly cached.
  thread_local Bytes filtered;
  ScratchBytes scratch(filtered);
  Bytes& raw = scratch.bytes();
  raw.assign(stride * static_cast<std::size_t>(height), 0);
  std::vector<std::uint8_t> currentRow(rowBytes + kBytesPerPixel, 0);
  std::vector<std::uint8_t> previousRow(rowBytes + kBytesPerPixel, 0);
  const std::vector<std::uint8_t> zeroRow(rowBytes + kBytesPerPixel, 0);
  // The previous row's pixels that are not 0, as a byte range; empty when the row was all zeros (its
  // buffer is then stale and zeroRow stands in for it).
  ByteSpan previousSpan;
  // A blank buffer is all zeros: every row is filter 0 and zeros, which raw already holds.
  const Color* const pixels = buffer.isAllocated() ? buffer.data() : nullptr;
  for (int y = 0; pixels && y < height; ++y) {
    const Color* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    const ByteSpan span = nonZeroBytes(row, width);
    if (span.empty()) {
      // Filter 0 scores 0, which no other type can beat: the row stays filter 0 and zeros.
      previousSpan = span;
      continue;
    }
    std::uint8_t* cur = currentRow.data() + kBytesPerPixel;
    const std::uint8_t* prev = (previousSpan.empty() ? zeroRow.data() : previousRow.data()) + kBytesPerPixel;
    toRgba(row, width, cur);
    // Outside the union of this row's bytes (and the 4 after them, whose left neighbours they are) and
    // the previous row's bytes, every filter sees only zeros and gives 0: those bytes add nothing to
    // any score and stay 0 in raw.
    const std::size_t from = std::min(span.from, previousSpan.empty() ? span.from : previousSpan.from);
    const std::size_t to = std::max(std::min(span.to + kBytesPerPixel, rowBytes), previousSpan.to);
    const auto scores = scoreRow(cur + from, prev + from, to - from);
    // Only a strictly smaller score replaces the best: the lowest filter type wins ties.
    int best = 0;
    for (int t = 1; t < kFilterCount; ++t) {
      if (scores[t] < scores[best]) best = t;
    }
    std::uint8_t* out = raw.data() + static_cast<std::size_t>(y) * stride;
    out[0] = static_cast<std::uint8_t>(best);
    filterRow(best, cur + from, prev + from, to - from, out + 1 + from);
    currentRow.swap(previousRow);
    previousSpan = span;
  }

  const Bytes compressed = Deflate::zlibCompress(raw);

  ByteWriter header(13);
  header.u32be(static_cast<std::uint32_t>(width)).u32be(static_cast<std::uint32_t>(height));
  header.byte(8);  // bit depth
  header.byte(6);  // colour type RGBA
  header.byte(0);  // compression
  header.byte(0);  // filter method
  header.byte(0);  // not interlaced
  const Bytes headerData = header.takeBytes();

  ByteWriter out(static_cast<std::int64_t>(raw.size() / 3 + 128));
  out.bytes(kSignature);
  chunk(out, "IHDR", headerData);
  chunk(out, "IDAT", compressed);
  chunk(out, "IEND", {});
  return out.takeBytes();
}

}  // namespace quorvel
