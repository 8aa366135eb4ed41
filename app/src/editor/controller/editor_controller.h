#pragma once
// The editing state of one open document: the document, the active tool and its settings, the colours,
// the current frame, layer and selection, the undo history, the save state and the messages for the
// user. Panels, the canvas and tool screens listen to changed (stroke moves and hover only ping the
// pulse) and read the fields below.
//
// Two rules hold for every operation: no error of the document model reaches the caller (an operation
// that cannot be done returns false or does nothing and sets one notice), and every change to the
// document goes through the history, is announced, and marks the document for autosave.
//
// The controller is the front of parts by area (editor_part.h); each public operation is one call into
// the part that owns it. UI thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include <QObject>
#include <QString>

#include "app/src/async/future.h"
#include "app/src/commands/adjust_scope.h"
#include "app/src/commands/color_tab.h"
#include "app/src/commands/editor_flag.h"
#include "app/src/commands/editor_tool.h"
#include "app/src/commands/frame_transform.h"
#include "app/src/editor/controller/editor_clock.h"
#include "app/src/editor/controller/editor_pulse.h"
#include "app/src/editor/controller/editor_saving.h"
#include "app/src/editor/controller/editor_undo.h"
#include "app/src/editor/controller/floating_edits.h"
#include "app/src/editor/controller/layer_row_info.h"
#include "app/src/editor/controller/motion_edits.h"
#include "app/src/editor/controller/save_status.h"
#include "app/src/editor/controller/stroke_tools.h"
#include "app/src/editor/controller/tool_settings.h"
#include "app/src/editor/controller/view_state.h"
#include "core/src/edit/layer_ops.h"
#include "core/src/model/document.h"

namespace quorvel {

class ColorEdits;
class CompositeCache;
class EditorColors;
class EditorCore;
class EditorLighting;
class FrameBoxEdits;
class FramePlayback;
class FrameTiming;
class FrameTransformEdits;
class IndexedColors;
class LayerDots;
class LayerGrab;
class LayerPicking;
class LayerProperties;
class LayerStructure;
class LayerTab;
class LayerTreeEdits;
class OnionLayers;
class PartLayers;
class PixelCounts;
class SelectionEdits;
class ShadeRamps;
class VariantEdits;

class EditorController final : public QObject {
  Q_OBJECT

 public:
  using Saver = EditorSaving::Saver;

  // Takes over the document and edits it in place. layer is the initially active leaf; without a saver
  // the controller is a demo whose status stays demo. A null clock uses the application's timers.
  EditorController(PixelDocumentPtr document, int layer, QString name, Saver saver = {},
                   std::shared_ptr<EditorClock> clock = nullptr);
  ~EditorController() override;

  // ---- The document and its companions.
  PixelDocument& document() const;
  const PixelDocumentPtr& documentPtr() const;
  const QString& name() const;
  bool hasSaver() const { return saving_->hasSaver(); }
  EditorHistory& history() { return undo_->history(); }
  const EditorHistory& history() const { return undo_->history(); }
  CompositeCache& composites();
  EditorPulse& pulse() { return pulse_; }

  // ---- View and tool state.
  int frame() const;
  int layer() const;
  EditorTool tool() const { return settings_.tool; }
  int brushSize() const { return settings_.brushSize; }
  Ink ink() const { return settings_.ink; }
  bool flag(EditorFlag f) const { return settings_.flag(f); }
  bool symmetryX() const { return flag(EditorFlag::symmetryX); }
  bool symmetryY() const { return flag(EditorFlag::symmetryY); }
  bool grid() const { return flag(EditorFlag::grid); }
  bool onion() const { return flag(EditorFlag::onion); }
  bool pixelPerfect() const { return flag(EditorFlag::pixelPerfect); }
  bool dither() const { return flag(EditorFlag::dither); }
  bool tiled() const { return flag(EditorFlag::tiled); }
  bool uiHidden() const { return flag(EditorFlag::uiHidden); }
  bool shapeFilled() const { return flag(EditorFlag::shapeFilled); }
  ColorTab colorTab() const { return settings_.colorTab; }
  int onionBefore() const { return settings_.onionBefore; }
  int onionAfter() const { return settings_.onionAfter; }
  double onionOpacity() const { return settings_.onionOpacity; }
  bool shadeReverse() const { return settings_.shadeReverse; }
  bool grabMode() const { return settings_.grabMode; }
  const SelectionPtr& selection() const;
  const std::optional<PixelPoint>& hover() const;
  const std::unordered_set<LayerNodePtr>& picked() const;
  const std::optional<QString>& notice() const;
  const std::optional<QString>& layerNote() const;
  bool layerWarn() const;
  const std::optional<QString>& motionNote() const;
  bool motionWarn() const;
  std::int64_t revision() const;
  const std::array<std::int64_t, PixelDocument::kMaxFrames>& frameRevisions() const;

