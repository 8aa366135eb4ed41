#pragma once
// The text that says how a document's layers are seen: caches of flattened pictures compare it to know
// that no visibility, opacity, blend, solo or layer identity changed since they were made. Layers are
// told apart by serial numbers that are never reused, not by address. UI thread only.

#include <cstdint>
#include <map>
#include <memory>

#include <QString>

namespace quorvel {

class Layer;
class PixelDocument;

class LayerViewKeys {
 public:
  // A text that changes whenever the visibility, opacity, blend or solo state of a layer, the opacity,
  // blend, child count or visibility of a group, or the identity of the layers changes.
  QString of(const PixelDocument& document);

 private:
  std::uint64_t serialOf(const std::shared_ptr<Layer>& layer);

  // The weak key keeps the control block, so its address cannot be taken by another layer while the
  // entry exists.
  std::map<std::weak_ptr<Layer>, std::uint64_t, std::owner_less<>> serials_;
  std::uint64_t nextSerial_ = 1;
};

}  // namespace quorvel
