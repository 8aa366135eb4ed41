#include "app/src/editor/controller/stroke_tools.h"

#include <algorithm>

#include "app/src/editor/controller/editor_colors.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/editor_core.h"
#include "app/src/editor/controller/editor_pulse.h"
#include "app/src/editor/controller/editor_saving.h"
#include "app/src/editor/controller/editor_undo.h"
#include "app/src/editor/controller/layer_grab.h"
#include "app/src/editor/controller/layer_properties.h"
#include "app/src/editor/controller/part_layers.h"
#include "app/src/editor/controller/tool_settings.h"
#include "core/src/edit/fill.h"
#include "core/src/model/selection.h"

namespace quorvel {
namespace {

// How far outside the canvas a pointer cell is taken as it is. Farther cells are pulled in to this
// distance: nothing there is painted anyway, and the engine's lines refuse absurd extents.
constexpr int kPointReach = 4 * PixelDocument::kMaxSide;

int reach(int v, int side) { return std::clamp(v, -kPointReach, side + kPointReach); }

std::string labelOf(EditorTool tool) { return EditorTools::label(tool).toStdString(); }

}  // namespace

// The move tool's state: the cel at the start, the cel with the lifted pixels cut out, and the lifted
// pixels at their place.
struct StrokeTools::Move {
  PixelBufferPtr base;
  PixelBufferPtr cut;
  FloatingSelection floating;
};

StrokeTools::StrokeTools(EditorController& editor) : EditorPart(editor) {}
StrokeTools::~StrokeTools() = default;

int StrokeTools::brush() const { return sizeOverride_.value_or(settings().brushSize); }

PaintOptions StrokeTools::paintOptions(bool eraser) const {
  const EditorCore& c = core();
  const PixelDocument& doc = *c.document;
  const ToolSettings& s = settings();
  PaintOptions::Fields f;
  f.size = brush();
  // Mirroring is about the canvas centre lines; in a cel that sits at an offset those lines move.
  const bool inStroke = start_.has_value();
  std::optional<int> axisX;
  std::optional<int> axisY;
  if (inStroke && (offset_.x != 0 || offset_.y != 0)) {
    axisX = doc.width - 2 * offset_.x - 1;
    axisY = doc.height - 2 * offset_.y - 1;
  }
  f.symmetry = Symmetry(s.flag(EditorFlag::symmetryX), s.flag(EditorFlag::symmetryY), axisX, axisY);
  f.selection = inStroke ? selection_ : c.selection;
  f.dither = s.flag(EditorFlag::dither);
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
  cancelStroke();
  editor().stop();
  editor().dropFloating();
  EditorCore& c = core();
  const PixelDocument& doc = *c.document;
  x = reach(x, doc.width);
  y = reach(y, doc.height);
  sizeOverride_.reset();
  if (size) sizeOverride_ = std::clamp(*size, ToolSettings::kMinBrush, ToolSettings::kMaxBrush);
  // In grab mode a tap grabs; an explicit tool (the pen's eraser end, the picker button) still paints.
  if (settings().grabMode && !override) {
    sizeOverride_.reset();
    layerGrab().grabAt(x, y);
    return false;
  }
  const EditorTool tool = override.value_or(settings().tool);

  switch (tool) {
    case EditorTool::picker:
      pickAt(x, y);
      sizeOverride_.reset();
      return false;
    case EditorTool::magicWand:
      if (x >= 0 && y >= 0 && x < doc.width && y < doc.height) {
        c.mutate();
        c.selection = std::make_shared<const Selection>(Selection::magicWand(*c.composites.frame(c.frame), x, y));
        c.changed();
      }
      sizeOverride_.reset();
      return false;
    case EditorTool::selectRect:
      tool_ = tool;
      start_ = last_ = PixelPoint{x, y};
      c.changed();
      return true;
    case EditorTool::pivot:
      sizeOverride_.reset();
      layerProps().setLayerPivot(x, y);
      return false;
    default:
      break;
  }

  if (!c.checkLayer()) {
    sizeOverride_.reset();
    return false;
  }
  frame_ = c.frame;
  layer_ = c.layer;
  if (tool == EditorTool::partMove) {
    // The drag moves the cel's offset, in canvas cells; the part layers carry it.
    partLayers().beginDrag(frame_, layer_);
    start_ = last_ = PixelPoint{x, y};
    tool_ = tool;
    c.changed();
    return true;
  }
  const CelPtr& cel = doc.cel(frame_, layer_);
  target_ = doc.editableBuffer(frame_, layer_);
  startRevision_ = target_->revision();
  offset_ = PixelPoint{cel->dx(), cel->dy()};
  selection_ = c.celSelection(c.selection);
  const PixelPoint p{x - offset_.x, y - offset_.y};
  start_ = last_ = p;

  switch (tool) {
    case EditorTool::fill:
      fill(target_, p);
      return false;
    case EditorTool::move:
      if (!beginMove(target_)) {
        clearPaintState();
        sizeOverride_.reset();
        return false;
      }
      break;
    case EditorTool::pencil:
    case EditorTool::eraser: {
      const bool pixelPerfect = settings().flag(EditorFlag::pixelPerfect) && brush() == 1;
      stroke_ = std::make_unique<Stroke>(target_, paintOptions(tool == EditorTool::eraser), pixelPerfect);
      stroke_->addPoint(p.x, p.y);
      break;
    }
    default:  // line, rect, ellipse
      shapeBase_ = target_->copy();
      drawShape(tool, p);
      break;
  }
  tool_ = tool;
  // The brush writes the array directly: the touch makes its pixels visible to the caches by revision.
  // The cached flattened frame stays; the stroke's end tells the cache where it painted.
  target_->touch();
  c.announcePixels(frame_);
  return true;
}

void StrokeTools::moveStroke(int x, int y) {
  if (!tool_) return;
  const PixelDocument& doc = *core().document;
  x = reach(x, doc.width);
  y = reach(y, doc.height);
  if (*tool_ == EditorTool::partMove) {
    last_ = PixelPoint{x, y};
    const PixelPoint origin = partLayers().partDragOrigin().value_or(PixelPoint{});
    partLayers().dragTo(origin.x + x - start_->x, origin.y + y - start_->y);
    return;
  }
  const PixelPoint p = *tool_ == EditorTool::selectRect ? PixelPoint{x, y} : PixelPoint{x - offset_.x, y - offset_.y};
  if (last_ && *last_ == p) {
    work_.movesDropped += 1;
    return;
  }
  last_ = p;
  work_.movesPainted += 1;
  switch (*tool_) {
    case EditorTool::selectRect:
      core().changed();
      return;
    case EditorTool::pencil:
    case EditorTool::eraser:
      stroke_->addPoint(p.x, p.y);
      break;
    case EditorTool::move:
      dragMove(p);
      break;
    default:
      drawShape(*tool_, p);
      break;
  }
  target_->touch();
  EditorCore& c = core();
  c.revision += 1;
  c.bumpFrameRevision(frame_);
  saving().markDirty();
  pulse().ping();
}

EditorTool StrokeTools::takeStroke() {
  const EditorTool tool = *tool_;
  tool_.reset();
  sizeOverride_.reset();
  return tool;
}

const PixelBuffer& StrokeTools::startCopy() const {
  if (stroke_) return stroke_->painter().source();
  return shapeBase_ ? *shapeBase_ : *move_->base;
}

void StrokeTools::endStroke() {
  if (!tool_) return;
  const EditorTool tool = takeStroke();
  if (tool == EditorTool::partMove) {
    clearPaintState();
    partLayers().endDrag();
    return;
  }
  EditorCore& c = core();
  PixelDocument& doc = *c.document;
  bool recorded = false;
  if (tool == EditorTool::selectRect) {
    c.selection = std::make_shared<const Selection>(
        Selection::rect(doc.width, doc.height, start_->x, start_->y, last_->x, last_->y));
  } else {
    recorded = undoPart().history().recordCel(doc, frame_, layer_, startCopy(), labelOf(tool));
    // The selection travels with the pixels it lifted; the step keeps the old one as its before-view.
    if (tool == EditorTool::move && recorded && c.selection) {
      c.selection = EditorCore::shifted(*c.selection, last_->x - start_->x, last_->y - start_->y);
    }
    target_->touch();
    c.reportCelChange(target_, startRevision_, recorded);
    for (int f : doc.linkedFrames(frame_, layer_)) c.bumpFrameRevision(f);
  }
  clearPaintState();
  if (recorded) saving().markDirty();
  c.revision += 1;
  c.changed();
}

void StrokeTools::cancelStroke() {
  if (!tool_) return;
  const EditorTool tool = takeStroke();
  if (tool == EditorTool::partMove) {
    clearPaintState();
    partLayers().cancelDrag();
    return;
  }
  EditorCore& c = core();
  if (tool != EditorTool::selectRect) {
    restoreCel();
    c.reportCelChange(target_, startRevision_, false);
    c.revision += 1;
    c.bumpFrameRevision(frame_);
    saving().markDirty();
  }
  clearPaintState();
  c.changed();
}

void StrokeTools::pickAt(int x, int y) {
  EditorCore& c = core();
  const Color picked = c.composites.frame(c.frame)->get(x, y);
  if (!Rgba::isTransparent(picked)) colors().setPrimary(picked);
}

void StrokeTools::fill(PixelBufferPtr buffer, PixelPoint p) {
  EditorCore& c = core();
  const bool viewWasRemembered = c.hasRememberedView();
  c.rememberView();
  const PixelBufferPtr before = buffer->copy();
  const std::int64_t since = buffer->revision();
  const std::int64_t changed = floodFill(*buffer, p.x, p.y, paintOptions());
  clearPaintState();
  sizeOverride_.reset();
  if (changed == 0) {
    // Nothing is recorded, so the view remembered for the step must not linger for a later one.
    if (!viewWasRemembered) c.forgetView();
    return;
  }
  buffer->touch();
  const bool recorded = undoPart().history().recordCel(*c.document, c.frame, c.layer, *before, labelOf(EditorTool::fill));
  c.reportCelChange(buffer, since, recorded);
  c.announcePixels(c.frame);
}

bool StrokeTools::beginMove(const PixelBufferPtr& buffer) {
  const PixelBufferPtr base = buffer->copy();
  std::optional<FloatingSelection> lifted =
      selection_ ? FloatingSelection::lift(*buffer, *selection_)
                 : FloatingSelection::lift(*buffer, Selection::all(buffer->width(), buffer->height()));
  if (!lifted) return false;
  move_ = std::make_unique<Move>(Move{base, buffer->copy(), std::move(*lifted)});
  buffer->copyFrom(*base);
  return true;
}

void StrokeTools::dragMove(PixelPoint p) {
  target_->copyFrom(*move_->cut);
  const FloatingSelection& lifted = move_->floating;
  FloatingSelection(lifted.pixels(), lifted.x() + p.x - start_->x, lifted.y() + p.y - start_->y).dropOnto(*target_);
}

void StrokeTools::drawShape(EditorTool tool, PixelPoint p) {
  target_->copyFrom(*shapeBase_);
  const PaintOptions options = paintOptions();
  const bool filled = settings().flag(EditorFlag::shapeFilled);
  switch (tool) {
    case EditorTool::rect:
      Shapes::rect(*target_, start_->x, start_->y, p.x, p.y, options, filled);
      break;
    case EditorTool::ellipse:
      Shapes::ellipse(*target_, start_->x, start_->y, p.x, p.y, options, filled);
      break;
    default:
      Shapes::line(*target_, start_->x, start_->y, p.x, p.y, options);
      break;
  }
}

void StrokeTools::restoreCel() {
  target_->copyFrom(startCopy());
  target_->touch();
}

void StrokeTools::clearPaintState() {
  start_.reset();
  last_.reset();
  selection_.reset();
  stroke_.reset();
  shapeBase_.reset();
  move_.reset();
  target_.reset();
}

}  // namespace quorvel
