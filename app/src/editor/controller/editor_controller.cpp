/*
 * Builds the editing controller out of its parts and routes calls to them. View state such as the
 * frame, layer, picked nodes, hover and notice is read from core_, tool options from settings_,
 * and document work is passed on to the part for its area. The setters with logic of their own
 * follow one pattern: reject or adjust the input, settle a running stroke or floating selection
 * where the switch calls for it, store the value, then notify. Notification takes two routes,
 * core_->changed() for state that panels show and pulse_->ping() for the frequent hover updates.
 * dispose() ends this flow, while the parts themselves live until the destructor.
 */
#include "app/src/editor/controller/editor_controller.h"

#include <algorithm>

#include "app/src/editor/controller/color_edits.h"
#include "app/src/editor/controller/editor_colors.h"
#include "app/src/editor/controller/editor_core.h"
#include "app/src/editor/controller/editor_lighting.h"
#include "app/src/editor/controller/editor_pulse.h"
#include "app/src/editor/controller/editor_saving.h"
#include "app/src/editor/controller/editor_undo.h"
#include "app/src/editor/controller/floating_edits.h"
#include "app/src/editor/controller/frame_box_edits.h"
#include "app/src/editor/controller/frame_playback.h"
#include "app/src/editor/controller/frame_timing.h"
#include "app/src/editor/controller/frame_transform_edits.h"
#include "app/src/editor/controller/indexed_colors.h"
#include "app/src/editor/controller/layer_dots.h"
#include "app/src/editor/controller/layer_grab.h"
#include "app/src/editor/controller/layer_picking.h"
#include "app/src/editor/controller/layer_properties.h"
#include "app/src/editor/controller/layer_structure.h"
#include "app/src/editor/controller/layer_tab.h"
#include "app/src/editor/controller/layer_tree_edits.h"
#include "app/src/editor/controller/motion_edits.h"
#include "app/src/editor/controller/onion_layers.h"
#include "app/src/editor/controller/part_layers.h"
#include "app/src/editor/controller/pixel_counts.h"
#include "app/src/editor/controller/save_status.h"
#include "app/src/editor/controller/selection_edits.h"
#include "app/src/editor/controller/stroke_tools.h"
#include "app/src/editor/controller/tool_settings.h"
#include "app/src/editor/controller/variant_edits.h"

