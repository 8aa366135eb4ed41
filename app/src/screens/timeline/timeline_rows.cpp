/*
 * Turns the controller's layer tree into plain row values for the grid. For each visible row it
 * builds one cel per frame, through groupCel for a group and layerCel for a layer. The rows keep
 * the order of layerRows, so a row's index here also fits a list taken from the same tree.
 */
#include "app/src/screens/timeline/timeline_rows.h"

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/layer_row_info.h"
#include "core/src/model/document.h"

namespace quorvel {

namespace {

// frame and leaf must be valid indices of the document.
TimelineCel layerCel(EditorController& editor, int frame, int leaf, const QString& name) {
  const PixelDocument& document = editor.document();
  const int frames = document.frameCount();
  const PixelBufferPtr& buffer = document.buffer(frame, leaf);
  const CelPtr& cel = document.cel(frame, leaf);
  TimelineCel out;
  out.filled = editor.pixelCount(frame, leaf) > 0;
  // Compares the buffer pointers, not the pixels: two equal drawings in separate buffers are not
  // linked. The frame check keeps the first frame from looking before the start, as the next line
  // does for the last.
  out.linkedPrevious = frame > 0 && document.buffer(frame - 1, leaf) == buffer;
  out.linkedNext = frame + 1 < frames && document.buffer(frame + 1, leaf) == buffer;
  out.hasOffset = cel->dx() != 0 || cel->dy() != 0;
  out.label = name + QStringLiteral(", khung ") + QString::number(frame + 1);
  if (document.isLinked(frame, leaf)) out.label += QStringLiteral(", liên kết");
  if (out.hasOffset) out.label += QStringLiteral(", có offset");
  return out;
}

TimelineCel groupCel(EditorController& editor, int frame, const std::vector<int>& leaves, const QString& name) {
  TimelineCel out;
  // One leaf with pixels settles it, so the search stops there. An empty group stays unfilled, and
  // group cels never carry link or offset marks.
  for (const int leaf : leaves) {
    if (editor.pixelCount(frame, leaf) > 0) {
      out.filled = true;
      break;
    }
  }
  out.label = name + QStringLiteral(", khung ") + QString::number(frame + 1);
  return out;
}

}  // namespace

std::vector<TimelineRow> TimelineRows::of(EditorController& editor) {
  const PixelDocument& document = editor.document();
  const int frames = document.frameCount();
  const bool anyOnion = !editor.onionLayers().empty();
  std::vector<TimelineRow> out;
  for (const LayerRowInfo& info : editor.layerRows()) {
    TimelineRow row;
    row.name = QString::fromStdString(info.node->name);
    row.depth = info.depth;
    row.isGroup = info.node->isGroup();
    row.picked = editor.isPicked(info.node);
    row.visible = info.node->visible;
    if (row.isGroup) {
      const auto group = std::static_pointer_cast<LayerGroup>(info.node);
      row.collapsed = group->collapsed;
      // Leaf indices do not depend on the frame, so they are looked up once per group and reused
      // for every cel.
      std::vector<int> leaves;
      for (const LayerPtr& leaf : group->leafList()) leaves.push_back(document.indexOfLayer(leaf));
      for (int f = 0; f < frames; ++f) row.cels.push_back(groupCel(editor, f, leaves, row.name));
    } else {
      const auto layer = std::static_pointer_cast<Layer>(info.node);
      row.leaf = document.indexOfLayer(layer);
      row.onionChosen = anyOnion && editor.onionLayers().contains(layer);
      row.onionLit = editor.onionShows(layer);
      for (int f = 0; f < frames; ++f) row.cels.push_back(layerCel(editor, f, row.leaf, row.name));
    }
    out.push_back(std::move(row));
  }
  return out;
}

}  // namespace quorvel
