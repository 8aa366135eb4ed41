/*
 * Records a bounded history of pictures as deflated tiles, measures working time, and turns the
 * history into single frames or an animated GIF. A capture passes through two steps: encode
 * compares it with a base picture and compresses the tiles that differ, then add updates the
 * counters and stores the result. Consecutive pictures share unchanged tiles through shared
 * pointers, so the byte total rests on a holder count per tile that must change together with the
 * picture list. Reading goes the other way, inflating tiles into a new buffer. A separate
 * comparison marks where two pictures differ.
 */
#include "core/src/render/timelapse.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/src/base/errors.h"
#include "core/src/io/deflate.h"
#include "core/src/io/gif.h"

namespace quorvel {

namespace {

// The picture at the given size: cut off or padded with transparency at the right and bottom, then each
// pixel repeated scale times across and down.
PixelBufferPtr fitted(const PixelBuffer& picture, int width, int height, int scale) {
  // The buffer's height is multiplied as int, so the caller must have limited scale beforehand, as
  // toGif does.
  const std::int64_t outWidth = std::int64_t{width} * scale;
  auto out = std::make_shared<PixelBuffer>(static_cast<int>(outWidth), height * scale);
  Color* target = out->data();
  for (int y = 0; y < height * scale; ++y) {
    // Integer division repeats rows: at scale 3, output rows 0 to 2 read source row 0 and rows 3
    // to 5 read row 1.
    const int sy = y / scale;
    Color* row = target + y * outWidth;
    for (int x = 0; x < width; ++x) {
      const Color c = picture.get(x, sy);
      std::fill(row + std::int64_t{x} * scale, row + std::int64_t{x + 1} * scale, c);
    }
  }
  return out;
}

}  // namespace

// ---- Pictures

namespace {

// Rounds up so that a partial tile counts: a side of 64 gives 127 / 64 = 1, 65 gives 128 / 64 = 2,
// and 0 gives none.
int tilesAcross(int side) { return (side + TimelapsePicture::kTile - 1) / TimelapsePicture::kTile; }

// Whether the tile at (tx, ty) holds the same pixels in both buffers (of one size).
bool sameTile(const PixelBuffer& a, const PixelBuffer& b, int tx, int ty) {
  const int x0 = tx * TimelapsePicture::kTile, y0 = ty * TimelapsePicture::kTile;
  const int w = std::min(TimelapsePicture::kTile, a.width() - x0);
  const int h = std::min(TimelapsePicture::kTile, a.height() - y0);
  const Color* pa = a.data();
  const Color* pb = b.data();
  for (int y = y0; y < y0 + h; ++y) {
    // Both buffers have the same width, so one offset serves both. Each row is compared on its own
    // because a tile's rows are not adjacent in memory.
    const std::int64_t row = std::int64_t{y} * a.width() + x0;
    if (!std::equal(pa + row, pa + row + w, pb + row)) return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<const TimelapsePicture> TimelapsePicture::encode(const PixelBuffer& pixels,
                                                                const TimelapsePicture* previous,
                                                                const PixelBuffer* previousPixels) {
  auto out = std::make_shared<TimelapsePicture>();
  out->width_ = pixels.width();
  out->height_ = pixels.height();
  // A tile may be shared only if the earlier pixels and the earlier encoding both have this size;
  // otherwise the same index would name a different area or lie outside the list. When anything is
  // missing or differs, every tile is compressed anew.
  const bool comparable = previous && previousPixels && previousPixels->width() == pixels.width() &&
                          previousPixels->height() == pixels.height() && previous->width_ == pixels.width() &&
                          previous->height_ == pixels.height();
  const int across = tilesAcross(pixels.width()), down = tilesAcross(pixels.height());
  out->tiles_.reserve(static_cast<std::size_t>(across) * static_cast<std::size_t>(down));
  std::vector<Color> tile;
  for (int ty = 0; ty < down; ++ty) {
    for (int tx = 0; tx < across; ++tx) {
      const std::size_t index = static_cast<std::size_t>(ty) * static_cast<std::size_t>(across) + static_cast<std::size_t>(tx);
      if (comparable && sameTile(pixels, *previousPixels, tx, ty)) {
        // Copies the pointer, not the bytes. Timelapse::count recognises a shared tile by this
        // address, so an equal but separate copy would be counted as extra memory.
        out->tiles_.push_back(previous->tiles_[index]);
        continue;
      }
      const int x0 = tx * kTile, y0 = ty * kTile;
      // Edge tiles are cut, not padded: with a width of 100 the second tile starts at 64 and is 36
      // wide. decode must derive the same sizes to find the rows again.
      const int w = std::min(kTile, pixels.width() - x0), h = std::min(kTile, pixels.height() - y0);
      tile.clear();
      for (int y = y0; y < y0 + h; ++y) {
        const Color* row = pixels.data() + std::int64_t{y} * pixels.width() + x0;
        tile.insert(tile.end(), row, row + w);
      }
      const ByteView raw(reinterpret_cast<const std::uint8_t*>(tile.data()), tile.size() * sizeof(Color));
      out->tiles_.push_back(std::make_shared<const Bytes>(Deflate::zlibCompress(raw)));
    }
  }
  return out;
}

PixelBufferPtr TimelapsePicture::decode() const {
  auto out = std::make_shared<PixelBuffer>(width_, height_);
  Color* target = out->data();
  const int across = tilesAcross(width_), down = tilesAcross(height_);
  Bytes raw;
  for (int ty = 0; ty < down; ++ty) {
    for (int tx = 0; tx < across; ++tx) {
      const int x0 = tx * kTile, y0 = ty * kTile;
      const int w = std::min(kTile, width_ - x0), h = std::min(kTile, height_ - y0);
      const std::int64_t expected = std::int64_t{w} * h * std::int64_t{sizeof(Color)};
      const Bytes& stored = *tiles_[static_cast<std::size_t>(ty) * static_cast<std::size_t>(across) + static_cast<std::size_t>(tx)];
      // raw is moved in and assigned from the result, so its storage can serve one tile after
      // another.
      raw = Deflate::zlibDecompress(ByteView(stored.data(), stored.size()), expected, std::move(raw));
      // Tiles are written by encode alone; a short one would be a fault of this class, not of input.
      if (static_cast<std::int64_t>(raw.size()) != expected) throw StateError("Timelapse tile has the wrong size");
      for (int y = 0; y < h; ++y) {
        std::memcpy(target + std::int64_t{y0 + y} * width_ + x0, raw.data() + std::int64_t{y} * w * std::int64_t{sizeof(Color)},
                    static_cast<std::size_t>(w) * sizeof(Color));
      }
    }
  }
  out->touch();
  return out;
}

// ---- Timelapse

TimelapseCapture Timelapse::encode(std::shared_ptr<const PixelBuffer> picture, const std::optional<TimelapseCapture>& base) {
  if (!picture) throw ArgumentError("No picture given");
  // The sizes are tested as well as the pixels because a 2 by 8 and a 4 by 4 picture can hold the
  // same run of colours.
  if (base && base->pixels && base->pixels->width() == picture->width() && base->pixels->height() == picture->height() &&
      base->pixels->pixels() == picture->pixels()) {
    return TimelapseCapture{std::move(picture), nullptr};
  }
  // Must run before picture is moved into the result below, since it reads through that pointer.
  auto encoded = TimelapsePicture::encode(*picture, base ? base->picture.get() : nullptr,
                                          base ? base->pixels.get() : nullptr);
  return TimelapseCapture{std::move(picture), std::move(encoded)};
}

// The picture is copied because the pixels stay in newest_ as the base for the next comparison,
// while the caller may go on painting its own buffer.
bool Timelapse::capture(const PixelBuffer& picture, std::optional<TimePoint> at) {
  return add(encode(picture.copy(), newest_), at);
}

bool Timelapse::add(TimelapseCapture capture, std::optional<TimePoint> at) {
  ++steps;
  if (at) {
    // Steps at 0 s, 300 s and 310 s add 120 s and then 10 s. The first timed step adds nothing,
    // and an untimed one leaves lastAt_ alone, so the next gap spans it.
    if (lastAt_) {
      const std::chrono::microseconds gap = *at - *lastAt_;
      if (gap.count() > 0) workingTime_ += std::min(gap, kMaxGap);
    }
    lastAt_ = at;
  }
  // An equal picture still counted as a step and for time, but newest_ and the list stay as they
  // were.
  if (!capture.picture) return false;
  keep(capture.picture);
  newest_ = std::move(capture);
  if (pictures_.size() > static_cast<std::size_t>(kMaxFrames)) thin();
  // However much each picture changed, the whole stays within its memory; the newest is always kept.
  while (heldBytes() > kMaxBytes && pictures_.size() > 1) thin();
  return true;
}

void Timelapse::keep(std::shared_ptr<const TimelapsePicture> picture) {
  count(*picture, 1);
  pictures_.push_back(std::move(picture));
}

void Timelapse::count(const TimelapsePicture& picture, int delta) {
  for (const auto& tile : picture.tiles()) {
    // A tile not yet known starts at zero holders. Its bytes are added when the first holder
    // arrives and taken off when the last one leaves, so a tile shared by ten pictures counts
    // once.
    int& holders = tileHolders_[tile.get()];
    if (holders == 0 && delta > 0) tileBytes_ += static_cast<std::int64_t>(tile->size());
    holders += delta;
    if (holders == 0) {
      tileBytes_ -= static_cast<std::int64_t>(tile->size());
      tileHolders_.erase(tile.get());
    }
  }
}

void Timelapse::thin() {
  // Every other picture from the first, and the newest whatever its position.
  const std::size_t last = pictures_.size() - 1;
  // Kept pictures slide down to position kept, which never passes i, so nothing unread is
  // overwritten. Of 601 pictures, the 301 at even positions remain; of four, those at 0, 2 and 3.
  std::size_t kept = 0;
  for (std::size_t i = 0; i <= last; ++i) {
    if (i % 2 == 0 || i == last) {
      pictures_[kept++] = std::move(pictures_[i]);
    } else {
      // Must come before the reset: count reads the tiles' sizes and uses their addresses as keys,
      // and the reset may free them.
      count(*pictures_[i], -1);
      pictures_[i].reset();
    }
  }
  pictures_.resize(kept);
}

std::int64_t Timelapse::heldBytes() const {
  std::int64_t bytes = tileBytes_;
  for (const auto& picture : pictures_) {
    bytes += static_cast<std::int64_t>(sizeof(TimelapsePicture) + picture->tiles().size() * sizeof(std::shared_ptr<const Bytes>));
  }
  if (newest_) bytes += std::int64_t{newest_->pixels->width()} * newest_->pixels->height() * std::int64_t{sizeof(Color)};
  return bytes;
}

PixelBufferPtr Timelapse::frame(int index) const { return picture(index)->decode(); }

std::shared_ptr<const TimelapsePicture> Timelapse::picture(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= pictures_.size()) {
    throw RangeError::value(index, "index", "Not a kept picture");
  }
  return pictures_[static_cast<std::size_t>(index)];
}

int Timelapse::frameAt(double t) const {
  if (pictures_.empty()) return 0;
  // A NaN position counts as the start.
  const double clamped = t >= 1.0 ? 1.0 : (t > 0.0 ? t : 0.0);
  // With four pictures, t = 0.5 gives 1.5 and so index 2.
  return static_cast<int>(std::lround(clamped * static_cast<double>(pictures_.size() - 1)));
}

Bytes Timelapse::toGif(int scale) const {
  if (pictures_.empty()) throw StateError("Timelapse is empty");
  if (scale < 1) throw RangeError::value(scale, "scale", "Must be at least 1");
  const int width = pictures_.back()->width(), height = pictures_.back()->height();
  const auto n = static_cast<std::int64_t>(pictures_.size());
  // Checked before anything is allocated; every product in 64 bits.
  const std::int64_t outWidth = std::int64_t{width} * scale, outHeight = std::int64_t{height} * scale;
  // The sides are tested first, so the triple product is only formed from sides already within the
  // GIF limit. A full list of 600 pictures of 512 by 512 just passes at scale 1; scale 2 needs
  // four times as many pixels and is refused.
  if (outWidth > Gif::kMaxSide || outHeight > Gif::kMaxSide || n * outWidth * outHeight > kMaxGifPixels) {
    throw RangeError::value(scale, "scale", "GIF frames too large");
  }

  GifAnimation animation;
  const std::int64_t per = kGifLengthMs / n;
  for (const auto& kept : pictures_) {
    PixelBufferPtr picture = kept->decode();
    if (scale == 1 && picture->width() == width && picture->height() == height) {
      animation.frames.push_back(std::move(picture));
    } else {
      animation.frames.push_back(fitted(*picture, width, height, scale));
    }
    // GIF delays are stored in hundredths of a second, so the share is rounded down to 10 ms: 600
    // pictures get 25 ms each, written as 20.
    animation.durations.push_back(per / 10 * 10);
  }
  // Replaces the last picture's computed share, so a lone picture lasts 1000 ms.
  animation.durations.back() = kLastFrameMs;
  return Gif::encode(animation);
}

PixelDiff PixelDiff::compare(const PixelBuffer& a, const PixelBuffer& b) {
  PixelDiff diff;
  diff.width = std::max(a.width(), b.width());
  diff.height = std::max(a.height(), b.height());
  diff.mask.assign(static_cast<std::size_t>(diff.width) * static_cast<std::size_t>(diff.height), 0);
  for (int y = 0; y < diff.height; ++y) {
    for (int x = 0; x < diff.width; ++x) {
      const bool inA = a.contains(x, y), inB = b.contains(x, y);
      // The mask spans the larger width and the larger height, so some points may lie in neither
      // picture: for 10 by 2 and 4 by 8, point (9, 7) does. They stay 0 and are not counted.
      if (!inA && !inB) continue;
      // A point outside one picture has no pixel there, which equals no value, not even 0.
      const Color pa = a.get(x, y), pb = b.get(x, y);
      // Alpha is the top byte, so 0x00FF0000 and 0x00000000 count as equal, while a differing
      // value with alpha on either side counts as a change.
      const bool differs = !inA || !inB || (pa != pb && ((pa >> 24) != 0 || (pb >> 24) != 0));
      if (!differs) continue;
      diff.mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(diff.width) + static_cast<std::size_t>(x)] = 1;
      ++diff.count;
    }
  }
  return diff;
}

}  // namespace quorvel
