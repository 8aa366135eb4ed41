/*
 * Changes the picture's colours and its palette together inside history steps. Pixels hold colours
 * rather than palette positions, so most edits by index are turned into a ColorMap from old to new
 * colours, which recolorAll applies to the document's buffers. Refusals that can be seen in
 * advance return before mutate is called; an EngineError thrown within a guarded step is shown as
 * a notice instead. After the step the drawing colours are brought along where the edit calls for
 * it, and listeners are told last.
 */
#include "app/src/editor/controller/indexed_colors.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "app/src/editor/controller/editor_colors.h"
#include "app/src/editor/controller/editor_core.h"
#include "app/src/editor/controller/editor_undo.h"
#include "core/src/color/color.h"
#include "core/src/color/indexed.h"
#include "core/src/base/errors.h"

namespace quorvel {

std::int64_t IndexedColors::recolorAll(PixelDocument& document, const ColorMap& map) {
  if (map.empty()) return 0;
  std::int64_t changed = 0;
  // Visiting a shared buffer twice would apply the map twice: a swap of red and blue would put the
  // pixels back as they were.
  for (const PixelBufferPtr& buffer : document.uniqueBuffers()) changed += replaceColors(*buffer, map);
  return changed;
}

void IndexedColors::setColorMode(ColorMode mode) {
  EditorCore& c = core();
  PixelDocument& doc = *c.document;
  // Quantising to an empty palette would leave no pixel at all.
  if (doc.colorMode == mode || (mode == ColorMode::indexed && doc.palette->colors().empty())) return;
  c.mutate();
  const std::string label = mode == ColorMode::indexed ? "Chế độ chỉ số" : "Chế độ RGB";
  try {
    undoPart().history().editStructure(doc, label, [&] {
      if (mode == ColorMode::indexed) {
        convertToIndexed(doc);
      } else {
        convertToRgb(doc);
      }
    });
  } catch (const EngineError& error) {
    c.forgetView();
    c.setNotice(QString::fromUtf8(error.what()));
    return;
  }
  colors().rebuildRamps();
  c.pixelsChanged();
}

bool IndexedColors::recolorIndex(int index, Color color) {
  EditorCore& c = core();
  PixelDocument& doc = *c.document;
  const std::vector<Color>& entries = doc.palette->colors();
  if (index < 0 || index >= static_cast<int>(entries.size())) return false;
  // Taken by value now, because entries refers into the palette that the step below replaces.
  const Color old = entries[static_cast<std::size_t>(index)];
  if (color == old) return false;
  // Two equal entries could no longer be told apart by their pixels, so a colour held by another
  // entry is refused and merging is suggested.
  if (const int k = doc.palette->indexOf(color); k >= 0) {
    c.setNotice(QStringLiteral("Màu này đã có ở chỉ số #") + QString::number(k) +
                QStringLiteral(" — dùng \"Gộp\""));
    return false;
  }
  c.mutate();
  const PalettePtr next = doc.palette->withColor(index, color);
  bool recorded = false;
  try {
    recorded = undoPart().history().editFrames(doc, "Sửa chỉ số #" + std::to_string(index), [&] {
      // In indexed mode setPalette maps the pixels along with the palette. In RGB mode assigning
      // the palette touches no pixel, so those of the old colour are recoloured first.
      if (doc.colorMode == ColorMode::indexed) {
        setPalette(doc, next);
      } else {
        recolorAll(doc, ColorMap{{old, color}});
        doc.palette = next;
      }
    });
  } catch (const EngineError& error) {
    // An indexed palette that already held a colour twice: setPalette refuses before any change.
    c.forgetView();
    c.setNotice(QString::fromUtf8(error.what()));
    return false;
  }
  colors().followRecolor(ColorMap{{old, color}});
  colors().rebuildRamps();
  c.pixelsChanged();
  return recorded;
}

bool IndexedColors::mergeIndex(int a, int b) {
  EditorCore& c = core();
  PixelDocument& doc = *c.document;
  const std::vector<Color>& entries = doc.palette->colors();
  const int size = static_cast<int>(entries.size());
  if (a == b || a < 0 || b < 0 || a >= size || b >= size) return false;
  // With red at 2 and blue at 5, mergeIndex(2, 5) turns the red pixels blue, and both entries stay
  // in the palette.
  const ColorMap map{{entries[static_cast<std::size_t>(a)], entries[static_cast<std::size_t>(b)]}};
  c.mutate();
  const bool recorded = undoPart().history().editFrames(
      doc, "Gộp #" + std::to_string(a) + " vào #" + std::to_string(b), [&] { recolorAll(doc, map); });
  if (!recorded) {
    c.forgetView();
    return false;
  }
  c.pixelsChanged();
  return true;
}

bool IndexedColors::applyPaletteByIndex(const PalettePtr& palette, const QString& label) {
  EditorCore& c = core();
  PixelDocument& doc = *c.document;
  const std::vector<Color>& from = doc.palette->colors();
  if (!palette || palette->colors().size() != from.size()) return false;
  const std::vector<Color>& to = palette->colors();
  // The set drops repeats, so {red, blue, red} gives 2 against 3 and is refused: pixels of two old
  // entries would otherwise run together into one colour.
  if (std::unordered_set<Color>(to.begin(), to.end()).size() != to.size()) {
    c.setNotice(QStringLiteral("Bảng thay thế có 2 ô trùng màu"));
    return false;
  }
  ColorMap map;
  for (std::size_t i = 0; i < from.size(); ++i) {
    // Entries are paired by position: {red, blue} against {blue, red} maps red to blue and blue to
    // red. If the old palette repeats a colour, the first position where the two palettes differ
    // decides.
    if (from[i] != to[i]) map.insertIfAbsent(from[i], to[i]);
  }
  c.mutate();
  // The palette is assigned, not set through the document: in indexed mode that would map the pixels
  // a second time, and a swap of two entries would come back undone.
  const bool recorded = undoPart().history().editFrames(doc, label.toStdString(), [&] {
    recolorAll(doc, map);
    doc.palette = palette;
  });
  colors().followRecolor(map, EditorColors::Following::both);
  colors().rebuildRamps();
  c.pixelsChanged();
  return recorded;
}

std::int64_t IndexedColors::lockToPalette(const Palette& palette) {
  EditorCore& c = core();
  PixelDocument& doc = *c.document;
  std::vector<Color> unique;
  std::unordered_set<Color> seen;
  for (Color color : palette.colors()) {
    // Keeps the first occurrence of a colour, so the remaining entries stay in their order.
    if (seen.insert(color).second) unique.push_back(color);
  }
  if (unique.empty()) return 0;
  const auto target = std::make_shared<const Palette>(palette.name(), unique);
  ColorMap map;
  for (const PixelBufferPtr& buffer : doc.uniqueBuffers()) {
    if (!buffer->isAllocated()) continue;
    for (Color pixel : std::as_const(*buffer).pixels()) {
      // Fully transparent pixels keep their value. The map also serves as a memory: the nearest
      // entry is searched once per distinct colour, not once per pixel.
      if ((pixel >> 24) == 0 || map.contains(pixel)) continue;
      // target was built from unique, so an index into one is valid for the other.
      map.set(pixel, unique[static_cast<std::size_t>(ColorMath::nearestIndex(*target, pixel))]);
    }
  }
  ColorMap changes;
  for (const auto& [from, to] : map) {
    // Colours already in the palette map to themselves; they were kept only to spare repeated
    // searches and are left out of the recolouring.
    if (from != to) changes.set(from, to);
  }
  c.mutate();
  std::int64_t changed = 0;
  const bool recorded = undoPart().history().editFrames(doc, "Khoá vào bảng " + palette.name(), [&] {
    changed = recolorAll(doc, changes);
    // The palette is replaced even when no pixel needs another colour, so the step can matter
    // while the answer is 0.
    doc.palette = target;
  });
  colors().keepInPalette(*target);
  colors().rebuildRamps();
  // The drawing colours may have moved although no step was recorded, so listeners are told in
  // either case.
  if (recorded) {
    c.pixelsChanged();
  } else {
    c.changed();
  }
  return changed;
}

}  // namespace quorvel
