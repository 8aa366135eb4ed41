#pragma once
// Pointer gestures on the canvas as strokes of the active tool: the canvas calls beginStroke on pointer
// down, moveStroke for every move and endStroke on pointer up (cancelStroke when the gesture is
// abandoned). Each tool is an object of its own (tools/canvas_tool.h, one file a tool, made by
// tools/tool_registry.h); this part makes the active tool's object at pointer down, hands it the
// gesture and answers what the running stroke is. During a stroke only the pulse is notified; the
// controller's listeners hear once, at the end.

#include <cstdint>
#include <memory>
#include <optional>

#include "app/src/commands/editor_tool.h"
#include "app/src/editor/controller/editor_part.h"
#include "core/src/edit/paint_options.h"
#include "core/src/model/points.h"

namespace quorvel {

class CanvasTool;

// What strokes have done since the controller was made; the figures tests and benchmarks read.
struct StrokeWork {
  std::int64_t movesPainted = 0;  // moves that reached the tool
  std::int64_t movesDropped = 0;  // moves on the cell of the previous one, dropped before painting
};

class StrokeTools final : public EditorPart {
 public:
  explicit StrokeTools(EditorController& editor);
  ~StrokeTools();

  // x, y are canvas cells (outside the canvas is allowed); override replaces the active tool for this
  // stroke (the pen's eraser end, the picker button), sizeOverride the brush size (from pen pressure,
  // clamped to 1..3). True when a stroke now runs and moves and an end must follow.
  bool beginStroke(int x, int y, std::optional<EditorTool> override = std::nullopt,
                   std::optional<int> sizeOverride = std::nullopt);
  void moveStroke(int x, int y);
  void endStroke();
  // Abandons the running stroke and puts the cel back as it was; nothing when none runs.
  void cancelStroke();
  // The picker on its own: the colour of the flattened current frame at the cell becomes the primary
  // unless it is transparent.
  void pickAt(int x, int y);

  bool isStroking() const { return running_; }
  std::optional<EditorTool> strokeTool() const;
  std::optional<int> sizeOverride() const { return sizeOverride_; }
  // The first and latest pointer cells of a running selectRect or partMove stroke, in canvas cells (of
  // a painting stroke, in the cel's).
  std::optional<PixelPoint> strokeStart() const;
  std::optional<PixelPoint> strokeLast() const;
  // The leaf that the running stroke paints into; none while no painting stroke runs.
  std::optional<int> strokeLayer() const;
  const StrokeWork& work() const { return work_; }
  // Counts one move of a running stroke: painted, or dropped as on the cell of the previous one.
  void countMove(bool painted);

  // The brush size of the stroke: its override, else the settings'.
  int brushSize() const;
  // The options every brush, shape and fill paints with: the stroke's size, the symmetry about the
  // canvas centre lines (in the cel's coordinates while a stroke or fill paints a cel), the clip, and
  // the colour and ink (transparent and normal for erasing).
  PaintOptions paintOptions(bool eraser = false) const;

 private:
  // Ends the stroke state and hands over the tool that ran.
  std::unique_ptr<CanvasTool> takeStroke();

  std::unique_ptr<CanvasTool> tool_;  // the gesture's tool, from its begin to its end
  bool running_ = false;              // the tool's begin answered that a stroke runs
  std::optional<int> sizeOverride_;
  StrokeWork work_;
};

}  // namespace quorvel
