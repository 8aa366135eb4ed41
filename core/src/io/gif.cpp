#include "core/src/io/gif.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

#include "core/src/base/errors.h"
#include "core/src/color/color.h"

namespace quorvel {

namespace {

constexpr Color kOpaqueThreshold = 0x80000000u;  // alpha 0x80 or more is opaque
constexpr int kMaxLzwCodes = 4096;               // 12-bit codes
constexpr std::size_t kSubBlockSize = 255;

bool isOpaque(Color c) { return c >= kOpaqueThreshold; }

// Distinct 24-bit colours in order of first appearance, with their counts. Open addressing keyed by the
// colour; the slot holds the colour's position in first-appearance order.
class ColorCounter {
 public:
  ColorCounter() : slots_(1024, kEmpty) {}

  // Position of rgb in first-appearance order, adding it with count 0 when new.
  std::uint32_t find(std::uint32_t rgb) {
    std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash(rgb) & mask;; i = (i + 1) & mask) {
      const std::uint32_t slot = slots_[i];
      if (slot == kEmpty) {
        const auto order = static_cast<std::uint32_t>(colors_.size());
        colors_.push_back(rgb);
        counts_.push_back(0);
        slots_[i] = order;
        if (colors_.size() * 2 > slots_.size()) grow();
        return order;
      }
      if (colors_[slot] == rgb) return slot;
    }
  }
  void count(std::uint32_t order, std::uint64_t n) { counts_[order] += n; }

  const std::vector<std::uint32_t>& colors() const { return colors_; }
  const std::vector<std::uint64_t>& counts() const { return counts_; }

 private:
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
  static std::size_t hash(std::uint32_t rgb) { return (rgb * 0x9E3779B1u) >> 8; }

  void grow() {
    std::vector<std::uint32_t> bigger(slots_.size() * 2, kEmpty);
    const std::size_t mask = bigger.size() - 1;
    for (std::uint32_t order = 0; order < colors_.size(); ++order) {
      std::size_t i = hash(colors_[order]) & mask;
      while (bigger[i] != kEmpty) i = (i + 1) & mask;
      bigger[i] = order;
    }
    slots_.swap(bigger);
  }

  std::vector<std::uint32_t> slots_;
  std::vector<std::uint32_t> colors_;
  std::vector<std::uint64_t> counts_;
};

// The palette of an encode: 0 (the transparent slot) then the kept colours, and for every colour that
// occurs (by first-appearance order) its palette index 1..255.
struct GifPalette {
  std::vector<Color> colors;
  ColorCounter counter;
  std::vector<std::uint8_t> indexByOrder;
};

void countColors(const std::vector<PixelBufferPtr>& frames, ColorCounter& counter) {
  for (const auto& frame : frames) {
    std::uint32_t runColor = 0;
    std::uint64_t runLength = 0;
    std::uint32_t runOrder = 0;
    // Counting a run at a time keeps sprite-like frames to one table look-up per run.
    for (const Color pixel : std::as_const(*frame).pixels()) {
      if (!isOpaque(pixel)) continue;
      const std::uint32_t rgb = pixel & 0xFFFFFFu;
      if (runLength > 0 && rgb == runColor) {
        ++runLength;
        continue;
      }
      if (runLength > 0) counter.count(runOrder, runLength);
      runColor = rgb;
      runOrder = counter.find(rgb);
      runLength = 1;
    }
    if (runLength > 0) counter.count(runOrder, runLength);
  }
}

void buildPalette(const std::vector<PixelBufferPtr>& frames, GifPalette& palette) {
  countColors(frames, palette.counter);
  const auto& colors = palette.counter.colors();
  const auto& counts = palette.counter.counts();
  const std::size_t distinct = colors.size();

  std::vector<std::uint32_t> kept(distinct);
  std::iota(kept.begin(), kept.end(), 0u);
  if (distinct > static_cast<std::size_t>(Gif::kMaxColors)) {
    // Most frequent first; equal counts keep first-appearance order (the sort is stable).
    std::stable_sort(kept.begin(), kept.end(), [&](std::uint32_t a, std::uint32_t b) { return counts[a] > counts[b]; });
    kept.resize(Gif::kMaxColors);
  }

  palette.colors.assign(1, 0);
  palette.indexByOrder.assign(distinct, 0);
  std::vector<bool> isKept(distinct, false);
  for (std::size_t j = 0; j < kept.size(); ++j) {
    palette.colors.push_back(colors[kept[j]]);
    palette.indexByOrder[kept[j]] = static_cast<std::uint8_t>(j + 1);
    isKept[kept[j]] = true;
  }
  if (kept.size() == distinct) return;

  // Each dropped colour takes its nearest kept colour; only a strictly nearer one replaces the best, so
  // the more frequent of two equally near colours wins.
  for (std::uint32_t order = 0; order < distinct; ++order) {
    if (isKept[order]) continue;
    double best = 0.0;
    std::size_t bestIndex = 0;
    for (std::size_t k = 1; k < palette.colors.size(); ++k) {
      const double d = ColorMath::redmean(colors[order], palette.colors[k]);
      if (bestIndex == 0 || d < best) {
        best = d;
        bestIndex = k;
      }
    }
    palette.indexByOrder[order] = static_cast<std::uint8_t>(bestIndex);
  }
}

// Maps a frame to palette indices; returns true when any pixel is transparent.
bool mapFrame(const PixelBuffer& frame, GifPalette& palette, std::vector<std::uint8_t>& indices) {
  const auto& pixels = frame.pixels();
  indices.resize(pixels.size());
  bool transparent = false;
  Color lastPixel = 0;
  std::uint8_t lastIndex = 0;
  bool haveLast = false;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const Color pixel = pixels[i];
    if (!isOpaque(pixel)) {
      indices[i] = 0;
      transparent = true;
      continue;
    }
    const Color rgb = pixel & 0xFFFFFFu;
    if (!haveLast || rgb != lastPixel) {
      lastPixel = rgb;
      lastIndex = palette.indexByOrder[palette.counter.find(rgb)];
      haveLast = true;
    }
    indices[i] = lastIndex;
  }
  return transparent;
}

