#pragma once
// The nine sample sprite sources the atlas packer works on (29 frames in all): five 16 x 16 sprites drawn
// from the shared sample rows, a 128 x 128 forest tileset, a 64 x 64 portrait, a 16 x 16 UI frame and a
// 96 x 56 font sheet, each generated once and shared read-only (workers may read them).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/src/game/atlas/atlas_layout.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

// One sample source. Its frames never change after they are made.
struct AtlasSource {
  std::string id;    // the source's key, also the key of its switch
  std::string name;  // display name and base of its frame names
  int width = 0;     // nominal frame size shown in the caption
  int height = 0;
  Color color = 0;   // marker colour of its list bar and page outlines
  std::vector<std::shared_ptr<const PixelBuffer>> frames;
  bool trimmable = true;
};

// An area of a frame in pixels.
struct TrimBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const TrimBox&, const TrimBox&) = default;
};

class AtlasSamples {
 public:
  AtlasSamples() = delete;

  // The nine sources in list order: knight, slime, coin, potion, heart, tiles, portrait, ui, font.
  static const std::vector<AtlasSource>& all();
  // The packer's frames of a source: named after the source alone when it has one frame, else
  // "<name>_<index from 0>".
  static std::vector<AtlasFrame> framesOf(const AtlasSource& source);
  // The union of the opaque bounding boxes of every frame; none when no frame has an opaque pixel.
  static std::optional<TrimBox> trimOf(const AtlasSource& source);
};

}  // namespace quorvel
