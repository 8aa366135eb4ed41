#pragma once
// What the motion editor's view shows, as one value the screen computes from the live controller on
// every change: the playback and preview settings, the composites and path of the preview, the active
// layer's key at the current frame, the frame events, one row per leaf layer for the grid, and the engine
// text of the data tab. The actions travel with it as callbacks; the view keeps no state of its own.

#include <functional>
#include <optional>
#include <vector>

#include <QPointF>
#include <QRgb>
#include <QString>

#include "app/src/editor/controller/motion_edits.h"
#include "core/src/edit/motion_presets.h"
#include "core/src/model/motion.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

// The tools card's tabs, in the order they are offered.
enum class AnimateTab { preset, tween, events, data };
inline constexpr AnimateTab kAnimateTabs[] = {AnimateTab::preset, AnimateTab::tween, AnimateTab::events,
                                              AnimateTab::data};
QString animateTabLabel(AnimateTab tab);

// The engine text shown and copied on the data tab.
enum class EngineFormat { godot, unity, json };
inline constexpr EngineFormat kEngineFormats[] = {EngineFormat::godot, EngineFormat::unity, EngineFormat::json};
QString engineFormatLabel(EngineFormat format);
// "godot", "unity", "json": the value name, for keys.
QString engineFormatName(EngineFormat format);

// How the motion screens name an easing: "Giữ (nhảy cóc)" for hold, the easing's own label otherwise.
QString easingShownLabel(Easing easing);

// One leaf layer of the grid; index is its leaf index (paint order).
struct MotionRow {
  int leaf = 0;
  QString name;
  bool active = false;
  std::optional<QRgb> dot;
  QString trackState;             // "liên kết", the easing's label, or empty without keys
  bool interpolated = false;      // at least one key and not linked
  std::vector<bool> keys;         // per frame; never set on a linked track
  std::vector<MotionOffset> offsets;  // per frame: the cel offsets
  friend bool operator==(const MotionRow&, const MotionRow&) = default;
};

struct AnimateActions {
  std::function<void()> togglePlay;
  std::function<void(int delta)> step;
  std::function<void(double fps)> setFps;       // the slider moves
  std::function<void(double fps)> commitFps;    // the slider is let go
  std::function<void()> toggleOnion;
  std::function<void()> togglePath;
  std::function<void()> toggleGrid;
  std::function<void(AnimateTab)> setTab;
  std::function<void(EngineFormat)> setEngine;
  std::function<void()> copyData;
  std::function<void(MotionPreset)> applyPreset;
  std::function<void(int amplitude)> setAmplitude;
  std::function<void(Easing)> setEasing;
  std::function<void()> easingForAll;
  std::function<void(EventKind)> addEvent;
  std::function<void(int frame, int index)> removeEvent;
  std::function<void(int dx, int dy)> nudge;
  std::function<void()> toggleKey;
  std::function<void()> toggleLink;
  std::function<void(int leaf, int frame)> pick;
  std::function<void(int leaf)> selectLayer;
  std::function<void(int delta)> changeFrameCount;
};

// Calls an action through a copy: the action may bring a new state that replaces the one holding it.
template <class Action, class... Args>
void runMotionAction(const Action& action, Args... args) {
  const Action held = action;
  if (held) held(args...);
}

struct AnimateViewState {
  // Playback and the preview's switches.
  int frame = 0;
  int frameCount = 1;
  bool playing = false;
  int fps = 8;
  bool showOnion = true;
  bool showPath = true;
  bool showGrid = false;
  // The preview: the current composite, the neighbours' while onion frames show, the active layer's
  // path in document pixels (none: no path drawn).
  int width = 1;
  int height = 1;
  PixelBufferPtr current;
  PixelBufferPtr previous;
  PixelBufferPtr next;
  std::optional<std::vector<QPointF>> path;
  // The tools card.
  AnimateTab tab = AnimateTab::preset;
  EngineFormat engine = EngineFormat::godot;
  std::optional<MotionPreset> preset;
  int amplitude = 1;
  std::optional<QString> note;
  bool noteWarn = false;
  QString engineText;  // filled only while the data tab shows
  // The active layer at the current frame.
  QString layerName;
  Easing easing = Easing::linear;
  bool linked = false;
  bool isKey = false;
  MotionOffset offset;
  std::vector<FrameEventRef> events;
  // The grid: one row per leaf, in leaf order.
  std::vector<MotionRow> rows;
  AnimateActions actions;
};

}  // namespace quorvel
