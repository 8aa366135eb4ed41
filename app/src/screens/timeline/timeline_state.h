#pragma once
// What the timeline view shows, as one value the screen computes from the controller on every change:
// the frames with their pictures and durations, the tag runs and the range of play, the playback and
// onion-skin settings, and the layer rows with one cel dot per frame. The actions travel with it as
// callbacks; the view keeps no state of its own beyond what Qt widgets hold (focus, scroll, a drag).

#include <functional>
#include <optional>
#include <vector>

#include <QPoint>
#include <QString>

#include "app/src/screens/timeline/onion_painter.h"
#include "app/src/screens/timeline/play_rules.h"
#include "core/src/model/animation.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

// One cel dot: the cel of a layer (or, for a group, any leaf's) at one frame.
struct TimelineCel {
  bool filled = false;          // at least one opaque pixel
  bool linkedPrevious = false;  // the frame before holds the very same buffer
  bool linkedNext = false;      // the frame after holds the very same buffer
  bool hasOffset = false;
  QString label;                // the accessibility label
  friend bool operator==(const TimelineCel&, const TimelineCel&) = default;
};

// One row of the layer tree, top of the stack first.
struct TimelineRow {
  QString name;
  int depth = 0;
  bool isGroup = false;
  bool collapsed = false;    // groups only
  bool picked = false;
  bool visible = true;
  int leaf = -1;             // layers only: the leaf index
  bool onionChosen = false;  // layers only: in the controller's set of onion-skin layers
  bool onionLit = false;     // layers only: shows in the onion skin while onion skin is on
  std::vector<TimelineCel> cels;
  friend bool operator==(const TimelineRow&, const TimelineRow&) = default;
};

struct TimelineActions {
  std::function<void()> togglePlay;
  std::function<void(int delta)> step;
  std::function<void(PlaybackMode)> setMode;
  std::function<void(int ms)> setDuration;
  std::function<void(int before)> setOnionBefore;
  std::function<void(int after)> setOnionAfter;
  std::function<void(double opacity)> setOnionOpacity;
  std::function<void()> duplicateFrame;
  std::function<void()> removeFrame;
  std::function<void()> addFrame;
  std::function<void(int frame)> selectFrame;
  std::function<void(int from, int to)> moveFrame;
  std::function<void()> addTag;
  std::function<void(int run)> tapTag;
  std::function<void(int run, QPoint globalPos)> tagMenu;
  std::function<void(int row)> tapRow;
  std::function<void(int row)> toggleCollapsed;
  std::function<void(int row)> toggleOnion;
  std::function<void(int row, int frame)> tapCel;
  std::function<void(int row, int frame, QPoint globalPos)> celMenu;
};

// Calls an action of a state through a copy: the action may bring a new state, which replaces the
// one holding it while it runs. Nothing for an action the state does not carry.
template <class Action, class... Args>
void runAction(const Action& action, Args... args) {
  const Action held = action;
  if (held) held(args...);
}

struct TimelineState {
  int current = 0;
  std::vector<int> durations;  // one per frame
  std::vector<std::optional<QString>> frameTags;
  std::vector<PixelBufferPtr> plain;
  std::vector<PixelBufferPtr> onion;
  std::vector<TagRange> runs;
  std::optional<QString> selectedTag;
  PlayBounds bounds;
  bool playing = false;
  PlaybackMode mode = PlaybackMode::loop;
  int onionBefore = 0;
  int onionAfter = 0;
  double onionOpacity = 1.0;
  bool onionOn = false;
  double averageFps = 0;
  std::vector<TimelineRow> rows;
  TimelineActions actions;

  int frameCount() const { return static_cast<int>(durations.size()); }
  OnionScene scene() const { return {plain, onion, current, onionBefore, onionAfter, onionOpacity, playing}; }
};

}  // namespace quorvel
