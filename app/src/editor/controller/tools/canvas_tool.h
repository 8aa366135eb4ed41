#pragma once
// One canvas tool's handling of a pointer gesture. The strokes part (stroke_tools.h) makes the object of
// the active tool at pointer down (tool_registry.h) and hands it the gesture's events: begin once; when
// begin answers that a stroke runs, started, then move for every pointer move, then end or cancel. A
// tool that acts once (a tap) answers false from begin and hears nothing more. Points are canvas cells,
// pulled within reach of the canvas. A tool reaches the document and the controller's parts as a part
// does (editor_part.h); the object lives for one gesture.

#include <optional>

#include "app/src/commands/editor_tool.h"
#include "app/src/editor/controller/editor_part.h"
#include "core/src/model/points.h"
#include "core/src/edit/paint_options.h"
#include "core/src/model/selection.h"

namespace quorvel {

// The cel a painting stroke paints into, as it was when the stroke began.
struct StrokeCel {
  int frame = 0;
  int layer = 0;
  PixelPoint offset;        // the cel's offset
  SelectionPtr selection;   // the selection in the cel's coordinates, or none
};

class CanvasTool : public EditorPart {
 public:
  CanvasTool(EditorController& editor, EditorTool tool) : EditorPart(editor), tool_(tool) {}
  virtual ~CanvasTool() = default;

  EditorTool tool() const { return tool_; }

  // Acts on the pointer down at p. True when a stroke now runs: started, moves and an end or a cancel
  // follow. False when the tool acted once or refused (with its notice) and is done.
  virtual bool begin(PixelPoint p) = 0;
  // Tells the controller's listeners that the stroke runs, once the strokes part counts it as running.
  virtual void started();
  virtual void move(PixelPoint p) = 0;
  // Finishes the stroke: at most one history step, and one notification.
  virtual void end() = 0;
  // Abandons the stroke and puts back what it changed; records nothing.
  virtual void cancel() = 0;

  // The first and latest pointer cells of the stroke, in the tool's coordinates (canvas cells, or the
  // cel's for the painting tools); none before begin.
  const std::optional<PixelPoint>& start() const { return start_; }
  const std::optional<PixelPoint>& last() const { return last_; }
  // The cel the tool paints into; none for a tool that paints no cel.
  virtual const StrokeCel* paintedCel() const { return nullptr; }

 protected:
  // Takes p as the first and latest cell.
  void startAt(PixelPoint p) { start_ = last_ = p; }
  // Takes p as the latest cell unless it is that already; answers whether it moved. Counts the move as
  // painted or dropped in the strokes' work.
  bool advanceTo(PixelPoint p);
  void setLast(PixelPoint p) { last_ = p; }

 private:
  const EditorTool tool_;
  std::optional<PixelPoint> start_;
  std::optional<PixelPoint> last_;
};

}  // namespace quorvel
