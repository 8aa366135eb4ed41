/*
 * Guards the actions of the layer tab: what is refused here goes to the layer note with a warning
 * before the engine is called. transformLayer and nudgeLayer then call LayerOps with the history
 * themselves and report through pixelsChanged. Remove, merge and move are passed on to
 * LayerTreeEdits, whose own checks speak through the notice. Those three clear the note first, so
 * an earlier hint does not linger beside the new outcome.
 */
#include "app/src/editor/controller/layer_tab.h"

#include "app/src/editor/controller/editor_colors.h"
#include "app/src/editor/controller/editor_core.h"
#include "app/src/editor/controller/editor_undo.h"
#include "app/src/editor/controller/layer_picking.h"
#include "app/src/editor/controller/layer_tree_edits.h"

namespace quorvel {
namespace {

const QString kCannotPaint = QStringLiteral("Lớp đang khoá: không vẽ được.");

}  // namespace

QString quotedLayerName(const std::string& name) {
  return QLatin1Char('"') + QString::fromStdString(name) + QLatin1Char('"');
}

void LayerTab::putLayerNote(EditorCore& c, const QString& text, bool warn) {
  c.layerNote = text;
  c.layerWarn = warn;
}

void LayerTab::showLayerNote(const QString& text, bool warn) {
  putLayerNote(core(), text, warn);
  core().changed();
}

void LayerTab::clearLayerNote() {
  EditorCore& c = core();
  if (!c.layerNote) return;
  c.layerNote.reset();
  c.layerWarn = false;
  c.changed();
}

bool LayerTab::transformLayer(LayerTransform transform) {
  EditorCore& c = core();
  if (c.document->isLayerLocked(c.layer)) {
    showLayerNote(kCannotPaint, true);
    return false;
  }
  c.mutate();
  // Only outline needs a colour; the other transforms get an empty optional.
  const std::optional<Color> color =
      transform == LayerTransform::outline ? std::optional<Color>(colors().paintColor()) : std::nullopt;
  const bool changed = LayerOps::transform(*c.document, undoPart().history(), c.layer, transform, color, {c.frame});
  if (!changed) {
    c.forgetView();
    return false;
  }
  c.pixelsChanged(c.frame);
  return true;
}

bool LayerTab::nudgeLayer(int dx, int dy) {
  EditorCore& c = core();
  if (c.document->isLayerLocked(c.layer)) {
    showLayerNote(QStringLiteral("Lớp đang bị khoá."), true);
    return false;
  }
  c.mutate();
  if (!LayerOps::nudge(*c.document, undoPart().history(), c.frame, c.layer, dx, dy)) {
    c.forgetView();
    return false;
  }
  c.layerNote.reset();
  c.layerWarn = false;
  c.pixelsChanged();
  return true;
}

bool LayerTab::removeActive() {
  // Covers only a document down to its last layer. A selection that takes in all of several layers
  // is refused later, by removeSelected.
  if (core().document->layerCount() <= 1) {
    showLayerNote(QStringLiteral("Cần giữ ít nhất một lớp."), true);
    return false;
  }
  clearLayerNote();
  return treeEdits().removeSelected();
}

bool LayerTab::mergeActiveDown() {
  const LayerNodePtr active = picking().activeNode();
  // Index 0 is the bottom leaf. A group is let through even at the bottom, because mergeDown
  // merges its content and needs no layer below it.
  if (active->isLayer() && core().document->indexOfLayer(active) == 0) {
    showLayerNote(QStringLiteral("Lớp dưới cùng không có lớp nào để gộp xuống."), true);
    return false;
  }
  clearLayerNote();
  return treeEdits().mergeDown();
}

bool LayerTab::moveActive(int delta) {
  const PixelDocument& doc = *core().document;
  const LayerNodePtr active = picking().activeNode();
  const LayerGroupPtr parent = doc.parentOf(active);
  const int position = PixelDocument::indexIn(*parent, active.get());
  // Counted among the siblings in one parent, so a move here does not leave the group, and added
  // in 64 bits against overflow. With 3 siblings, position 2 and delta 1 give 3, which is refused.
  const std::int64_t target = std::int64_t{position} + delta;
  if (target < 0 || target >= static_cast<std::int64_t>(parent->children.size())) {
    showLayerNote(delta < 1 ? QStringLiteral("Lớp đã ở dưới cùng.") : QStringLiteral("Lớp đã ở trên cùng."), true);
    return false;
  }
  clearLayerNote();
  // moveNodes counts the index before the node is taken out, so a move up lands one further.
  const int index = static_cast<int>(delta > 0 ? target + 1 : target);
  // With siblings A, B, C, moving A up by 1 gives target 1 and index 2. moveNodes takes off one
  // for A's old place, and the order becomes B, A, C.
  return treeEdits().moveNodes({active}, parent, index);
}

}  // namespace quorvel
