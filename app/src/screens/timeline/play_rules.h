#pragma once
// The rules of the timeline's own playback, apart from any timer: which frames are played (the first run
// of the selected tag, else the whole document), where a tick goes next in each playback mode, where
// playback starts and where a step lands. Frame indices are 0-based; every range is inclusive.

#include <optional>
#include <vector>

#include <QString>

#include "core/src/model/animation.h"

namespace quorvel {

struct PlayBounds {
  int start = 0;
  int end = 0;
  int length() const { return end - start + 1; }
  bool contains(int frame) const { return frame >= start && frame <= end; }
  friend bool operator==(const PlayBounds&, const PlayBounds&) = default;
};

// Where a tick goes: the frame to show next and the new direction, or no frame when playback ends.
struct PlayTick {
  std::optional<int> next;
  bool forward = true;
};

class PlayRules {
 public:
  PlayRules() = delete;

  // The first run named tag; none when tag is none or no run carries it any more.
  static std::optional<TagRange> rangeOf(const std::vector<TagRange>& runs, const std::optional<QString>& tag);
  // The frames played: that run's, else 0..frameCount − 1.
  static PlayBounds bounds(const std::vector<TagRange>& runs, const std::optional<QString>& tag, int frameCount);
  // The frame to show when playback starts, or none when the range is a single frame (nothing plays):
  // the range's start when the current frame lies outside it or, in once mode, sits on its end.
  static std::optional<int> startFrame(PlaybackMode mode, PlayBounds bounds, int current);
  // The tick after showing current, read against the range as it is now. A range of one frame ends a
  // once run and holds the other modes on its start; ping-pong and once re-enter a range the current
  // frame lies outside of at its start.
  static PlayTick tick(PlaybackMode mode, PlayBounds bounds, int current, bool forward);
  // start + ((current − start + delta) mod length), the modulo taken non-negative.
  static int stepped(PlayBounds bounds, int current, int delta);
};

}  // namespace quorvel