  // ---- Small setters; each notifies unless it says otherwise.
  // Leaves grab mode; a different tool ends a running stroke first. The current tool again only leaves
  // grab mode, without notifying.
  void setTool(EditorTool tool);
  void toggle(EditorFlag flag);
  // Clamped to 1..3.
  void setBrushSize(int size);
  void setInk(Ink ink);
  void setColorTab(ColorTab tab);
  // Set by the canvas as a stroke starts (Shift held); not notified.
  void setShadeReverse(bool reverse) { settings_.shadeReverse = reverse; }
  // Nothing for an index outside the leaves.
  void selectLayer(int layer);
  // Nothing for the current frame or one outside the frames; else ends a running stroke.
  void selectFrame(int frame);
  // The frame delta places on, wrapping both ways.
  void stepFrame(int delta);
  // The canvas cell under the pointer, or none; a change pings the pulse only.
  void setHover(std::optional<PixelPoint> cell);
  void clearNotice();
  // Shows text as the pending notice: for failures that reach the editor screen from outside the
  // controller's own operations.
  void showNotice(const QString& text);

  // ---- Queries.
  std::int64_t pixelCount(int frame, int layer);
  std::vector<std::int64_t> layerPixelCounts();

  // ---- Strokes (stroke_tools.h).
  bool beginStroke(int x, int y, std::optional<EditorTool> override = std::nullopt,
                   std::optional<int> sizeOverride = std::nullopt) {
    return strokes_->beginStroke(x, y, override, sizeOverride);
  }
  void moveStroke(int x, int y) { strokes_->moveStroke(x, y); }
  void endStroke() { strokes_->endStroke(); }
  void cancelStroke() { strokes_->cancelStroke(); }
  void pickAt(int x, int y) { strokes_->pickAt(x, y); }
  bool isStroking() const { return strokes_->isStroking(); }
  std::optional<EditorTool> strokeTool() const { return strokes_->strokeTool(); }
  std::optional<int> sizeOverride() const { return strokes_->sizeOverride(); }
  std::optional<PixelPoint> strokeStart() const { return strokes_->strokeStart(); }
  std::optional<PixelPoint> strokeLast() const { return strokes_->strokeLast(); }
  std::optional<int> strokeLayer() const { return strokes_->strokeLayer(); }
  const StrokeWork& strokeWork() const { return strokes_->work(); }
  PaintOptions paintOptions(bool eraser = false) const { return strokes_->paintOptions(eraser); }

  // ---- Colours (editor_colors.h, color_edits.h).
  Color primary() const;
  Color secondary() const;
  const std::shared_ptr<const ShadeRamps>& shadeRamps() const;
  const std::optional<QString>& swatchNote() const;
  void setPrimary(Color color);
  void swapColors();
  void pickPaletteIndex(int index);
  void stepColor(int delta);
  Color paintColor() const;
  QString colorName(Color color) const;
  std::array<std::optional<Color>, Swatches::kMaxCustom> custom() const;
  std::vector<Color> rampOfPrimary() const;
  int usedPaletteColors();
  bool addPrimaryToPalette();
  int addCustomColor(Color color);
  int addCustomColors(const std::vector<Color>& colors);
  void removeCustomColor(int slot);
  bool replacePrimary(Color color);
  bool replaceOnImage(Color from, Color to, bool allFrames, bool wholeRamp);
  bool adjustColors(bool keepBlackWhite, AdjustScope scope, double hue, double saturation, double value);

  // ---- Layers: picking and rows (layer_picking.h), onion layers (onion_layers.h).
  LayerPtr activeLayer() const;
  LayerNodePtr activeNode();
  std::vector<LayerNodePtr> selectedNodes();
  bool isPicked(const LayerNodePtr& node) const;
  void selectNode(const LayerNodePtr& node, bool toggle = false);
  void clearPicked();
  void selectAdjacentLayer(int delta);
  std::vector<LayerRowInfo> layerRows() const;
  void toggleCollapsed(const LayerGroupPtr& group);
  const std::unordered_set<LayerPtr>& onionLayers() const;
  void toggleOnionLayer(const LayerPtr& layer);
  bool onionShows(const LayerPtr& layer) const;
  QString onionKey() const;
  PixelBufferPtr onionComposite(int frame);

