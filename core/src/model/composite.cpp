#include "core/src/model/composite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/src/model/document.h"
#include "core/src/base/errors.h"

namespace quorvel {

namespace {

using detail::div255Rounded;

constexpr std::array<std::uint8_t, 65536> buildMulDiv255() {
  std::array<std::uint8_t, 65536> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    for (std::uint32_t j = 0; j < 256; ++j) table[i * 256 + j] = static_cast<std::uint8_t>(i * j / 255);
  }
  return table;
}

// Built at compile time, so the UI thread and a save worker can both read it from the first call on.
constexpr std::array<std::uint8_t, 65536> kMulDiv255 = buildMulDiv255();

constexpr Color kColorMask = 0x00FFFFFF;

// The opacity as a weight 0..255. Opacities are not validated anywhere, so a weight above 255 (which
// would push the alpha out of its byte) is clamped and a NaN weighs nothing.
int opacityWeight(double opacity) {
  if (!(opacity > 0)) return 0;
  if (opacity >= 1) return 255;
  return static_cast<int>(std::lround(opacity * 255));
}

// Over a partly transparent destination: straight-alpha "over" with the table and one division a channel.
inline Color overTranslucent(Color s, Color d, std::uint32_t a, std::uint32_t da) {
  std::uint32_t db = kMulDiv255[da * 256 + (255 - a)];
  std::uint32_t oa = a + db;
  std::uint32_t half = oa >> 1;
  std::uint32_t r = (((s >> 16) & 0xFF) * a + ((d >> 16) & 0xFF) * db + half) / oa;
  std::uint32_t g = (((s >> 8) & 0xFF) * a + ((d >> 8) & 0xFF) * db + half) / oa;
  std::uint32_t b = ((s & 0xFF) * a + (d & 0xFF) * db + half) / oa;
  return (oa << 24) | (r << 16) | (g << 8) | b;
}

// Over an opaque destination: the shift formula instead of a division.
inline Color overOpaque(Color s, Color d, std::uint32_t a) {
  std::uint32_t na = 255 - a;
  std::uint32_t r = div255Rounded(((s >> 16) & 0xFF) * a + ((d >> 16) & 0xFF) * na);
  std::uint32_t g = div255Rounded(((s >> 8) & 0xFF) * a + ((d >> 8) & 0xFF) * na);
  std::uint32_t b = div255Rounded((s & 0xFF) * a + (d & 0xFF) * na);
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// One pixel of the blend; Mode and FullWeight are compile-time so each row variant keeps only its tests.
template <int Mode, bool FullWeight>
inline void blendPixel(Color& target, Color s, std::uint32_t k) {
  std::uint32_t sa = s >> 24;
  if (sa == 0) return;
  std::uint32_t a = FullWeight ? sa : (sa * k + 127) / 255;
  if (!FullWeight && a == 0) return;
  if (Mode == 0 && a == 255) {
    target = s;  // the destination is discarded, so it need not be read
    return;
  }
  Color d = target;
  std::uint32_t da = d >> 24;
  if (Mode != 0 && da != 0) s = detail::mix(s, d, da, Mode);
  if (a == 255 || da == 0) {
    target = (a << 24) | (s & kColorMask);
  } else if (da == 255) {
    target = overOpaque(s, d, a);
  } else {
    target = overTranslucent(s, d, a, da);
  }
}

#if defined(__SSE2__)
// Rounded division by 255 of 16-bit lanes holding at most 65,025, by the shift formula.
inline __m128i div255Rounded16(__m128i v) {
  __m128i t = _mm_srli_epi16(_mm_add_epi16(v, _mm_set1_epi16(127)), 8);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, _mm_set1_epi16(128)), t), 8);
}

// 4 source pixels onto 4 opaque destination pixels. Over an opaque destination a blend mode's mix is
// exactly its per-channel result, and the shift formula covers every effective alpha (0 keeps the
// destination, 255 takes the source), so the block needs no per-pixel branch; every intermediate fits
// 16 bits (at most 65,407).
template <int Mode, bool FullWeight>
inline __m128i overOpaque4(__m128i s, __m128i d, std::uint32_t k) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i c255 = _mm_set1_epi16(255);
  auto half = [&](__m128i s16, __m128i d16) {
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    // (sa * k + 127) div 255
    if (!FullWeight) a = div255Rounded16(_mm_mullo_epi16(a, _mm_set1_epi16(static_cast<short>(k))));
    if (Mode == 1) {
      s16 = div255Rounded16(_mm_mullo_epi16(s16, d16));
    } else if (Mode == 2) {
      s16 = _mm_sub_epi16(_mm_add_epi16(s16, d16), div255Rounded16(_mm_mullo_epi16(s16, d16)));
    } else if (Mode == 3) {
      s16 = _mm_min_epi16(_mm_add_epi16(s16, d16), c255);
    }
    __m128i v = _mm_add_epi16(_mm_mullo_epi16(s16, a), _mm_mullo_epi16(d16, _mm_sub_epi16(c255, a)));
    return div255Rounded16(v);
  };
  __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
  __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
  return _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
}