// Duration in milliseconds to a delay in hundredths: halves away from zero, clamped to what 16 bits hold.
std::uint32_t delayOf(std::int64_t durationMs) {
  if (durationMs <= 0) return 0;
  if (durationMs >= Gif::kMaxDelay * 10) return static_cast<std::uint32_t>(Gif::kMaxDelay);
  return static_cast<std::uint32_t>((durationMs + 5) / 10);
}

// Codes packed least significant bit first.
class CodeWriter {
 public:
  explicit CodeWriter(std::size_t capacity) { out_.reserve(capacity); }
  void put(std::uint32_t code, int size) {
    buffer_ |= static_cast<std::uint64_t>(code) << bits_;
    bits_ += size;
    while (bits_ >= 8) {
      out_.push_back(static_cast<std::uint8_t>(buffer_));
      buffer_ >>= 8;
      bits_ -= 8;
    }
  }
  Bytes finish() {
    if (bits_ > 0) out_.push_back(static_cast<std::uint8_t>(buffer_));
    buffer_ = 0;
    bits_ = 0;
    return std::move(out_);
  }

 private:
  Bytes out_;
  std::uint64_t buffer_ = 0;
  int bits_ = 0;
};

void writeSubBlocks(ByteWriter& out, ByteView data) {
  for (std::size_t at = 0; at < data.size(); at += kSubBlockSize) {
    const std::size_t n = std::min(kSubBlockSize, data.size() - at);
    out.byte(static_cast<std::uint32_t>(n));
    out.bytes(data.subspan(at, n));
  }
  out.byte(0);
}

}  // namespace

int GifAnimation::width() const {
  if (frames.empty()) throw StateError("No element");
  return frames.front()->width();
}

int GifAnimation::height() const {
  if (frames.empty()) throw StateError("No element");
  return frames.front()->height();
}