  // ---- Layer tree edits (layer_tree_edits.h) and node properties (layer_properties.h).
  bool canAddLayer() const;
  QString nextLayerName(const QString& base = QStringLiteral("Lớp")) const;
  bool addLayer(const std::optional<QString>& name = std::nullopt);
  bool addGroup(const std::optional<QString>& name = std::nullopt);
  bool duplicateSelected();
  bool removeSelected();
  bool groupSelected();
  bool ungroupSelected();
  bool mergeDown();
  bool moveNodes(const std::vector<LayerNodePtr>& nodes, const LayerGroupPtr& group, int index);
  bool renameNode(const LayerNodePtr& node, const QString& text);
  bool setOpacity(const LayerNodePtr& node, double value);
  bool setBlend(const LayerNodePtr& node, LayerBlend blend);
  bool setLabel(const LayerNodePtr& node, LayerLabel label);
  bool toggleNodeLocked(const LayerNodePtr& node);
  bool toggleNodeVisible(const LayerNodePtr& node);
  bool toggleSolo(const LayerNodePtr& node);
  bool setLayerPivot(int x, int y);
  bool clearPivot();
  bool linkCel(int leaf, int sourceFrame, int targetFrame);
  bool unlinkCel(int frame, int leaf);

  // ---- Parts, grab and the layer tab (part_layers.h, layer_grab.h, layer_dots.h, layer_tab.h).
  bool extractPart(const std::optional<QString>& name = std::nullopt);
  PixelPoint partOffset() const;
  bool setPartOffset(int dx, int dy);
  bool nudgePart(int dx, int dy);
  std::vector<int> addPartLayers();
  const std::optional<PixelPoint>& partDragOrigin() const;
  void toggleGrab();
  GrabResult grabAt(int x, int y);
  std::optional<QString> ownerName(int x, int y) const;
  std::optional<Color> layerDot(int leaf);
  std::int64_t layerDotScans() const;
  bool transformLayer(LayerTransform transform);
  bool nudgeLayer(int dx, int dy);
  bool removeActive();
  bool mergeActiveDown();
  bool moveActive(int delta);
  void clearLayerNote();

  // ---- Indexed colour and variants (indexed_colors.h, variant_edits.h).
  void setColorMode(ColorMode mode);
  bool recolorIndex(int index, Color color);
  bool mergeIndex(int a, int b);
  bool applyPaletteByIndex(const PalettePtr& palette, const QString& label);
  std::int64_t lockToPalette(const Palette& palette);
  int addVariant(const ColorVariant& variant);
  bool updateVariant(int index, const ColorVariant& variant);
  bool removeVariant(int index);
  PixelDocumentPtr variantDocument(int index) const;
  PixelBufferPtr variantComposite(int index) const;

  // ---- Lighting and level ramps (editor_lighting.h).
  void setLight(const LightSettings::Changes& changes);
  void rotateLight(int steps);
  bool lightWholeFrame();
  std::optional<std::vector<Color>> levelRamp() const;
  bool primaryIsOutline() const;
  bool makeRampForPrimary(double contrast = 1.0, double hueShift = 18.0);

  // ---- History and saving (editor_undo.h, editor_saving.h).
  bool canUndo() const { return undo_->canUndo(); }
  bool canRedo() const { return undo_->canRedo(); }
  bool undo() { return undo_->undo(); }
  bool redo() { return undo_->redo(); }
  void setStepListener(EditorUndo::StepListener listener) { undo_->setStepListener(std::move(listener)); }
  SaveStatus saveStatus() const { return saving_->status(); }
  Future<void> save() { return saving_->save(); }
  Future<void> flush() { return saving_->flush(); }

  // ---- Selection, clipboard and frame transforms (selection_edits.h, frame_transform_edits.h).
  const std::optional<FloatingSelection>& clipboard() const;
  void selectAll();
  void invertSelection();
  void deselect();
  void selectRect(int x0, int y0, int x1, int y1, bool add = false);
  void selectMagic(int x, int y, bool add = false);
  void copySelection();
  bool cutSelection();
  bool paste();
  bool deleteSelection();
  bool nudge(int dx, int dy);
  bool transformFrame(FrameTransform transform);

  // ---- The floating selection (floating_edits.h).
  bool floatingActive() const { return floating_->active(); }
  double floatingAngle() const { return floating_->angleDegrees(); }
  const FloatingSelection* floating() const { return floating_->floating(); }
  const FloatingWork& floatingWork() const { return floating_->work(); }
  bool liftFloating() { return floating_->lift(); }
  bool floatMove(int dx, int dy) { return floating_->move(dx, dy); }
  bool floatRotate90() { return floating_->rotate90(); }
  bool floatRotateTo(double degrees) { return floating_->rotateTo(degrees); }
  bool floatFlipH() { return floating_->flipH(); }
  bool floatFlipV() { return floating_->flipV(); }
  bool floatScaleUp() { return floating_->scaleUp(); }
  bool floatScaleDown() { return floating_->scaleDown(); }
  bool floatFill() { return floating_->fill(); }
  bool floatOutline() { return floating_->outline(); }
  void dropFloating() { floating_->drop(); }
  void cancelFloating() { floating_->cancel(); }