// True when every 32-bit lane of a equals the lane of b.
inline bool allLanesEqual(__m128i a, __m128i b) { return _mm_movemask_epi8(_mm_cmpeq_epi32(a, b)) == 0xFFFF; }
#endif

// One row, in blocks of 8 source pixels: art is mostly runs, so a block that is wholly transparent is
// skipped, (normal blend, full weight) a wholly opaque one is copied, and one over a wholly opaque
// canvas is blended without per-pixel branches. Each block is read whole before it is written, so a
// buffer blended onto itself never makes an overlapping copy.
template <int Mode, bool FullWeight>
void blendRow(Color* dst, const Color* src, std::int64_t count, std::uint32_t k) {
  std::int64_t x = 0;
#if defined(__SSE2__)
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i zero = _mm_setzero_si128();
  for (; x + 8 <= count; x += 8) {
    const __m128i s0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
    const __m128i s1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x + 4));
    if (allLanesEqual(_mm_and_si128(_mm_or_si128(s0, s1), alpha), zero)) continue;
    __m128i* out = reinterpret_cast<__m128i*>(dst + x);
    if (Mode == 0 && FullWeight && allLanesEqual(_mm_and_si128(_mm_and_si128(s0, s1), alpha), alpha)) {
      _mm_storeu_si128(out, s0);
      _mm_storeu_si128(out + 1, s1);
      continue;
    }
    const __m128i d0 = _mm_loadu_si128(out);
    const __m128i d1 = _mm_loadu_si128(out + 1);
    if (allLanesEqual(_mm_and_si128(_mm_and_si128(d0, d1), alpha), alpha)) {
      _mm_storeu_si128(out, overOpaque4<Mode, FullWeight>(s0, d0, k));
      _mm_storeu_si128(out + 1, overOpaque4<Mode, FullWeight>(s1, d1, k));
      continue;
    }
    Color block[8];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(block), s0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(block + 4), s1);
    for (int i = 0; i < 8; ++i) blendPixel<Mode, FullWeight>(dst[x + i], block[i], k);
  }
#endif
  for (; x < count; ++x) blendPixel<Mode, FullWeight>(dst[x], src[x], k);
}

using RowFunction = void (*)(Color*, const Color*, std::int64_t, std::uint32_t);

template <bool FullWeight>
RowFunction rowFunction(int mode) {
  switch (mode) {
    case 0: return blendRow<0, FullWeight>;
    case 1: return blendRow<1, FullWeight>;
    case 2: return blendRow<2, FullWeight>;
    default: return blendRow<3, FullWeight>;
  }
}

void checkFrame(const PixelDocument& document, int frame) {
  const auto count = static_cast<std::int64_t>(document.frames.size());
  if (frame < 0 || frame >= count) throw RangeError::index(frame, count);
}

// The overlap of a rectangle given in 64 bits (a clip moved by a cel offset) with one inside a buffer;
// the result lies inside b, so it fits an int.
OptionalBounds intersectWide(std::int64_t ax, std::int64_t ay, std::int64_t aw, std::int64_t ah,
                             const PixelBounds& b) {
  std::int64_t left = std::max<std::int64_t>(ax, b.x), top = std::max<std::int64_t>(ay, b.y);
  std::int64_t right = std::min<std::int64_t>(ax + aw, std::int64_t{b.x} + b.w);
  std::int64_t bottom = std::min<std::int64_t>(ay + ah, std::int64_t{b.y} + b.h);
  if (left >= right || top >= bottom) return std::nullopt;
  return PixelBounds{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                     static_cast<int>(bottom - top)};
}

}  // namespace

std::uint8_t detail::mulDiv255(std::uint32_t i, std::uint32_t j) { return kMulDiv255[(i & 0xFF) * 256 + (j & 0xFF)]; }

Color detail::mix(Color source, Color destination, std::uint32_t da, int blendIndex) {
  Color out = source & 0xFF000000u;
  for (int shift = 16; shift >= 0; shift -= 8) {
    std::uint32_t p = (source >> shift) & 0xFF;
    std::uint32_t q = (destination >> shift) & 0xFF;
    std::uint32_t r;
    switch (blendIndex) {
      case 1: r = (p * q + 127) / 255; break;
      case 2: r = p + q - (p * q + 127) / 255; break;
      default: r = std::min<std::uint32_t>(p + q, 255); break;
    }
    std::uint32_t mixed = ((255 - da) * p + da * r + 127) / 255;
    out |= mixed << shift;
  }
  return out;
}

