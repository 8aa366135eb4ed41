// The controller's front for the layer, part, indexed-colour and lighting areas: each call goes to the
// part that owns it.
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/editor_lighting.h"
#include "app/src/editor/controller/indexed_colors.h"
#include "app/src/editor/controller/layer_dots.h"
#include "app/src/editor/controller/layer_grab.h"
#include "app/src/editor/controller/layer_picking.h"
#include "app/src/editor/controller/layer_properties.h"
#include "app/src/editor/controller/layer_tab.h"
#include "app/src/editor/controller/layer_tree_edits.h"
#include "app/src/editor/controller/onion_layers.h"
#include "app/src/editor/controller/part_layers.h"
#include "app/src/editor/controller/variant_edits.h"

namespace quorvel {

LayerPtr EditorController::activeLayer() const { return picking_->activeLayer(); }
// Not const, unlike activeLayer, so code holding a const controller can ask for the active leaf
// but not for the active node or the selected nodes.
LayerNodePtr EditorController::activeNode() { return picking_->activeNode(); }
std::vector<LayerNodePtr> EditorController::selectedNodes() { return picking_->selectedNodes(); }
bool EditorController::isPicked(const LayerNodePtr& node) const { return picking_->isPicked(node); }
void EditorController::selectNode(const LayerNodePtr& node, bool toggle) { picking_->selectNode(node, toggle); }
void EditorController::clearPicked() { picking_->clearPicked(); }
// The delta is signed and is not limited here, so a step past either end of the list reaches the
// part.
void EditorController::selectAdjacentLayer(int delta) { picking_->selectAdjacentLayer(delta); }
std::vector<LayerRowInfo> EditorController::layerRows() const { return picking_->layerRows(); }
void EditorController::toggleCollapsed(const LayerGroupPtr& group) { picking_->toggleCollapsed(group); }
// This is the live set, not a copy. Do not call toggleOnionLayer while iterating over it, because
// inserting or erasing can invalidate the iterator; gather the layers first.
const std::unordered_set<LayerPtr>& EditorController::onionLayers() const { return onionLayers_->layers(); }
void EditorController::toggleOnionLayer(const LayerPtr& layer) { onionLayers_->toggleOnionLayer(layer); }
bool EditorController::onionShows(const LayerPtr& layer) const { return onionLayers_->onionShows(layer); }
QString EditorController::onionKey() const { return onionLayers_->onionKey(); }
PixelBufferPtr EditorController::onionComposite(int frame) { return onionLayers_->onionComposite(frame); }

bool EditorController::canAddLayer() const { return treeEdits_->canAddLayer(); }
// A const query that adds nothing: the name is not reserved by asking for it, and addLayer must
// still be given it.
QString EditorController::nextLayerName(const QString& base) const { return treeEdits_->nextLayerName(base); }
bool EditorController::addLayer(const std::optional<QString>& name) { return treeEdits_->addLayer(name); }
bool EditorController::addGroup(const std::optional<QString>& name) { return treeEdits_->addGroup(name); }
bool EditorController::duplicateSelected() { return treeEdits_->duplicateSelected(); }
// Works on the selected nodes through the tree edits. removeActive further down is a separate path
// through the layer tab, and mergeDown and mergeActiveDown are split the same way, so a change to
// one does not reach the other.
bool EditorController::removeSelected() { return treeEdits_->removeSelected(); }
bool EditorController::groupSelected() { return treeEdits_->groupSelected(); }
bool EditorController::ungroupSelected() { return treeEdits_->ungroupSelected(); }
bool EditorController::mergeDown() { return treeEdits_->mergeDown(); }
// The nodes arrive by const reference and the tree changes during the move. The vector from
// selectedNodes is the caller's own, so it can be passed here directly.
bool EditorController::moveNodes(const std::vector<LayerNodePtr>& nodes, const LayerGroupPtr& group, int index) {
  return treeEdits_->moveNodes(nodes, group, index);
}
bool EditorController::renameNode(const LayerNodePtr& node, const QString& text) {
  return layerProps_->renameNode(node, text);
}
// The value is not clamped here; whatever range applies is left to the part.
bool EditorController::setOpacity(const LayerNodePtr& node, double value) { return layerProps_->setOpacity(node, value); }
bool EditorController::setBlend(const LayerNodePtr& node, LayerBlend blend) { return layerProps_->setBlend(node, blend); }
bool EditorController::setLabel(const LayerNodePtr& node, LayerLabel label) { return layerProps_->setLabel(node, label); }
bool EditorController::toggleNodeLocked(const LayerNodePtr& node) { return layerProps_->toggleNodeLocked(node); }
bool EditorController::toggleNodeVisible(const LayerNodePtr& node) { return layerProps_->toggleNodeVisible(node); }
bool EditorController::toggleSolo(const LayerNodePtr& node) { return layerProps_->toggleSolo(node); }
// This pivot goes through the layer properties and takes no frame. The pivot set by setPivot is
// given per frame and belongs to the frame boxes.
bool EditorController::setLayerPivot(int x, int y) { return layerProps_->setLayerPivot(x, y); }
bool EditorController::clearPivot() { return layerProps_->clearPivot(); }
// The leaf comes first here but last in unlinkCel, and the compiler cannot catch a swap of ints.
// For leaf 2 the calls are linkCel(2, 0, 5) and unlinkCel(5, 2). Once frames share a cel buffer,
// EditorCore::hasLinks makes a pixel change in one of them count as a change in all frames.
bool EditorController::linkCel(int leaf, int sourceFrame, int targetFrame) {
  return layerProps_->linkCel(leaf, sourceFrame, targetFrame);
}
bool EditorController::unlinkCel(int frame, int leaf) { return layerProps_->unlinkCel(frame, leaf); }

bool EditorController::extractPart(const std::optional<QString>& name) { return partLayers_->extractPart(name); }
PixelPoint EditorController::partOffset() const { return partLayers_->partOffset(); }
bool EditorController::setPartOffset(int dx, int dy) { return partLayers_->setPartOffset(dx, dy); }
bool EditorController::nudgePart(int dx, int dy) { return partLayers_->nudgePart(dx, dy); }
std::vector<int> EditorController::addPartLayers() { return partLayers_->addPartLayers(); }
// Returned by reference and possibly empty, so test it at the time of use; copy the point if it
// must survive a later call.
const std::optional<PixelPoint>& EditorController::partDragOrigin() const { return partLayers_->partDragOrigin(); }
void EditorController::toggleGrab() { layerGrab_->toggleGrab(); }
GrabResult EditorController::grabAt(int x, int y) { return layerGrab_->grabAt(x, y); }
std::optional<QString> EditorController::ownerName(int x, int y) const { return layerGrab_->ownerName(x, y); }
// Not const, so a caller with a const controller can read layerDotScans and ownerName but cannot
// ask for a dot.
std::optional<Color> EditorController::layerDot(int leaf) { return layerDots_->layerDot(leaf); }
std::int64_t EditorController::layerDotScans() const { return layerDots_->scans(); }
bool EditorController::transformLayer(LayerTransform transform) { return layerTab_->transformLayer(transform); }
bool EditorController::nudgeLayer(int dx, int dy) { return layerTab_->nudgeLayer(dx, dy); }
bool EditorController::removeActive() { return layerTab_->removeActive(); }
bool EditorController::mergeActiveDown() { return layerTab_->mergeActiveDown(); }
bool EditorController::moveActive(int delta) { return layerTab_->moveActive(delta); }
// The layer note is separate from the notice that EditorCore::setNotice sets. Lighting a whole
// frame also reports through the layer note.
void EditorController::clearLayerNote() { layerTab_->clearLayerNote(); }

void EditorController::setColorMode(ColorMode mode) { indexed_->setColorMode(mode); }
bool EditorController::recolorIndex(int index, Color color) { return indexed_->recolorIndex(index, color); }
bool EditorController::mergeIndex(int a, int b) { return indexed_->mergeIndex(a, b); }
bool EditorController::applyPaletteByIndex(const PalettePtr& palette, const QString& label) {
  return indexed_->applyPaletteByIndex(palette, label);
}
// Answers with a 64-bit number where the neighbouring calls answer with a bool, so keep the full
// type. The palette is borrowed by reference here, while applyPaletteByIndex takes a shared
// pointer.
std::int64_t EditorController::lockToPalette(const Palette& palette) { return indexed_->lockToPalette(palette); }
int EditorController::addVariant(const ColorVariant& variant) { return variants_->addVariant(variant); }
bool EditorController::updateVariant(int index, const ColorVariant& variant) {
  return variants_->updateVariant(index, variant);
}
bool EditorController::removeVariant(int index) { return variants_->removeVariant(index); }
PixelDocumentPtr EditorController::variantDocument(int index) const { return variants_->variantDocument(index); }
PixelBufferPtr EditorController::variantComposite(int index) const { return variants_->variantComposite(index); }

// When the merged settings equal the present ones, nothing is marked for saving and no
// notification goes out.
void EditorController::setLight(const LightSettings::Changes& changes) { lighting_->setLight(changes); }
void EditorController::rotateLight(int steps) { lighting_->rotateLight(steps); }
// False covers three cases: the layer is locked, the selection does not fit the cel's buffer, or
// no pixel changed. A message is set in each, so the caller need not add one.
bool EditorController::lightWholeFrame() { return lighting_->lightWholeFrame(); }
// Empty for a transparent primary colour, for one that the shade ramps share, and for one that no
// ramp holds.
std::optional<std::vector<Color>> EditorController::levelRamp() const { return lighting_->levelRamp(); }
bool EditorController::primaryIsOutline() const { return lighting_->primaryIsOutline(); }
// With fewer than six free custom swatches this answers false before it touches a running stroke
// or a floating selection, and leaves a swatch note with the number still free.
bool EditorController::makeRampForPrimary(double contrast, double hueShift) {
  return lighting_->makeRampForPrimary(contrast, hueShift);
}

}  // namespace quorvel
