#pragma once
// What the hit-box editor's view shows, as one value the screen computes from the controller and its
// own interaction state on every change. The actions travel with it as callbacks; the view keeps no
// state of its own beyond what Qt widgets hold (focus, scroll).

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QString>

#include "app/src/commands/key_chord.h"
#include "app/src/screens/hitbox_editor/hitbox_overlay.h"
#include "app/src/screens/hitbox_editor/hitbox_tool.h"
#include "core/src/model/pixel_buffer.h"
#include "core/src/model/points.h"

namespace quorvel {

// One thumbnail of the strip.
struct HitboxThumb {
  int frame = 0;  // the document frame
  PixelBufferPtr picture;
  int hitCount = 0;
  bool current = false;
};

// One row of the panel's box list.
struct HitboxBoxRow {
  BoxKind kind = BoxKind::hurt;
  int index = 0;  // within its kind, from 0
  Box box;
  friend bool operator==(const HitboxBoxRow&, const HitboxBoxRow&) = default;
};

struct HitboxActions {
  std::function<void(HitboxTool)> setTool;
  std::function<void(HitboxTool)> toggleVisible;
  std::function<void(PixelPoint)> down;
  std::function<void(PixelPoint)> move;
  std::function<void(PixelPoint)> up;
  std::function<void(PixelPoint)> tap;
  std::function<void(std::optional<PixelPoint>)> hover;
  std::function<void()> togglePlay;      // none while the strip has one frame
  std::function<void(int frame)> selectFrame;
  std::function<void()> copyHurt;        // none while the frame has no hurt box
  std::function<void(BoxKind, int index)> removeBox;
};

// The action as a callback that outlives the state holding it: an action may bring a new state, which
// replaces the old one (and the widgets' copies of its callbacks) while the action still runs.
template <class Action>
Action heldAction(const Action& action) {
  if (!action) return {};
  return [action](auto... args) {
    const Action keep = action;
    keep(args...);
  };
}

struct HitboxState {
  // The frame: the top bar, the pending notice and the keys.
  QString subtitle;
  std::optional<QString> notice;
  std::function<void()> onBack;
  std::vector<std::pair<KeyChord, std::function<void()>>> shortcuts;
  std::function<void()> exportWithData;  // none while that export runs
  std::function<void()> exportLeft;      // none while that export runs

  HitboxTool tool = HitboxTool::hit;
  bool showHurt = true;
  bool showHit = true;
  bool showPivot = true;
  bool showAnchors = true;

  QString position;  // "x 3 · y 4" or "x – · y –"
  PixelBufferPtr picture;  // the current frame's composite
  HitboxMarks marks;

  std::vector<HitboxThumb> strip;
  int stripPosition = 0;  // of the current frame, from 0
  bool playing = false;

  std::vector<HitboxBoxRow> rows;
  QString json;  // the current frame's preview

  HitboxActions actions;
};

}  // namespace quorvel
