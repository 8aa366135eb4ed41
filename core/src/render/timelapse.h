#pragma once
// How a picture grew during one editing session (a bounded timelapse of the flattened frame after each
// step, with the working time) and where two pictures differ pixel by pixel.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/src/io/bytes.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

// Kept by the editor session for one document; not saved. Holds at most kMaxFrames pictures: the one that
// would pass the limit halves the list, keeping every other picture and always the newest.
class Timelapse {
 public:
  using TimePoint = std::chrono::sys_time<std::chrono::microseconds>;

  static constexpr int kMaxFrames = 600;
  // A pause between two steps counts as at most this much working time.
  static constexpr std::chrono::microseconds kMaxGap = std::chrono::seconds(120);
  // The whole GIF lasts about this long; the last picture stays kLastFrameMs more.
  static constexpr std::int64_t kGifLengthMs = 15000;
  static constexpr std::int64_t kLastFrameMs = 1000;
  // The most pixels the enlarged GIF frames may hold together: as many as the fullest timelapse of the
  // largest canvas at scale 1, so any scale a caller asks for stays within that memory.
  static constexpr std::int64_t kMaxGifPixels = std::int64_t{kMaxFrames} * 512 * 512;

  Timelapse() = default;

  int maxFrames() const { return kMaxFrames; }
  // Every capture, whether or not its picture was kept; the session resets it after its first capture.
  std::int64_t steps = 0;
  std::chrono::microseconds workingTime() const { return workingTime_; }
  std::optional<TimePoint> lastAt() const { return lastAt_; }

  // Counts the step, adds the gap since the previous timed capture to the working time (a negative gap
  // adds nothing, a long one kMaxGap), and keeps a copy of the picture unless it equals the newest kept
  // one. Answers whether the picture was kept.
  bool capture(const PixelBuffer& picture, std::optional<TimePoint> at = std::nullopt);
  // The kept pictures at this moment, oldest first; nothing writes into them.
  std::vector<std::shared_ptr<const PixelBuffer>> frames() const;
  std::size_t size() const { return frames_.size(); }
  // The index of the picture at position t (0 the first, 1 the last, clamped), rounded half away from
  // zero; 0 when empty.
  int frameAt(double t) const;
  // An animated GIF of every kept picture, each brought to the newest one's size (cut or padded with
  // transparency at the right and bottom) and enlarged scale times. StateError "Timelapse is empty";
  // RangeError naming "scale" below 1 or when the frames would pass kMaxGifPixels or a GIF side.
  Bytes toGif(int scale) const;

 private:
  std::vector<std::shared_ptr<const PixelBuffer>> frames_;
  std::chrono::microseconds workingTime_{0};
  std::optional<TimePoint> lastAt_;
};

// Where two pictures, possibly of different sizes, differ: a max-width by max-height mask, row by row.
// A point inside only one picture always differs; two pixels both without alpha never do.
struct PixelDiff {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> mask;  // 1 where the pictures differ
  std::int64_t count = 0;

  static PixelDiff compare(const PixelBuffer& a, const PixelBuffer& b);
};

}  // namespace quorvel
