#pragma once
// Pointer gestures on the canvas as strokes of the active tool: the canvas calls beginStroke on pointer
// down, moveStroke for every move and endStroke on pointer up (cancelStroke when the gesture is
// abandoned). Painting tools paint live into the active cel and record one undo step at the end; the
// picker, the magic wand, the pivot, the fill and a grab-mode tap act once at the pointer-down; partMove
// drags the active cel's offset (part_layers.h). During a stroke only the pulse is
// notified; the controller's listeners hear once, at the end.

#include <cstdint>
#include <memory>
#include <optional>

#include "app/src/commands/editor_tool.h"
#include "app/src/editor/controller/editor_part.h"
#include "app/src/editor/controller/view_state.h"
#include "core/src/edit/floating_selection.h"
#include "core/src/edit/paint_options.h"
#include "core/src/edit/stroke.h"
#include "core/src/model/pixel_buffer.h"
#include "core/src/model/points.h"

namespace quorvel {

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

  bool isStroking() const { return tool_.has_value(); }
  std::optional<EditorTool> strokeTool() const { return tool_; }
  std::optional<int> sizeOverride() const { return sizeOverride_; }
  // The first and latest pointer cells of a running selectRect or partMove stroke, in canvas cells.
  std::optional<PixelPoint> strokeStart() const { return start_; }
  std::optional<PixelPoint> strokeLast() const { return last_; }
  // The leaf that the running stroke paints into; none while no painting stroke runs.
  std::optional<int> strokeLayer() const { return tool_ && target_ ? std::optional<int>(layer_) : std::nullopt; }
  const StrokeWork& work() const { return work_; }

  // The options every brush, shape and fill paints with: the stroke's size, the symmetry about the
  // canvas centre lines (in the cel's coordinates while a stroke or fill runs), the clip, and the
  // colour and ink (transparent and normal for erasing).
  PaintOptions paintOptions(bool eraser = false) const;

 private:
  struct Move;

  int brush() const;
  // Ends the stroke state and answers the tool that ran.
  EditorTool takeStroke();
  // The cel as it was when the running painting stroke began.
  const PixelBuffer& startCopy() const;
  // Takes its own hold of the buffer: the paint state it clears holds the other.
  void fill(PixelBufferPtr buffer, PixelPoint p);
  bool beginMove(const PixelBufferPtr& buffer);
  void dragMove(PixelPoint p);
  void drawShape(EditorTool tool, PixelPoint p);
  // Puts the cel back from the stroke's start copy and drops the painting state.
  void restoreCel();
  void clearPaintState();

  std::optional<EditorTool> tool_;
  std::optional<int> sizeOverride_;
  int frame_ = 0;
  int layer_ = 0;
  PixelPoint offset_;  // the cel's offset at the start
  SelectionPtr selection_;  // the selection in cel coordinates, or none
  std::optional<PixelPoint> start_;
  std::optional<PixelPoint> last_;
  PixelBufferPtr target_;  // the cel's buffer being painted
  std::int64_t startRevision_ = 0;  // target_'s revision before the stroke painted
  std::unique_ptr<Stroke> stroke_;  // pencil and eraser
  PixelBufferPtr shapeBase_;  // line, rect and ellipse: the cel at the start
  std::unique_ptr<Move> move_;
  StrokeWork work_;
};

}  // namespace quorvel