  // ---- Frames and playback (frame_playback.h).
  bool canAddFrame() const;
  bool addFrame();
  bool duplicateFrame();
  bool removeFrame();
  bool isPlaying() const;
  void play();
  void stop();
  void togglePlay();

  // ---- Frame timing, tags, onion settings, boxes and restore (frame_timing.h, frame_box_edits.h).
  bool setFrameDuration(int frame, int ms);
  std::int64_t totalDurationMs() const;
  double averageFps() const;
  std::vector<TagRange> tagRanges() const;
  bool tagFrames(int first, int last, const std::optional<QString>& tag);
  bool setPlayback(PlaybackMode mode);
  void setOnion(std::optional<int> before = std::nullopt, std::optional<int> after = std::nullopt,
                std::optional<double> opacity = std::nullopt);
  bool moveFrame(int from, int to);
  bool addBox(int frame, BoxKind kind, const Box& box);
  bool removeBox(int frame, BoxKind kind, int index);
  bool removeBoxAt(int frame, int x, int y);
  bool setPivot(int frame, std::optional<PixelPoint> pivot);
  bool setAnchor(int frame, PixelPoint point);
  bool copyHurtToAllFrames(int frame);
  bool restoreDocument(const PixelDocument& source, const QString& label);

  // ---- Motion (motion_edits.h).
  int motionFps() const { return motion_->motionFps(); }
  const MotionTrack& trackOf(int leaf) const { return motion_->trackOf(leaf); }
  bool isMotionKey(int leaf, int frame) const { return motion_->isMotionKey(leaf, frame); }
  MotionOffset motionOffset(int leaf, int frame) const { return motion_->motionOffset(leaf, frame); }
  std::vector<FrameEventRef> frameEvents() const { return motion_->frameEvents(); }
  bool toggleMotionKey() { return motion_->toggleMotionKey(); }
  bool nudgeMotionKey(int dx, int dy) { return motion_->nudgeMotionKey(dx, dy); }
  bool toggleMotionLink() { return motion_->toggleMotionLink(); }
  bool setMotionEasing(Easing easing, bool all = false) { return motion_->setMotionEasing(easing, all); }
  bool setMotionFps(int fps) { return motion_->setMotionFps(fps); }
  bool setMotionFrameCount(int n) { return motion_->setMotionFrameCount(n); }
  bool applyMotionPreset(MotionPreset preset, int amplitude) { return motion_->applyMotionPreset(preset, amplitude); }
  bool addFrameEvent(EventKind kind) { return motion_->addFrameEvent(kind); }
  bool removeFrameEvent(int frame, int index) { return motion_->removeFrameEvent(frame, index); }

  // Silences the controller and its pulse for good, cancels its timers and drops every listener. A
  // running save is not awaited and changes nothing afterwards.
  void dispose();
  bool isDisposed() const;

 signals:
  void changed();

 private:
  friend class EditorPart;

  ToolSettings settings_;
  EditorPulse pulse_;
  // Built in this order; each part may use those before it while it is built.
  std::unique_ptr<EditorCore> core_;
  std::unique_ptr<EditorUndo> undo_;
  std::unique_ptr<EditorSaving> saving_;
  std::unique_ptr<EditorColors> colors_;
  std::unique_ptr<ColorEdits> colorEdits_;
  std::unique_ptr<StrokeTools> strokes_;
  std::unique_ptr<PixelCounts> pixelCounts_;
  std::unique_ptr<LayerPicking> picking_;
  std::unique_ptr<OnionLayers> onionLayers_;
  std::unique_ptr<LayerStructure> layerStructure_;
  std::unique_ptr<LayerTreeEdits> treeEdits_;
  std::unique_ptr<LayerProperties> layerProps_;
  std::unique_ptr<LayerTab> layerTab_;
  std::unique_ptr<PartLayers> partLayers_;
  std::unique_ptr<LayerGrab> layerGrab_;
  std::unique_ptr<LayerDots> layerDots_;
  std::unique_ptr<IndexedColors> indexed_;
  std::unique_ptr<VariantEdits> variants_;
  std::unique_ptr<EditorLighting> lighting_;
  std::unique_ptr<SelectionEdits> selectionEdits_;
  std::unique_ptr<FrameTransformEdits> frameTransforms_;
  std::unique_ptr<FloatingEdits> floating_;
  std::unique_ptr<FramePlayback> playback_;
  std::unique_ptr<FrameTiming> timing_;
  std::unique_ptr<FrameBoxEdits> boxes_;
  std::unique_ptr<MotionEdits> motion_;
};

}  // namespace quorvel