void Compositor::blendInto(PixelBuffer& target, const PixelBuffer& source, const BlendOptions& options) {
  int k = opacityWeight(options.opacity);
  if (k <= 0) return;
  // Everything in 64 bits: offsets and areas come from callers unchecked.
  const std::int64_t tw = target.width(), th = target.height();
  const std::int64_t sw = source.width(), sh = source.height();
  const std::int64_t dx = options.dx, dy = options.dy;
  std::int64_t x0 = std::max<std::int64_t>(0, -dx), x1 = std::min(sw, tw - dx);
  std::int64_t y0 = std::max<std::int64_t>(0, -dy), y1 = std::min(sh, th - dy);
  if (options.area) {
    const PixelBounds& area = *options.area;
    x0 = std::max<std::int64_t>(x0, area.x);
    y0 = std::max<std::int64_t>(y0, area.y);
    x1 = std::min<std::int64_t>(x1, std::int64_t{area.x} + area.w);
    y1 = std::min<std::int64_t>(y1, std::int64_t{area.y} + area.h);
  }
  if (x0 >= x1 || y0 >= y1) return;

  int mode = static_cast<int>(options.blend);
  RowFunction row = k == 255 ? rowFunction<true>(mode) : rowFunction<false>(mode);
  // The target first: making its array its own may move it, and a buffer blended onto itself must then
  // read that same array.
  Color* dst = target.data();
  const Color* src = source.data();
  for (std::int64_t y = y0; y < y1; ++y) {
    row(dst + (y + dy) * tw + x0 + dx, src + y * sw + x0, x1 - x0, static_cast<std::uint32_t>(k));
  }
}

OptionalBounds Compositor::opaqueBounds(const PixelBuffer& buffer) {
  const int w = buffer.width(), h = buffer.height();
  const Color* pixels = buffer.data();
  int minX = w, maxX = -1, minY = -1, maxY = -1;
  for (int y = 0; y < h; ++y) {
    const Color* row = pixels + static_cast<std::int64_t>(y) * w;
    int first = 0;
    while (first < w && (row[first] >> 24) == 0) ++first;
    if (first == w) continue;
    int last = w - 1;
    while (last > first && (row[last] >> 24) == 0) --last;
    minX = std::min(minX, first);
    maxX = std::max(maxX, last);
    if (minY < 0) minY = y;
    maxY = y;
  }
  if (minY < 0) return std::nullopt;
  return PixelBounds{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

PixelBufferPtr Compositor::renderFrame(const PixelDocument& document, int frame) {
  checkFrame(document, frame);
  auto out = std::make_shared<PixelBuffer>(document.width, document.height);
  detail::render(document, *document.root(), frame, *out, document.hasSolo());
  return out;
}

OptionalBounds detail::intersect(const PixelBounds& a, const PixelBounds& b) {
  return intersectWide(a.x, a.y, a.w, a.h, b);
}

OptionalBounds detail::unite(const OptionalBounds& a, const OptionalBounds& b) {
  if (!a) return b;
  if (!b) return a;
  std::int64_t x = std::min(a->x, b->x), y = std::min(a->y, b->y);
  std::int64_t right = std::max(std::int64_t{a->x} + a->w, std::int64_t{b->x} + b->w);
  std::int64_t bottom = std::max(std::int64_t{a->y} + a->h, std::int64_t{b->y} + b->h);
  return PixelBounds{static_cast<int>(x), static_cast<int>(y), static_cast<int>(right - x),
                     static_cast<int>(bottom - y)};
}

void detail::render(const PixelDocument& document, const LayerGroup& group, int frame, PixelBuffer& target,
                    bool solo, const BoundsSource& boundsSource, const OptionalBounds& clip) {
  checkFrame(document, frame);
  const ChildList& children = group.children;
  const std::uint64_t stamp = children.stamp();
  for (std::size_t i = 0;; ++i) {
    if (children.stamp() != stamp) throw StateError("Concurrent modification during iteration");
    if (i >= children.size()) break;
    const LayerNodePtr child = children[i];
    if (!child->visible || !(child->opacity > 0)) continue;
    if (child->isLayer()) {
      if (solo && !static_cast<const Layer&>(*child).solo) continue;
      const CelPtr& cel = document.cel(frame, document.indexOfLayer(child));
      const PixelBuffer& buffer = *cel->buffer();
      OptionalBounds area;
      if (boundsSource) {
        area = boundsSource(buffer);
        if (!area) continue;  // nothing in it has alpha
      }
      if (clip) {
        const PixelBounds whole{0, 0, buffer.width(), buffer.height()};
        area = intersectWide(std::int64_t{clip->x} - cel->dx(), std::int64_t{clip->y} - cel->dy(), clip->w,
                             clip->h, area ? *area : whole);
        if (!area) continue;
      }
      Compositor::blendInto(target, buffer, BlendOptions{cel->dx(), cel->dy(), child->opacity, child->blend, area});
    } else {
      const auto& inner = static_cast<const LayerGroup&>(*child);
      if (inner.blend == LayerBlend::normal && inner.opacity >= 1.0) {
        // Pass-through: the children blend with whatever lies below the group.
        render(document, inner, frame, target, solo, boundsSource, clip);
      } else {
        PixelBuffer isolated(target.width(), target.height());
        render(document, inner, frame, isolated, solo, boundsSource, clip);
        Compositor::blendInto(target, isolated, BlendOptions{0, 0, inner.opacity, inner.blend, clip});
      }
    }
  }
}

}  // namespace quorvel
