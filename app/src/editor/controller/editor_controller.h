#pragma once
// The editing state of one open document: the document, the active tool and its settings, the colours,
// the current frame, layer and selection, the undo history, the save state and the messages for the
// user. Panels, the canvas and tool screens listen to changed (stroke moves and hover only ping the
// pulse, editor_pulse.h) and read the fields below.
//
// Two rules hold for every operation: no error of the document model reaches the caller (an operation
// that cannot be done returns false or does nothing and sets one notice), and every change to the
// document goes through the history, is announced, and marks the document for autosave.
//
// The controller is the front of parts by area (editor_part.h); each public operation is one call into
// the part that owns it, and each section below names the part headers that hold the contracts. This
// header declares only: the parts are forward-declared and the calls into them live in the .cpp files,
// so a change to a part rebuilds the part and its real users, not every file that includes the front.
// A caller that needs a part's full type (a value it returns, a signal to connect) includes that part's
// header itself.
//
// The operations below are the whole front: a new operation is not added here. It goes on the part of
// its area, and callers reach it through that area's accessor (the last section), for example
// editor.motion().addFrameEvent(kind); a new area is a new part with its own accessor. UI thread only.

#include <array>
#include <cstdint>
#include <functional>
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
#include "app/src/editor/controller/document_saver.h"
#include "core/src/edit/layer_ops.h"
#include "core/src/model/document.h"

namespace quorvel {

class ColorEdits;
class CompositeCache;
class EditorClock;
class EditorColors;
class EditorCore;
class EditorHistory;
class EditorLighting;
class EditorPulse;
class EditorSaving;
class EditorUndo;
class FloatingEdits;
class FloatingSelection;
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
class MotionEdits;
class OnionLayers;
class PaintOptions;
class PartLayers;
class PixelCounts;
class Selection;
class SelectionEdits;
class ShadeRamps;
class StrokeTools;
class VariantEdits;
struct FloatingWork;
struct FrameEventRef;
struct LayerRowInfo;
struct StrokeWork;
struct ToolSettings;
enum class Ink;
enum class MotionPreset;
enum class SaveStatus;

class EditorController final : public QObject {
  Q_OBJECT

 public:
  using Saver = DocumentSaver;

  // Takes over the document and edits it in place. layer is the initially active leaf; without a saver
  // the controller is a demo whose status stays demo. A null clock uses the application's timers.
  EditorController(PixelDocumentPtr document, int layer, QString name, Saver saver = {},
                   std::shared_ptr<EditorClock> clock = nullptr);
  ~EditorController() override;

  // ---- The document and its companions (editor_core.h; history: editor_history.h; pulse: editor_pulse.h).
  PixelDocument& document() const;
  const PixelDocumentPtr& documentPtr() const;
  const QString& name() const;
  bool hasSaver() const;
  EditorHistory& history();
  const EditorHistory& history() const;
  CompositeCache& composites();
  EditorPulse& pulse();

  // ---- View and tool state (tool_settings.h; the selection is a SelectionPtr, view_state.h).
  int frame() const;
  int layer() const;
  EditorTool tool() const;
  int brushSize() const;
  Ink ink() const;
  bool flag(EditorFlag f) const;
  bool symmetryX() const;
  bool symmetryY() const;
  bool grid() const;
  bool onion() const;
  bool pixelPerfect() const;
  bool tiled() const;
  bool uiHidden() const;
  ColorTab colorTab() const;
  int onionBefore() const;
  int onionAfter() const;
  double onionOpacity() const;
  bool shadeReverse() const;
  bool grabMode() const;
  const std::shared_ptr<const Selection>& selection() const;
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
  void setShadeReverse(bool reverse);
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

  // ---- Queries (pixel_counts.h).
  std::int64_t pixelCount(int frame, int layer);
  std::vector<std::int64_t> layerPixelCounts();

