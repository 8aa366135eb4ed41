/*
 * Works out playback steps as pure arithmetic on inclusive, 0-based frame ranges and keeps no
 * state. A tag is first resolved to a range, then startFrame, tick and stepped measure the current
 * frame as an offset from the range's start. The caller carries the direction from one tick to the
 * next.
 */
#include "app/src/screens/timeline/play_rules.h"

namespace quorvel {

namespace {

// The % operator keeps the sign of value, so -1 % 4 is -1 and becomes 3 here; n must be positive.
int floorMod(int value, int n) {
  const int r = value % n;
  return r < 0 ? r + n : r;
}

}  // namespace

std::optional<TagRange> PlayRules::rangeOf(const std::vector<TagRange>& runs, const std::optional<QString>& tag) {
  if (!tag) return std::nullopt;
  const std::string name = tag->toStdString();
  for (const TagRange& run : runs) {
    if (run.tag == name) return run;
  }
  return std::nullopt;
}

PlayBounds PlayRules::bounds(const std::vector<TagRange>& runs, const std::optional<QString>& tag, int frameCount) {
  if (const auto run = rangeOf(runs, tag)) return {run->start, run->end};
  return {0, frameCount - 1};
}

std::optional<int> PlayRules::startFrame(PlaybackMode mode, PlayBounds bounds, int current) {
  if (bounds.start >= bounds.end) return std::nullopt;
  if (!bounds.contains(current)) return bounds.start;
  if (mode == PlaybackMode::once && current == bounds.end) return bounds.start;
  return current;
}

PlayTick PlayRules::tick(PlaybackMode mode, PlayBounds bounds, int current, bool forward) {
  const int n = bounds.length();
  const int k = current - bounds.start;
  if (n <= 1) {
    if (mode == PlaybackMode::once) return {std::nullopt, forward};
    return {bounds.start, forward};
  }
  // Another range chosen while playing can leave the current frame outside it: ping-pong and once
  // re-enter at its start rather than stepping from outside.
  if (mode != PlaybackMode::loop && !bounds.contains(current)) return {bounds.start, true};
  switch (mode) {
    // Loop has no re-entry check: in range 3–6, frame 0 gives k = -3 and floorMod(-2, 4) = 2, so
    // frame 5.
    case PlaybackMode::loop:
      return {bounds.start + floorMod(k + 1, n), true};
    case PlaybackMode::pingPong: {
      bool ahead = forward;
      // Turning happens before the move, so an end frame shows once per pass: 2–4 plays 2, 3, 4,
      // 3, 2.
      if (ahead && k + 1 >= n) ahead = false;
      else if (!ahead && k <= 0) ahead = true;
      return {bounds.start + (ahead ? k + 1 : k - 1), ahead};
    }
    case PlaybackMode::once:
      if (k + 1 < n) return {bounds.start + k + 1, true};
      return {std::nullopt, true};
  }
  return {std::nullopt, forward};
}

int PlayRules::stepped(PlayBounds bounds, int current, int delta) {
  return bounds.start + floorMod(current - bounds.start + delta, bounds.length());
}

}  // namespace quorvel
