/*
 * Builds one text per document: a part for each layer, then a part for each group, joined by bars
 * in the document's order, so a reorder of layers alters it too. A layer's part ends in its serial
 * from a table kept in the object, so texts can only be compared when the same LayerViewKeys made
 * them.
 */
#include "app/src/editor/canvas/layer_view_keys.h"

#include <QStringList>

#include "core/src/model/document.h"
#include "core/src/model/layers.h"

namespace quorvel {

namespace {

// Entries of layers gone are dropped once the table reaches this size.
constexpr std::size_t kPruneSerialsAt = 1024;

}  // namespace

QString LayerViewKeys::of(const PixelDocument& document) {
  QStringList parts;
  const auto& layers = document.layers();
  parts.reserve(static_cast<qsizetype>(layers.size()));
  for (std::size_t leaf = 0; leaf < layers.size(); ++leaf) {
    const Layer& layer = *layers[leaf];
    parts.push_back((document.isLayerVisible(static_cast<int>(leaf)) ? QStringLiteral("true") : QStringLiteral("false")) +
                    QString::number(layer.opacity) + QString::number(static_cast<int>(layer.blend)) +
                    (layer.solo ? QStringLiteral("s") : QString()) + QString::number(serialOf(layers[leaf])));
  }
  for (const LayerGroupPtr& group : document.groups()) {
    parts.push_back(QString::number(group->opacity) + QString::number(static_cast<int>(group->blend)) +
                    QString::number(group->children.size()) +
                    (group->visible ? QStringLiteral("true") : QStringLiteral("false")));
  }
  return parts.join(QLatin1Char('|'));
}

std::uint64_t LayerViewKeys::serialOf(const std::shared_ptr<Layer>& layer) {
  if (serials_.size() >= kPruneSerialsAt) {
    // The layer being looked up is held by the caller, so its own entry cannot be among the
    // expired ones.
    std::erase_if(serials_, [](const auto& entry) { return entry.first.expired(); });
  }
  // A known layer keeps its number and nextSerial_ stands still: layers A, B, A give 1, 2, 1.
  auto [it, added] = serials_.try_emplace(layer, nextSerial_);
  if (added) nextSerial_ += 1;
  return it->second;
}

}  // namespace quorvel
