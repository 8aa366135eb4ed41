#pragma once
// How a picture grew during one editing session (a bounded timelapse of the flattened frame after each
// step, with the working time) and where two pictures differ pixel by pixel.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/src/io/bytes.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

// One kept picture of a timelapse, held small: its pixels in square tiles, each deflated, and a tile equal
// to the same tile of the picture kept before it shared with that picture rather than stored again. A
// stroke changes a few tiles, so most of a long timelapse is shared. Immutable once made: a worker may
// make one while another thread reads the others.
class TimelapsePicture {
 public:
  static constexpr int kTile = 64;

  // The picture's tiles; those equal to the same tile of previousPixels (the pixels of previous, of the
  // same size) are previous's own tiles.
  static std::shared_ptr<const TimelapsePicture> encode(const PixelBuffer& pixels, const TimelapsePicture* previous,
                                                        const PixelBuffer* previousPixels);

  int width() const { return width_; }
  int height() const { return height_; }
  // The pixels back as a new buffer.
  PixelBufferPtr decode() const;
  // Row by row, kTile pixels a side (cut at the right and bottom edges).
  const std::vector<std::shared_ptr<const Bytes>>& tiles() const { return tiles_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::shared_ptr<const Bytes>> tiles_;
};

// A picture ready to be kept: made by Timelapse::encode, possibly on a worker, and handed to add.
struct TimelapseCapture {
  // The picture as captured; the next capture is compared with it.
  std::shared_ptr<const PixelBuffer> pixels;
  // Null when the picture equals the one it was compared with.
  std::shared_ptr<const TimelapsePicture> picture;
};

// Kept by the editor session for one document; not saved. Holds at most kMaxFrames pictures: the one that
// would pass the limit halves the list, keeping every other picture and always the newest. The pictures
// together also stay within kMaxBytes: past it the list is halved the same way.
class Timelapse {
 public:
  using TimePoint = std::chrono::sys_time<std::chrono::microseconds>;

  static constexpr int kMaxFrames = 600;
  static constexpr std::int64_t kMaxBytes = std::int64_t{100} << 20;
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
  // adds nothing, a long one kMaxGap), and keeps the picture unless it equals the newest kept one.
  // Answers whether the picture was kept. The same as add(encode(copy, newest()), at).
  bool capture(const PixelBuffer& picture, std::optional<TimePoint> at = std::nullopt);
  // The slow half of a capture, safe on any thread: compares picture with base (the timelapse's newest()
  // when the capture was asked for) and encodes it when it differs. picture must not be written later.
  static TimelapseCapture encode(std::shared_ptr<const PixelBuffer> picture, const std::optional<TimelapseCapture>& base);
  // The quick half, on the timelapse's own thread: counts the step and the time and keeps the picture
  // unless the capture found it equal. Captures are added in the order they were asked for.
  bool add(TimelapseCapture capture, std::optional<TimePoint> at = std::nullopt);
  // The newest kept picture, or none.
  std::optional<TimelapseCapture> newest() const { return newest_; }

  std::size_t size() const { return pictures_.size(); }
  // The kept picture at that position (oldest first) as a new buffer. A bad index: RangeError.
  PixelBufferPtr frame(int index) const;
  // The kept picture at that position, still encoded: immutable, so another thread may decode it while
  // this timelapse goes on capturing. A bad index: RangeError.
  std::shared_ptr<const TimelapsePicture> picture(int index) const;
  // The memory the kept pictures hold: every stored tile once, the tile lists and the newest pixels.
  std::int64_t heldBytes() const;
  // The index of the picture at position t (0 the first, 1 the last, clamped), rounded half away from
  // zero; 0 when empty.
  int frameAt(double t) const;
  // An animated GIF of every kept picture, each brought to the newest one's size (cut or padded with
  // transparency at the right and bottom) and enlarged scale times. StateError "Timelapse is empty";
  // RangeError naming "scale" below 1 or when the frames would pass kMaxGifPixels or a GIF side.
  Bytes toGif(int scale) const;

 private:
  void keep(std::shared_ptr<const TimelapsePicture> picture);
  void thin();
  void count(const TimelapsePicture& picture, int delta);

  std::vector<std::shared_ptr<const TimelapsePicture>> pictures_;
  std::optional<TimelapseCapture> newest_;
  // How many kept pictures hold each stored tile, and the bytes of the tiles held at all.
  std::unordered_map<const Bytes*, int> tileHolders_;
  std::int64_t tileBytes_ = 0;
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