namespace quorvel {

// Members are initialised in the order the class declares them, whatever the order of this list,
// so the two are kept the same. Each part receives *this while the controller is still being
// built: when undo_ is constructed, settings_, pulse_ and core_ exist, but saving_ and the later
// pointers are still null. A part's constructor may therefore reach back only to parts above it,
// and a new part belongs below those it needs, in the class as well as here. The document and name
// move into the core, the saver and clock into saving_.
EditorController::EditorController(PixelDocumentPtr document, int layer, QString name, Saver saver,
                                   std::shared_ptr<EditorClock> clock)
    : settings_(std::make_unique<ToolSettings>()),
      pulse_(std::make_unique<EditorPulse>()),
      core_(std::make_unique<EditorCore>(*this, std::move(document), layer, std::move(name))),
      undo_(std::make_unique<EditorUndo>(*this)),
      saving_(std::make_unique<EditorSaving>(*this, std::move(saver), std::move(clock))),
      colors_(std::make_unique<EditorColors>(*this)),
      colorEdits_(std::make_unique<ColorEdits>(*this)),
      strokes_(std::make_unique<StrokeTools>(*this)),
      pixelCounts_(std::make_unique<PixelCounts>(*this)),
      picking_(std::make_unique<LayerPicking>(*this)),
      onionLayers_(std::make_unique<OnionLayers>(*this)),
      layerStructure_(std::make_unique<LayerStructure>(*this)),
      treeEdits_(std::make_unique<LayerTreeEdits>(*this)),
      layerProps_(std::make_unique<LayerProperties>(*this)),
      layerTab_(std::make_unique<LayerTab>(*this)),
      partLayers_(std::make_unique<PartLayers>(*this)),
      layerGrab_(std::make_unique<LayerGrab>(*this)),
      layerDots_(std::make_unique<LayerDots>(*this)),
      indexed_(std::make_unique<IndexedColors>(*this)),
      variants_(std::make_unique<VariantEdits>(*this)),
      lighting_(std::make_unique<EditorLighting>(*this)),
      selectionEdits_(std::make_unique<SelectionEdits>(*this)),
      frameTransforms_(std::make_unique<FrameTransformEdits>(*this)),
      floating_(std::make_unique<FloatingEdits>(*this)),
      playback_(std::make_unique<FramePlayback>(*this)),
      timing_(std::make_unique<FrameTiming>(*this)),
      boxes_(std::make_unique<FrameBoxEdits>(*this)),
      motion_(std::make_unique<MotionEdits>(*this)) {}

// Defaulted here and not in the class because deleting through a unique_ptr needs the complete
// type, and the class sees the parts only as forward declarations. Destruction runs in reverse
// order of declaration: motion_ goes first and settings_ last, so a part's destructor can still
// reach the parts built before it, but not those built after.
EditorController::~EditorController() = default;

// Const applies to the controller's own pointers, not to what they point at, so a const controller
// still hands out a document that can be edited. A caller that writes through this reference
// directly bypasses the history and the notifications that the editing operations provide.
PixelDocument& EditorController::document() const { return *core_->document; }
const PixelDocumentPtr& EditorController::documentPtr() const { return core_->document; }
const QString& EditorController::name() const { return core_->name; }
bool EditorController::hasSaver() const { return saving_->hasSaver(); }
EditorHistory& EditorController::history() { return undo_->history(); }
const EditorHistory& EditorController::history() const { return undo_->history(); }
CompositeCache& EditorController::composites() { return core_->composites; }
EditorPulse& EditorController::pulse() { return *pulse_; }

int EditorController::frame() const { return core_->frame; }
int EditorController::layer() const { return core_->layer; }
EditorTool EditorController::tool() const { return settings_->tool; }
int EditorController::brushSize() const { return settings_->brushSize; }
Ink EditorController::ink() const { return settings_->ink; }
// The named getters below are shortcuts over this lookup and hold no state of their own, so
// toggle() on the matching flag is enough to change what they return.
bool EditorController::flag(EditorFlag f) const { return settings_->flag(f); }
bool EditorController::symmetryX() const { return flag(EditorFlag::symmetryX); }
bool EditorController::symmetryY() const { return flag(EditorFlag::symmetryY); }
bool EditorController::grid() const { return flag(EditorFlag::grid); }
bool EditorController::onion() const { return flag(EditorFlag::onion); }
bool EditorController::pixelPerfect() const { return flag(EditorFlag::pixelPerfect); }
bool EditorController::tiled() const { return flag(EditorFlag::tiled); }
bool EditorController::uiHidden() const { return flag(EditorFlag::uiHidden); }
ColorTab EditorController::colorTab() const { return settings_->colorTab; }
int EditorController::onionBefore() const { return settings_->onionBefore; }
int EditorController::onionAfter() const { return settings_->onionAfter; }
double EditorController::onionOpacity() const { return settings_->onionOpacity; }
bool EditorController::shadeReverse() const { return settings_->shadeReverse; }
bool EditorController::grabMode() const { return settings_->grabMode; }
// This getter and the others here that return a const reference expose the live field, not a
// snapshot. A caller that must compare old and new values across an operation has to copy first,
// since the reference shows the new value afterwards.
const SelectionPtr& EditorController::selection() const { return core_->selection; }
const std::optional<PixelPoint>& EditorController::hover() const { return core_->hover; }
const std::unordered_set<LayerNodePtr>& EditorController::picked() const { return core_->picked; }
const std::optional<QString>& EditorController::notice() const { return core_->notice; }
const std::optional<QString>& EditorController::layerNote() const { return core_->layerNote; }
bool EditorController::layerWarn() const { return core_->layerWarn; }
const std::optional<QString>& EditorController::motionNote() const { return core_->motionNote; }
bool EditorController::motionWarn() const { return core_->motionWarn; }
std::int64_t EditorController::revision() const { return core_->revision; }
// The array has kMaxFrames entries however many frames the document holds, so loop up to the
// document's frameCount() and not to the array's size.
const std::array<std::int64_t, PixelDocument::kMaxFrames>& EditorController::frameRevisions() const {
  return core_->frameRevisions;
}

// Grab mode is cleared before the early return, so choosing the current tool again still leaves
// it. The stroke is cancelled while settings_->tool is still the old tool, so it is wound up under
// the tool that was active, and listeners hear of the change only once both steps are done.
void EditorController::setTool(EditorTool tool) {
  settings_->grabMode = false;
  if (tool == settings_->tool) return;
  strokes_->cancelStroke();
  settings_->tool = tool;
  core_->changed();
}

// EditorFlags::index gives the flag's position in the flags array; reading and writing go through
// one reference, so the same slot is flipped. Nothing else is adjusted, so switching symmetry or
// tiling leaves a running stroke to carry on.
void EditorController::toggle(EditorFlag flag) {
  auto& value = settings_->flags[static_cast<std::size_t>(EditorFlags::index(flag))];
  value = !value;
  core_->changed();
}

// An out-of-range size is pulled to the nearer bound instead of being refused, so a caller can
// pass the current size plus or minus one without checking. Listeners are notified even when the
// clamped size equals the old one.
void EditorController::setBrushSize(int size) {
  settings_->brushSize = std::clamp(size, ToolSettings::kMinBrush, ToolSettings::kMaxBrush);
  core_->changed();
}

void EditorController::setInk(Ink ink) {
  settings_->ink = ink;
  core_->changed();
}

void EditorController::setColorTab(ColorTab tab) {
  settings_->colorTab = tab;
  core_->changed();
}

void EditorController::setShadeReverse(bool reverse) { settings_->shadeReverse = reverse; }

// With four leaves, 0 to 3 are accepted and 4 is ignored. Unlike selectFrame, choosing the current
// layer again is not a no-op: it still empties the picked set and notifies, which collapses a
// multiple selection back to the one active leaf.
void EditorController::selectLayer(int layer) {
  if (layer < 0 || layer >= core_->document->layerCount()) return;
  core_->layer = layer;
  core_->picked.clear();
  core_->changed();
}

// The stroke and the floating selection are settled while core_->frame still names the old frame;
// moving the assignment up would make that work see the new frame instead. The revision rises
// although no pixels are edited here, so code that compares revisions also notices a frame switch.
// Asking for the current frame returns early and leaves a running stroke and a floating selection
// untouched.
void EditorController::selectFrame(int frame) {
  if (frame < 0 || frame >= core_->document->frameCount() || frame == core_->frame) return;
  strokes_->cancelStroke();
  floating_->drop();
  core_->frame = frame;
  core_->revision += 1;
  core_->changed();
}

// C++ keeps the sign of the left operand in %, so n is added before the final remainder. With 4
// frames, from frame 0 by -1: 0 + -1 is -1, plus 4 is 3, so frame 3. From frame 3 by 9: 9 % 4 is
// 1, 3 + 1 wraps to 0. Reducing delta first keeps a huge step from overflowing the sum. A multiple
// of n lands on the current frame, which selectFrame ignores. The document must have at least one
// frame, since n is the divisor.
void EditorController::stepFrame(int delta) {
  const int n = core_->document->frameCount();
  selectFrame(((core_->frame + delta % n) % n + n) % n);
}

// Two empty optionals compare equal, so repeated reports that the pointer is off the canvas stop
// here, as do moves within one cell.
void EditorController::setHover(std::optional<PixelPoint> cell) {
  if (core_->hover == cell) return;
  core_->hover = cell;
  pulse_->ping();
}

void EditorController::showNotice(const QString& text) { core_->setNotice(text); }

// The notice is reset before notifying, so a listener that calls this again in response finds
// nothing to clear and returns, and the calls do not loop.
void EditorController::clearNotice() {
  if (!core_->notice) return;
  core_->notice.reset();
  core_->changed();
}

std::int64_t EditorController::pixelCount(int frame, int layer) { return pixelCounts_->pixelCount(frame, layer); }
std::vector<std::int64_t> EditorController::layerPixelCounts() { return pixelCounts_->layerPixelCounts(); }

bool EditorController::beginStroke(int x, int y, std::optional<EditorTool> override, std::optional<int> sizeOverride) {
  return strokes_->beginStroke(x, y, override, sizeOverride);
}
void EditorController::moveStroke(int x, int y) { strokes_->moveStroke(x, y); }
void EditorController::endStroke() { strokes_->endStroke(); }
void EditorController::cancelStroke() { strokes_->cancelStroke(); }
void EditorController::pickAt(int x, int y) { strokes_->pickAt(x, y); }
bool EditorController::isStroking() const { return strokes_->isStroking(); }
std::optional<EditorTool> EditorController::strokeTool() const { return strokes_->strokeTool(); }
std::optional<int> EditorController::sizeOverride() const { return strokes_->sizeOverride(); }
std::optional<PixelPoint> EditorController::strokeStart() const { return strokes_->strokeStart(); }
std::optional<PixelPoint> EditorController::strokeLast() const { return strokes_->strokeLast(); }
std::optional<int> EditorController::strokeLayer() const { return strokes_->strokeLayer(); }
const StrokeWork& EditorController::strokeWork() const { return strokes_->work(); }
PaintOptions EditorController::paintOptions(bool eraser) const { return strokes_->paintOptions(eraser); }

Color EditorController::primary() const { return colors_->primary(); }
Color EditorController::secondary() const { return colors_->secondary(); }
const std::shared_ptr<const ShadeRamps>& EditorController::shadeRamps() const { return colors_->shadeRamps(); }
const std::optional<QString>& EditorController::swatchNote() const { return colors_->swatchNote(); }
void EditorController::setPrimary(Color color) { colors_->setPrimary(color); }
void EditorController::swapColors() { colors_->swapColors(); }
void EditorController::pickPaletteIndex(int index) { colors_->pickPaletteIndex(index); }
void EditorController::stepColor(int delta) { colors_->stepColor(delta); }
Color EditorController::paintColor() const { return colors_->paintColor(); }
QString EditorController::colorName(Color color) const { return colors_->colorName(color); }
std::array<std::optional<Color>, Swatches::kMaxCustom> EditorController::custom() const { return colors_->custom(); }
std::vector<Color> EditorController::rampOfPrimary() const { return colors_->rampOfPrimary(); }
int EditorController::usedPaletteColors() { return colors_->usedPaletteColors(); }
// From here the colour calls go to colorEdits_, which handles changes to the palette, custom
// swatches and image, while colors_ above answers for the current colours and their names and
// ramps.
bool EditorController::addPrimaryToPalette() { return colorEdits_->addPrimaryToPalette(); }
int EditorController::addCustomColor(Color color) { return colorEdits_->addCustomColor(color); }
int EditorController::addCustomColors(const std::vector<Color>& colors) { return colorEdits_->addCustomColors(colors); }
void EditorController::removeCustomColor(int slot) { colorEdits_->removeCustomColor(slot); }
bool EditorController::replacePrimary(Color color) { return colorEdits_->replacePrimary(color); }
bool EditorController::replaceOnImage(Color from, Color to, bool allFrames, bool wholeRamp) {
  return colorEdits_->replaceOnImage(from, to, allFrames, wholeRamp);
}
bool EditorController::adjustColors(bool keepBlackWhite, AdjustScope scope, double hue, double saturation,
                                    double value) {
  return colorEdits_->adjustColors(keepBlackWhite, scope, hue, saturation, value);
}

bool EditorController::canUndo() const { return undo_->canUndo(); }
bool EditorController::canRedo() const { return undo_->canRedo(); }
bool EditorController::undo() { return undo_->undo(); }
bool EditorController::redo() { return undo_->redo(); }
// The callback is taken by value and moved on, so its captures are not copied again here. Whatever
// it captures by reference must stay alive for as long as it may be called.
void EditorController::setStepListener(std::function<void(const QString& label)> listener) {
  undo_->setStepListener(std::move(listener));
}
SaveStatus EditorController::saveStatus() const { return saving_->status(); }
Future<void> EditorController::save() { return saving_->save(); }
Future<void> EditorController::flush() { return saving_->flush(); }

// Each accessor comes as a pair so that a const controller yields a const part, and only that
// part's const operations can be called through it. The returned references point at objects owned
// by the controller and must not outlive it.
ColorEdits& EditorController::colorEdits() { return *colorEdits_; }
const ColorEdits& EditorController::colorEdits() const { return *colorEdits_; }
LayerTreeEdits& EditorController::layerTree() { return *treeEdits_; }
const LayerTreeEdits& EditorController::layerTree() const { return *treeEdits_; }
LayerProperties& EditorController::layerProperties() { return *layerProps_; }
const LayerProperties& EditorController::layerProperties() const { return *layerProps_; }
IndexedColors& EditorController::indexedColors() { return *indexed_; }
const IndexedColors& EditorController::indexedColors() const { return *indexed_; }
VariantEdits& EditorController::variants() { return *variants_; }
const VariantEdits& EditorController::variants() const { return *variants_; }
EditorLighting& EditorController::lighting() { return *lighting_; }
const EditorLighting& EditorController::lighting() const { return *lighting_; }
SelectionEdits& EditorController::selectionEdits() { return *selectionEdits_; }
const SelectionEdits& EditorController::selectionEdits() const { return *selectionEdits_; }
FloatingEdits& EditorController::floatingEdits() { return *floating_; }
const FloatingEdits& EditorController::floatingEdits() const { return *floating_; }
FrameTiming& EditorController::timing() { return *timing_; }
const FrameTiming& EditorController::timing() const { return *timing_; }
FrameBoxEdits& EditorController::boxes() { return *boxes_; }
const FrameBoxEdits& EditorController::boxes() const { return *boxes_; }
MotionEdits& EditorController::motion() { return *motion_; }
const MotionEdits& EditorController::motion() const { return *motion_; }

// The flag is set first, so code that runs while the parts shut down already sees isDisposed() as
// true. Saving and playback close before the pulse, which leaves the pulse usable while they stop.
// The final disconnect removes connections from this object's own signals; connections in which it
// is the receiver are not covered by that call. No part is deleted here, so getters can still be
// called until the controller is destroyed.
void EditorController::dispose() {
  core_->disposed = true;
  saving_->dispose();
  playback_->dispose();
  pulse_->dispose();
  disconnect(this, nullptr, nullptr, nullptr);
}

bool EditorController::isDisposed() const { return core_->disposed; }

}  // namespace quorvel