namespace detail {

Bytes gifLzwEncode(const std::vector<std::uint8_t>& indices, int minCodeSize) {
  const std::uint32_t clearCode = 1u << minCodeSize;
  const std::uint32_t endCode = clearCode + 1;
  const std::uint32_t firstFree = clearCode + 2;
  // The dictionary maps (prefix, index) to a code. An entry is valid only while its code is assigned and
  // still records that key, so emptying the dictionary costs nothing: stale entries fail the test.
  std::vector<std::uint16_t> codeOfKey(static_cast<std::size_t>(kMaxLzwCodes) << minCodeSize, 0);
  std::vector<std::uint32_t> keyOfCode(kMaxLzwCodes, 0);

  CodeWriter out(indices.size() / 2 + 16);
  std::uint32_t nextCode = firstFree;
  int codeSize = minCodeSize + 1;
  out.put(clearCode, codeSize);

  if (indices.empty()) {
    out.put(endCode, codeSize);
    return out.finish();
  }
  std::uint32_t prefix = indices[0];
  for (std::size_t i = 1; i < indices.size(); ++i) {
    const std::uint32_t x = indices[i];
    const std::uint32_t key = (prefix << minCodeSize) | x;
    const std::uint32_t code = codeOfKey[key];
    if (code >= firstFree && code < nextCode && keyOfCode[code] == key) {
      prefix = code;
      continue;
    }
    out.put(prefix, codeSize);
    if (nextCode == kMaxLzwCodes) {
      out.put(clearCode, codeSize);
      codeSize = minCodeSize + 1;
      nextCode = firstFree;
    } else {
      codeOfKey[key] = static_cast<std::uint16_t>(nextCode);
      keyOfCode[nextCode] = key;
      if (nextCode >= (1u << codeSize)) ++codeSize;
      ++nextCode;
    }
    prefix = x;
  }
  out.put(prefix, codeSize);
  out.put(endCode, codeSize);
  return out.finish();
}

}  // namespace detail

Bytes Gif::encode(const GifAnimation& animation) {
  const int width = animation.width();
  const int height = animation.height();
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  for (const auto& frame : animation.frames) {
    if (frame->width() != width || frame->height() != height) {
      throw ArgumentError("All frames must be " + size);
    }
  }
  // The screen and image sides are 16-bit fields: a larger side would be written truncated.
  if (width > kMaxSide || height > kMaxSide) {
    throw ArgumentError("GIF sides must be at most " + std::to_string(kMaxSide) + ": " + size);
  }
  const std::size_t frameCount = animation.frames.size();
  if (animation.durations.size() < frameCount) {
    throw ArgumentError("Missing duration for frame " + std::to_string(animation.durations.size()));
  }

  GifPalette palette;
  buildPalette(animation.frames, palette);
  int tableBits = 1;
  while ((std::size_t{1} << tableBits) < palette.colors.size()) ++tableBits;
  const int minCodeSize = std::max(2, tableBits);

  const std::int64_t pixelCount = static_cast<std::int64_t>(width) * height;
  ByteWriter out(pixelCount * static_cast<std::int64_t>(frameCount) / 2 + 1024);
  out.ascii("GIF89a");
  out.u16le(static_cast<std::uint32_t>(width)).u16le(static_cast<std::uint32_t>(height));
  out.byte(0xF0u | static_cast<std::uint32_t>(tableBits - 1));
  out.byte(0);  // background colour index
  out.byte(0);  // pixel aspect ratio
  for (std::size_t k = 0; k < (std::size_t{1} << tableBits); ++k) {
    const Color c = k < palette.colors.size() ? palette.colors[k] : 0;
    out.byte(Rgba::red(c));
    out.byte(Rgba::green(c));
    out.byte(Rgba::blue(c));
  }
  if (frameCount > 1) {
    out.byte(0x21);
    out.byte(0xFF);
    out.byte(0x0B);
    out.ascii("NETSCAPE2.0");
    out.byte(0x03);
    out.byte(0x01);
    out.u16le(0);  // loop forever
    out.byte(0x00);
  }

  std::vector<std::uint8_t> indices;
  for (std::size_t f = 0; f < frameCount; ++f) {
    const bool transparent = mapFrame(*animation.frames[f], palette, indices);
    out.byte(0x21);
    out.byte(0xF9);
    out.byte(0x04);
    out.byte(0x08u | (transparent ? 1u : 0u));  // disposal: restore to background
    out.u16le(delayOf(animation.durations[f]));
    out.byte(0);  // transparent colour index
    out.byte(0);
    out.byte(0x2C);
    out.u16le(0).u16le(0);
    out.u16le(static_cast<std::uint32_t>(width)).u16le(static_cast<std::uint32_t>(height));
    out.byte(0);  // no local colour table, not interlaced
    out.byte(static_cast<std::uint32_t>(minCodeSize));
    const Bytes codes = detail::gifLzwEncode(indices, minCodeSize);
    writeSubBlocks(out, codes);
  }
  out.byte(0x3B);
  return out.takeBytes();
}

}  // namespace quorvel
