/*
 * Handles body parts that sit on layers of their own: cutting them out, adding the standard ones
 * and moving them by cel offset. Recorded changes go through layerStructure().run, whose edit
 * returns the new node, or null when it only moves a cel. A drag works outside the history:
 * beginDrag stores the cel and its origin, dragTo writes offsets straight to the document, and
 * endDrag or cancelDrag closes it. origin_ holds a value only while a drag runs, and the other
 * drag calls do nothing without it.
 */
#include "app/src/editor/controller/part_layers.h"

#include <algorithm>
#include <unordered_set>

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/editor_core.h"
#include "app/src/editor/controller/editor_pulse.h"
#include "app/src/editor/controller/layer_picking.h"
#include "app/src/editor/controller/layer_structure.h"
#include "app/src/editor/controller/layer_tab.h"
#include "app/src/editor/controller/layer_tree_edits.h"
#include "core/src/edit/merge.h"

namespace quorvel {

const std::vector<QString>& PartLayers::partNames() {
  static const std::vector<QString> names{QStringLiteral("Tay trước"), QStringLiteral("Tay sau"),
                                          QStringLiteral("Chân trước"), QStringLiteral("Chân sau"),
                                          QStringLiteral("Vũ khí"),    QStringLiteral("Phụ kiện")};
  return names;
}

bool PartLayers::extractPart(const std::optional<QString>& name) {
  EditorCore& c = core();
  if (!c.selection || c.selection->isEmpty()) {
    c.setNotice(QStringLiteral("Chọn vùng bộ phận trước (M hoặc W)"));
    return false;
  }
  if (!treeEdits().canAddLayer()) {
    c.setNotice(QStringLiteral("Tối đa 256 lớp"));
    return false;
  }
  const std::string layerName = name.value_or(treeEdits().nextLayerName(QStringLiteral("Bộ phận"))).toStdString();
  // Held here because the step's last callback resets c.selection, while the edit still works from
  // this one.
  const SelectionPtr selection = c.selection;
  const int leaf = c.layer;
  return layerStructure().run(
      QStringLiteral("Cắt bộ phận ra lớp"),
      [&]() -> LayerNodePtr {
        const int added = extractSelection(*c.document, leaf, *selection, layerName);
        // extractSelection answers a leaf index, which is turned into the node that run needs to
        // make the new layer active.
        return c.document->layers()[static_cast<std::size_t>(added)];
      },
      [&] { c.selection.reset(); });
}

PixelPoint PartLayers::partOffset() const {
  const EditorCore& c = core();
  const CelPtr& cel = c.document->cel(c.frame, c.layer);
  return PixelPoint{cel->dx(), cel->dy()};
}

bool PartLayers::setPartOffset(int dx, int dy) {
  EditorCore& c = core();
  // Without this test, setting the same offset would start a step that moves nothing.
  if (partOffset() == PixelPoint{dx, dy}) return false;
  const int frame = c.frame;
  const int leaf = c.layer;
  return layerStructure().run(QStringLiteral("Di chuyển bộ phận"), [&]() -> LayerNodePtr {
    c.document->setCelOffset(frame, leaf, dx, dy);
    return nullptr;
  });
}

// Takes 64-bit values so that a sum of two ints cannot overflow before the clamp. On a canvas 32
// wide, 30 + 5 gives 35 and is held at 32.
PixelPoint PartLayers::clampedOffset(std::int64_t dx, std::int64_t dy) const {
  const PixelDocument& doc = *core().document;
  return PixelPoint{static_cast<int>(std::clamp<std::int64_t>(dx, -doc.width, doc.width)),
                    static_cast<int>(std::clamp<std::int64_t>(dy, -doc.height, doc.height))};
}

bool PartLayers::nudgePart(int dx, int dy) {
  if (!core().checkLayer()) return false;
  const PixelPoint now = partOffset();
  // At the edge the clamped result equals the present offset, so setPartOffset answers false and
  // no step is made.
  const PixelPoint next = clampedOffset(std::int64_t{now.x} + dx, std::int64_t{now.y} + dy);
  return setPartOffset(next.x, next.y);
}

std::vector<int> PartLayers::addPartLayers() {
  EditorCore& c = core();
  PixelDocument& doc = *c.document;
  std::unordered_set<std::string> leafNames;
  for (const LayerPtr& leaf : doc.layers()) leafNames.insert(leaf->name);
  std::vector<std::string> missing;
  // With room for two layers and all six names missing, only the first two in partNames order are
  // taken.
  const std::size_t room = static_cast<std::size_t>(PixelDocument::kMaxLayers - doc.layerCount());
  for (const QString& name : partNames()) {
    if (missing.size() >= room) break;
    if (leafNames.count(name.toStdString()) == 0) missing.push_back(name.toStdString());
  }
  // Empty for two reasons, told apart by canAddLayer: every name exists already, or the document
  // is full.
  if (missing.empty()) {
    if (treeEdits().canAddLayer()) {
      layerTab().showLayerNote(QStringLiteral("Các lớp bộ phận đã có sẵn."), false);
    } else {
      layerTab().showLayerNote(QStringLiteral("Tối đa 256 lớp."), true);
    }
    return {};
  }
  const LayerPtr active = picking().activeLayer();
  std::vector<LayerPtr> added;
  const QString note = QStringLiteral("Đã thêm ") + QString::number(missing.size()) +
                       QStringLiteral(" lớp bộ phận. Chọn một lớp rồi bật \"Gắp vùng vào lớp\" và chạm vào phần cần tách.");
  const bool recorded = layerStructure().run(
      QStringLiteral("Thêm lớp bộ phận"),
      [&]() -> LayerNodePtr {
        const LayerGroupPtr parent = doc.parentOf(active);
        // A position among the parent's children, not a leaf index. With the active layer at 3 the
        // new ones go to 4, 5, 6 and so on, which keeps the order of partNames from the bottom up.
        const int at = PixelDocument::indexIn(*parent, active.get()) + 1;
        for (std::size_t k = 0; k < missing.size(); ++k) {
          added.push_back(doc.addLayerTo(parent, missing[k], at + static_cast<int>(k)));
        }
        return added.back();
      },
      [&] { LayerTab::putLayerNote(c, note, false); });
  if (!recorded) return {};
  std::vector<int> indices;
  // Looked up only after the whole step, since each insertion may shift leaf indices.
  for (const LayerPtr& layer : added) indices.push_back(doc.indexOfLayer(layer));
  return indices;
}

void PartLayers::beginDrag(int frame, int layer) {
  frame_ = frame;
  layer_ = layer;
  const CelPtr& cel = core().document->cel(frame, layer);
  origin_ = PixelPoint{cel->dx(), cel->dy()};
}

void PartLayers::dragTo(int dx, int dy) {
  if (!origin_) return;
  EditorCore& c = core();
  const PixelPoint next = clampedOffset(dx, dy);
  const CelPtr& cel = c.document->cel(frame_, layer_);
  // Pointer moves that end at the same clamped offset cause no redraw.
  if (cel->dx() == next.x && cel->dy() == next.y) return;
  c.document->setCelOffset(frame_, layer_, next.x, next.y);
  // The cached composite still shows the old offset, and this path has no structure step to
  // refresh it.
  c.composites.invalidate(frame_);
  c.revision += 1;
  c.bumpFrameRevision(frame_);
  if (!c.disposed) pulse().ping();
}

void PartLayers::endDrag() {
  if (!origin_) return;
  EditorCore& c = core();
  const PixelPoint origin = *origin_;
  // Cleared before any notification, so that listeners asking partDragOrigin find no drag running.
  origin_.reset();
  const CelPtr cel = c.document->cel(frame_, layer_);
  const PixelPoint last{cel->dx(), cel->dy()};
  if (last == origin) {
    c.changed();
    return;
  }
  // The live offset goes back first so that the step records the whole drag, from where it began.
  c.document->setCelOffset(frame_, layer_, origin.x, origin.y);
  const int frame = frame_;
  const int leaf = layer_;
  // A drag from (0, 0) to (5, -3) is back at (0, 0) here, and the step sets (5, -3), so one undo
  // returns to the start.
  const bool recorded = layerStructure().run(QStringLiteral("Di chuyển bộ phận"), [&]() -> LayerNodePtr {
    c.document->setCelOffset(frame, leaf, last.x, last.y);
    return nullptr;
  });
  // The cel is then back at its origin, but the cached composite may still show the last live
  // offset.
  if (!recorded) c.composites.invalidate(frame);
}

void PartLayers::cancelDrag() {
  if (!origin_) return;
  EditorCore& c = core();
  const PixelPoint origin = *origin_;
  origin_.reset();
  // Nothing was recorded during the drag, so putting the origin back is enough and no undo step is
  // needed.
  c.document->setCelOffset(frame_, layer_, origin.x, origin.y);
  c.composites.invalidate(frame_);
  c.revision += 1;
  c.bumpFrameRevision(frame_);
  c.changed();
}

}  // namespace quorvel
