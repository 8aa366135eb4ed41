/*
 * Turns pointer events into the life of one tool object. beginStroke builds the tool and marks the
 * stroke as running only once the tool's begin accepts; moves are then passed on until takeStroke
 * detaches the tool for its end or cancel. While begin executes, tool_ is already set but running_
 * is still false, so the stroke queries answer none although paintOptions can already see the cel
 * being painted.
 */
#include "app/src/editor/controller/stroke_tools.h"

#include <algorithm>

#include "app/src/editor/controller/editor_colors.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/editor_core.h"
#include "app/src/editor/controller/layer_grab.h"
#include "app/src/editor/controller/tool_settings.h"
#include "app/src/editor/controller/tools/canvas_tool.h"
#include "app/src/editor/controller/tools/tool_registry.h"

namespace quorvel {
namespace {

// How far outside the canvas a pointer cell is taken as it is. Farther cells are pulled in to this
// distance: nothing there is painted anyway, and the engine's lines refuse absurd extents.
constexpr int kPointReach = 4 * PixelDocument::kMaxSide;

PixelPoint withinReach(int x, int y, const PixelDocument& doc) {
  return PixelPoint{std::clamp(x, -kPointReach, doc.width + kPointReach),
                    std::clamp(y, -kPointReach, doc.height + kPointReach)};
}

}  // namespace

StrokeTools::StrokeTools(EditorController& editor) : EditorPart(editor) {}
// Defined here because the header only forward-declares CanvasTool, and destroying the unique_ptr
// needs the complete type.
StrokeTools::~StrokeTools() = default;

std::optional<EditorTool> StrokeTools::strokeTool() const {
  return running_ ? std::optional<EditorTool>(tool_->tool()) : std::nullopt;
}

std::optional<PixelPoint> StrokeTools::strokeStart() const { return running_ ? tool_->start() : std::nullopt; }

std::optional<PixelPoint> StrokeTools::strokeLast() const { return running_ ? tool_->last() : std::nullopt; }

std::optional<int> StrokeTools::strokeLayer() const {
  const StrokeCel* cel = running_ ? tool_->paintedCel() : nullptr;
  return cel ? std::optional<int>(cel->layer) : std::nullopt;
}

void StrokeTools::countMove(bool painted) { (painted ? work_.movesPainted : work_.movesDropped) += 1; }

int StrokeTools::brushSize() const { return sizeOverride_.value_or(settings().brushSize); }

PaintOptions StrokeTools::paintOptions(bool eraser) const {
  const EditorCore& c = core();
  const PixelDocument& doc = *c.document;
  const ToolSettings& s = settings();
  // Tests tool_ and not running_, because a tool may paint inside its begin, as the fill does,
  // before the stroke counts as running.
  const StrokeCel* cel = tool_ ? tool_->paintedCel() : nullptr;
  PaintOptions::Fields f;
  f.size = brushSize();
  // Mirroring is about the canvas centre lines; in a cel that sits at an offset those lines move.
  std::optional<int> axisX;
  std::optional<int> axisY;
  if (cel && (cel->offset.x != 0 || cel->offset.y != 0)) {
    // A canvas cell x mirrors to width - 1 - x, so in cel coordinates a cell and its mirror add up
    // to this value. With width 16 and offset 3 it is 9: cel cell 2 is canvas cell 5, which
    // mirrors to canvas cell 10, cel cell 7.
    axisX = doc.width - 2 * cel->offset.x - 1;
    axisY = doc.height - 2 * cel->offset.y - 1;
  }
  f.symmetry = Symmetry(s.flag(EditorFlag::symmetryX), s.flag(EditorFlag::symmetryY), axisX, axisY);
  // The cel's selection is already in the cel's coordinates and was fixed when the stroke began.
  f.selection = cel ? cel->selection : c.selection;
  f.dither = s.flag(EditorFlag::dither);
  // Erasing keeps the size, symmetry, clip and dither, but ignores the ink and shading settings.
  if (eraser) {
    f.color = 0;
    f.ink = Ink::normal;
    f.ramps = nullptr;
    f.shadeStep = 0;
    f.light = LightSettings::kDefault;
  } else {
    f.color = colors().paintColor();
    f.ink = s.ink;
    f.ramps = colors().shadeRamps();
    f.shadeStep = s.shadeReverse ? -1 : 1;
    f.light = doc.light;
  }
  return PaintOptions(f);
}

bool StrokeTools::beginStroke(int x, int y, std::optional<EditorTool> override, std::optional<int> size) {
  // A stroke still running, say after a missed pointer up, is undone before the new one starts.
  cancelStroke();
  editor().stop();
  editor().dropFloating();
  const PixelPoint p = withinReach(x, y, *core().document);
  sizeOverride_.reset();
  // Set before begin, because the first dab already reads brushSize through paintOptions. A size
  // of 7 becomes 3, and 0 becomes 1.
  if (size) sizeOverride_ = std::clamp(*size, ToolSettings::kMinBrush, ToolSettings::kMaxBrush);
  // In grab mode a tap grabs; an explicit tool (the pen's eraser end, the picker button) still paints.
  if (settings().grabMode && !override) {
    sizeOverride_.reset();
    layerGrab().grabAt(p.x, p.y);
    return false;
  }
  tool_ = makeCanvasTool(editor(), override.value_or(settings().tool));
  if (!tool_->begin(p)) {
    tool_.reset();
    sizeOverride_.reset();
    return false;
  }
  // Must precede started, whose listeners may ask which stroke is running.
  running_ = true;
  tool_->started();
  return true;
}

void StrokeTools::moveStroke(int x, int y) {
  if (!running_) return;
  tool_->move(withinReach(x, y, *core().document));
}

// Clears the state before the tool finishes, so listeners notified from its end or cancel see no
// running stroke. It also means that a tool's end cannot get the stroke's size override or cel
// through paintOptions any more. The returned pointer keeps the tool alive until that call is
// done.
std::unique_ptr<CanvasTool> StrokeTools::takeStroke() {
  running_ = false;
  sizeOverride_.reset();
  return std::move(tool_);
}

void StrokeTools::endStroke() {
  if (!running_) return;
  takeStroke()->end();
}

void StrokeTools::cancelStroke() {
  if (!running_) return;
  takeStroke()->cancel();
}

void StrokeTools::pickAt(int x, int y) {
  EditorCore& c = core();
  const Color picked = c.composites.frame(c.frame)->get(x, y);
  if (!Rgba::isTransparent(picked)) colors().setPrimary(picked);
}

}  // namespace quorvel
