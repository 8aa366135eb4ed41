/*
 * Holds a character as a table of coloured rectangles, pivots and offsets, and paints that table
 * into a new layered document. spec builds the table in stacking order and document walks it: a
 * part is drawn once in frame 0, the other frames are linked to that cel, and each frame then gets
 * its offset. The movement comes from the offsets alone, so no pixels are repainted for later
 * frames.
 */
#include "app/src/data/samples/parts_template.h"

#include "core/src/model/document.h"
#include "core/src/model/layers.h"
#include "core/src/model/palette.h"
#include "core/src/model/rgba.h"

namespace quorvel {

const std::vector<PartsTemplate::Group>& PartsTemplate::spec() {
  static const std::vector<Group> table = [] {
    const Color skin = Rgba::parseHex("#ffcd75");
    const Color eye = Rgba::parseHex("#1a1c2c");
    const Color hair = Rgba::parseHex("#5d275d");
    const Color tunic = Rgba::parseHex("#3b5dc9");
    const Color tunicDark = Rgba::parseHex("#29366f");
    const Color belt = Rgba::parseHex("#ef7d57");
    const Color legs = Rgba::parseHex("#333c57");
    const Color legsFar = Rgba::parseHex("#1a1c2c");
    const Color blade = Rgba::parseHex("#94b0c2");
    const Color hilt = Rgba::parseHex("#b13e53");
    // Arms, torso, head and hair bob together (up one pixel in frames 1 and 3) and the arms swing over
    // that bob; the legs carry their own offsets, a lifted leg rising by one pixel.
    constexpr int bob[kFrames] = {0, -1, 0, -1};
    // Takes the sideways swing for frames 1 and 3; frames 0 and 2 have none. swung(2, -2) gives
    // (0, 0), (2, -1), (0, 0), (-2, -1).
    const auto swung = [&](int swing1, int swing3) {
      return std::vector<Offset>{{0, bob[0]}, {swing1, bob[1]}, {0, bob[2]}, {swing3, bob[3]}};
    };
    const auto part = [](std::string name, int px, int py, std::vector<Rect> rects, std::vector<Offset> offsets) {
      Part p{std::move(name), px, py, std::move(rects), {}};
      // Reads kFrames entries without a check, so each offset list passed to part must hold at
      // least that many.
      for (int f = 0; f < kFrames; ++f) p.offsets[f] = offsets[std::size_t(f)];
      return p;
    };
    // The forearms swing twice as far as the upper arms, and the weapon has the same swing as the
    // right forearm so that it stays in the hand.
    return std::vector<Group>{
        {"Tay trái",
         {part("Cánh tay trái", 12, 12, {{11, 12, 2, 5, tunicDark}}, swung(1, -1)),
          part("Cẳng tay trái", 12, 17, {{11, 17, 2, 4, skin}}, swung(2, -2))}},
        {"Chân",
         {part("Chân trái", 14, 21, {{13, 21, 3, 8, legsFar}, {12, 29, 4, 1, legsFar}}, {{0, 0}, {1, -1}, {0, 0}, {-1, 0}}),
          part("Chân phải", 17, 21, {{16, 21, 3, 8, legs}, {16, 29, 4, 1, legs}}, {{0, 0}, {-1, 0}, {0, 0}, {1, -1}})}},
        {"Thân",
         {part("Thân", 16, 20, {{13, 12, 6, 9, tunic}, {13, 19, 6, 1, belt}}, swung(0, 0)),
          part("Đầu", 16, 11, {{12, 4, 8, 8, skin}, {17, 7, 1, 2, eye}, {14, 7, 1, 2, eye}}, swung(0, 0)),
          part("Tóc", 16, 11, {{11, 2, 10, 3, hair}, {11, 5, 2, 4, hair}}, swung(0, 0))}},
        {"Tay phải",
         {part("Cánh tay phải", 19, 12, {{19, 12, 2, 5, tunic}}, swung(-1, 1)),
          part("Cẳng tay phải", 19, 17, {{19, 17, 2, 4, skin}}, swung(-2, 2)),
          part("Vũ khí", 21, 20, {{21, 8, 1, 11, blade}, {20, 19, 3, 1, hilt}, {21, 20, 1, 2, hilt}}, swung(-2, 2))}},
    };
  }();
  return table;
}

std::shared_ptr<PixelDocument> PartsTemplate::document() {
  DocumentOptions options;
  options.palette = Palettes::sweetie16();
  options.layerNames = std::vector<std::string>{"_"};
  options.frameCount = kFrames;
  auto doc = std::make_shared<PixelDocument>(kSide, kSide, std::move(options));
  // The document cannot start without a layer: a placeholder stands until the parts are in.
  const LayerPtr placeholder = doc->layers().front();
  for (const Group& group : spec()) {
    // An index equal to the child count appends, which turns table order into stacking order.
    const LayerGroupPtr node = doc->addGroup(group.name, static_cast<int>(doc->root()->children.size()));
    for (const Part& part : group.parts) {
      const LayerPtr layer = doc->addLayerTo(node, part.layer, static_cast<int>(node->children.size()));
      layer->pivot = PixelPoint{part.pivotX, part.pivotY};
      const int leaf = doc->indexOfLayer(layer);
      PixelBuffer& pixels = *doc->editableBuffer(0, leaf);
      for (const Rect& r : part.rects) {
        // The far edges are excluded: {11, 12, 2, 5} fills columns 11 and 12 of rows 12 to 16.
        for (int y = r.y; y < r.y + r.h; ++y) {
          for (int x = r.x; x < r.x + r.w; ++x) pixels.set(x, y, r.color);
        }
      }
      // The frame list is written out and must change together with kFrames.
      doc->linkCels(leaf, 0, {1, 2, 3});
      for (int f = 0; f < kFrames; ++f) doc->setCelOffset(f, leaf, part.offsets[f].dx, part.offsets[f].dy);
    }
  }
  // Removing a layer can shift the indices of the others, so this comes after the last use of
  // leaf.
  doc->removeNode(placeholder);
  for (const FramePtr& frame : doc->frames) {
    frame->durationMs = kFrameMs;
    frame->tag = kTag;
  }
  return doc;
}

}  // namespace quorvel
