#pragma once
// A text dump of everything an undo step can change in a document (sizes, palette, frames, tree, cel
// table with pixels and links), so two states compare with one readable EXPECT_EQ. With identity, the
// addresses of nodes, buffers, the palette and the swatches are part of the text too.

#include <cstdint>
#include <map>
#include <sstream>
#include <string>

#include "core/src/model/document.h"
#include "core/src/model/rgba.h"
#include "core/src/util/json.h"

namespace quorvel::test {

inline std::uint64_t pixelHash(const PixelBuffer& buffer) {
  std::uint64_t h = 1469598103934665603ull;
  for (Color c : buffer.pixels()) h = (h ^ c) * 1099511628211ull;
  return h;
}

inline std::string dumpState(const PixelDocument& doc, bool identity) {
  std::ostringstream out;
  out << "size " << doc.width << "x" << doc.height << " mode " << static_cast<int>(doc.colorMode) << " playback "
      << static_cast<int>(doc.playback) << "\n";
  out << "palette " << doc.palette->name() << " " << doc.palette->colors().size() << " h" << doc.palette->hash();
  if (identity) out << " @" << doc.palette.get() << " swatches @" << doc.swatches.get();
  out << "\n";
  for (const auto& v : doc.variants) out << "variant " << v.toJson().dump() << "\n";
  for (const auto& f : doc.frames) {
    out << "frame " << f->durationMs << " tag " << f->tag.value_or("-") << " boxes " << f->boxes.toJson().dump()
        << " events " << f->events.size() << "\n";
  }
  for (const auto& node : doc.root()->descendantList()) {
    out << (node->isGroup() ? "group " : "layer ") << node->name << " v" << node->visible << " l" << node->locked
        << " o" << node->opacity << " b" << static_cast<int>(node->blend) << " p" << doc.parentOf(node)->name;
    if (node->isGroup()) out << " c" << static_cast<const LayerGroup&>(*node).collapsed;
    if (identity) out << " @" << node.get();
    out << "\n";
  }
  // Buffers numbered in the order first met, so links show without addresses.
  std::map<const PixelBuffer*, int> ids;
  for (std::size_t f = 0; f < doc.cels.size(); ++f) {
    out << "row " << f << ":";
    for (const CelPtr& cel : doc.cels[f]) {
      auto [it, added] = ids.emplace(cel->buffer().get(), static_cast<int>(ids.size()));
      out << " [b" << it->second << " " << cel->buffer()->width() << "x" << cel->buffer()->height() << " +"
          << cel->dx() << "+" << cel->dy() << " h" << pixelHash(*cel->buffer());
      if (identity) out << " @" << cel->buffer().get();
      out << "]";
    }
    out << "\n";
  }
  return out.str();
}

}  // namespace quorvel::test
