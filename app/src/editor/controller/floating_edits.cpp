/*
 * Keeps lifted pixels editable by redrawing the cel's own buffer after every change. lift() stores
 * a copy of the buffer as base, together with the mask and the view; each operation passes through
 * onFloating(), which lifts if needed, applies the change and renders from base again, so earlier
 * renders never pile up in the buffer. drop() hands base to the history as the state before the
 * step, while cancel() copies it back; both leave lifted_ empty.
 */
#include "app/src/editor/controller/floating_edits.h"

#include <numbers>

#include "app/src/editor/controller/editor_colors.h"
#include "app/src/editor/controller/editor_core.h"
#include "app/src/editor/controller/editor_saving.h"
#include "app/src/editor/controller/editor_undo.h"
#include "app/src/editor/controller/selection_edits.h"
#include "app/src/editor/controller/stroke_tools.h"
#include "core/src/edit/clipboard.h"
#include "core/src/edit/transform.h"

namespace quorvel {
namespace {

// The pixels with one transparent pixel of room on every side.
PixelBufferPtr padded(const PixelBuffer& pixels) {
  // A 4x3 buffer becomes 6x5, with its old (0, 0) at (1, 1).
  auto out = std::make_shared<PixelBuffer>(pixels.width() + 2, pixels.height() + 2);
  out->blit(pixels, 1, 1);
  return out;
}

}  // namespace

FloatingEdits::FloatingEdits(EditorController& editor) : EditorPart(editor) {}
FloatingEdits::~FloatingEdits() = default;

double FloatingEdits::angleDegrees() const {
  return lifted_ ? lifted_->floating.angle() * 180.0 / std::numbers::pi : 0.0;
}

const FloatingSelection* FloatingEdits::floating() const { return lifted_ ? &lifted_->floating : nullptr; }

bool FloatingEdits::lift() {
  if (lifted_) return true;
  EditorCore& c = core();
  if (!c.selection || c.selection->isEmpty()) {
    c.setNotice(QStringLiteral("Chưa chọn vùng nào"));
    return false;
  }
  strokes().cancelStroke();
  if (!c.checkLayer()) return false;
  const PixelDocument& doc = *c.document;
  PixelBufferPtr buffer = doc.editableBuffer(c.frame, c.layer);
  // Copied before the lift below, since every render and cancel() need the cel with its pixels
  // still in place.
  const PixelBufferPtr base = buffer->copy();
  const SelectionPtr mask = c.celSelection(c.selection);
  std::optional<FloatingSelection> floating = FloatingSelection::lift(*buffer, *mask);
  if (!floating) {
    // Nothing of the selection lies inside the cel (an offset cel): the buffer was not touched.
    return false;
  }
  // A view that is already remembered wins over the current one. Either is taken before render(),
  // which replaces the selection.
  ViewState view = c.rememberedView() ? *c.rememberedView() : c.viewState();
  lifted_.emplace(Lifted{std::move(*floating), base, mask->copy(), c.frame, c.layer, std::move(buffer),
                         std::move(view)});
  render();
  return true;
}

bool FloatingEdits::onFloating(const std::function<void(FloatingSelection&)>& change) {
  if (!lift()) return false;
  change(lifted_->floating);
  render();
  return true;
}

bool FloatingEdits::move(int dx, int dy) {
  return onFloating([&](FloatingSelection& f) { f.moveBy(dx, dy); });
}
bool FloatingEdits::rotate90() {
  return onFloating([](FloatingSelection& f) { f.rotate90(); });
}
bool FloatingEdits::rotateTo(double degrees) {
  // The target is absolute but rotate() takes a difference: at 30 degrees, a call with 45 turns by
  // 15.
  return onFloating([&](FloatingSelection& f) { f.rotate(degrees * std::numbers::pi / 180.0 - f.angle()); });
}
bool FloatingEdits::flipH() {
  return onFloating([](FloatingSelection& f) { f.flipHorizontal(); });
}
bool FloatingEdits::flipV() {
  return onFloating([](FloatingSelection& f) { f.flipVertical(); });
}
bool FloatingEdits::scaleUp() {
  return onFloating([](FloatingSelection& f) { f.scale(2, 1); });
}
bool FloatingEdits::scaleDown() {
  return onFloating([](FloatingSelection& f) { f.scale(1, 2); });
}
bool FloatingEdits::fill() {
  return onFloating([this](FloatingSelection& f) { f.fill(colors().paintColor()); });
}
bool FloatingEdits::outline() {
  return onFloating([this](FloatingSelection& f) {
    // The padding gives the outline somewhere to go when opaque pixels touch the edge of the
    // floating buffer.
    f.setPixels(Transforms::outline(*padded(*f.pixels()), colors().paintColor()));
  });
}

PixelBufferPtr FloatingEdits::liftedBuffer() const {
  const PixelDocument& doc = *core().document;
  if (lifted_->frame >= doc.frameCount() || lifted_->layer >= doc.layerCount()) return nullptr;
  const PixelBufferPtr& buffer = doc.buffer(lifted_->frame, lifted_->layer);
  // The indices alone are not enough: after a structural change another cel may sit there, so the
  // buffer must be the very one that was lifted.
  return buffer == lifted_->buffer ? buffer : nullptr;
}

PixelPoint FloatingEdits::liftedOffset() const {
  if (!liftedBuffer()) return PixelPoint{};
  const CelPtr& cel = core().document->cel(lifted_->frame, lifted_->layer);
  return PixelPoint{cel->dx(), cel->dy()};
}

void FloatingEdits::bumpLiftedFrames() {
  EditorCore& c = core();
  c.revision += 1;
  if (liftedBuffer()) {
    // Linked frames show the same cel, so each of them needs a new revision to be redrawn.
    for (int f : c.document->linkedFrames(lifted_->frame, lifted_->layer)) c.bumpFrameRevision(f);
  } else {
    c.bumpFrameRevision(lifted_->frame);
  }
}

void FloatingEdits::render() {
  EditorCore& c = core();
  const PixelDocument& doc = *c.document;
  PixelBuffer& buffer = *lifted_->buffer;
  // The order matters: base wipes the previous render, then the lifted area is cleared, then the
  // floating pixels land. Clearing last would erase the pixels that still overlap their old place.
  buffer.copyFrom(*lifted_->base);
  Clipboard::deleteSelection(buffer, lifted_->mask);
  lifted_->floating.dropOnto(buffer);
  buffer.touch();
  work_.renders += 1;
  const PixelPoint offset = liftedOffset();
  // The floating mask is in cel coordinates and the selection in canvas coordinates, hence the
  // shift by the cel's offset.
  c.selection = celMaskOnCanvas(lifted_->floating.maskOn(doc.width, doc.height), offset.x, offset.y);
  bumpLiftedFrames();
  c.changed();
}

void FloatingEdits::drop() {
  if (!lifted_) return;
  EditorCore& c = core();
  // Asked while lifted_ is still set, because liftedBuffer() and bumpLiftedFrames() both read it.
  const bool inDocument = liftedBuffer() != nullptr;
  bumpLiftedFrames();
  Lifted lifted = std::move(*lifted_);
  // Emptied before the step is recorded, so active() is already false for the calls that follow.
  lifted_.reset();
  c.rememberViewAs(std::move(lifted.view));
  // The history gets base as the old content; when it records nothing, the document is not marked
  // dirty either.
  if (inDocument &&
      undoPart().history().recordCel(*c.document, lifted.frame, lifted.layer, *lifted.base,
                                     "Biến đổi vùng chọn")) {
    saving().markDirty();
  }
  c.changed();
}

void FloatingEdits::cancel() {
  if (!lifted_) return;
  EditorCore& c = core();
  // Writes into the existing buffer instead of swapping in base, so the cel keeps the same buffer
  // object.
  lifted_->buffer->copyFrom(*lifted_->base);
  const PixelPoint offset = liftedOffset();
  c.selection = celMaskOnCanvas(lifted_->mask, offset.x, offset.y);
  bumpLiftedFrames();
  lifted_.reset();
  c.forgetView();
  c.changed();
}

}  // namespace quorvel
