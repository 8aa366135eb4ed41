/*
 * Maps a layer label to a fixed 0xAARRGGBB colour, opaque for every case but none.
 */
#include "core/src/model/layer_label_color.h"

namespace quorvel {

Color layerLabelColor(LayerLabel label) {
  switch (label) {
    case LayerLabel::none: return 0;
    case LayerLabel::red: return 0xFFE06C75u;
    case LayerLabel::orange: return 0xFFD19A66u;
    case LayerLabel::yellow: return 0xFFE5C07Bu;
    case LayerLabel::green: return 0xFF98C379u;
    case LayerLabel::blue: return 0xFF61AFEFu;
    case LayerLabel::purple: return 0xFFC678DDu;
    case LayerLabel::gray: return 0xFF5C6370u;
  }
  // Reached only by a value with no case above; it gets the same 0 as none.
  return 0;
}

}  // namespace quorvel