  // ---- Strokes (stroke_tools.h).
  bool beginStroke(int x, int y, std::optional<EditorTool> override = std::nullopt,
                   std::optional<int> sizeOverride = std::nullopt);
  void moveStroke(int x, int y);
  void endStroke();
  void cancelStroke();
  void pickAt(int x, int y);
  bool isStroking() const;
  std::optional<EditorTool> strokeTool() const;
  std::optional<int> sizeOverride() const;
  std::optional<PixelPoint> strokeStart() const;
  std::optional<PixelPoint> strokeLast() const;
  std::optional<int> strokeLayer() const;
  const StrokeWork& strokeWork() const;
  PaintOptions paintOptions(bool eraser = false) const;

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

  // ---- Layers: picking and rows (layer_picking.h, layer_row_info.h), onion layers (onion_layers.h).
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

  // ---- History and saving (editor_undo.h, editor_saving.h, save_status.h).
  bool canUndo() const;
  bool canRedo() const;
  bool undo();
  bool redo();
  // Told the label of every recorded step.
  void setStepListener(std::function<void(const QString& label)> listener);
  SaveStatus saveStatus() const;
  Future<void> save();
  Future<void> flush();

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
  bool floatingActive() const;
  double floatingAngle() const;
  const FloatingSelection* floating() const;
  const FloatingWork& floatingWork() const;
  bool liftFloating();
  bool floatMove(int dx, int dy);
  bool floatRotate90();
  bool floatRotateTo(double degrees);
  bool floatFlipH();
  bool floatFlipV();
  bool floatScaleUp();
  bool floatScaleDown();
  bool floatFill();
  bool floatOutline();
  void dropFloating();
  void cancelFloating();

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
  int motionFps() const;
  const MotionTrack& trackOf(int leaf) const;
  bool isMotionKey(int leaf, int frame) const;
  MotionOffset motionOffset(int leaf, int frame) const;
  std::vector<FrameEventRef> frameEvents() const;
  bool toggleMotionKey();
  bool nudgeMotionKey(int dx, int dy);
  bool toggleMotionLink();
  bool setMotionEasing(Easing easing, bool all = false);
  bool setMotionFps(int fps);
  bool setMotionFrameCount(int n);
  bool applyMotionPreset(MotionPreset preset, int amplitude);
  bool addFrameEvent(EventKind kind);
  bool removeFrameEvent(int frame, int index);

  // ---- Areas: the part that owns each area's operations, for operations the front above does not
  // carry. Include the part's header to call it.
  ColorEdits& colorEdits();                      // color_edits.h
  const ColorEdits& colorEdits() const;
  LayerTreeEdits& layerTree();                   // layer_tree_edits.h
  const LayerTreeEdits& layerTree() const;
  LayerProperties& layerProperties();            // layer_properties.h
  const LayerProperties& layerProperties() const;
  IndexedColors& indexedColors();                // indexed_colors.h
  const IndexedColors& indexedColors() const;
  VariantEdits& variants();                      // variant_edits.h
  const VariantEdits& variants() const;
  EditorLighting& lighting();                    // editor_lighting.h
  const EditorLighting& lighting() const;
  SelectionEdits& selectionEdits();              // selection_edits.h
  const SelectionEdits& selectionEdits() const;
  FloatingEdits& floatingEdits();                // floating_edits.h
  const FloatingEdits& floatingEdits() const;
  FrameTiming& timing();                         // frame_timing.h
  const FrameTiming& timing() const;
  FrameBoxEdits& boxes();                        // frame_box_edits.h
  const FrameBoxEdits& boxes() const;
  MotionEdits& motion();                         // motion_edits.h
  const MotionEdits& motion() const;

  // Silences the controller and its pulse for good, cancels its timers and drops every listener. A
  // running save is not awaited and changes nothing afterwards.
  void dispose();
  bool isDisposed() const;

 signals:
  void changed();

 private:
  friend class EditorPart;

  std::unique_ptr<ToolSettings> settings_;
  std::unique_ptr<EditorPulse> pulse_;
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
