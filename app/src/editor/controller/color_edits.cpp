/*
 * Turns colour requests into undoable document edits. Checks for a clashing colour, a missing
 * entry or a full set of slots come first, then mutate(), then the edit through the undo history,
 * and last the drawing colours, shade ramps and listeners are brought up to date. Palette and
 * pixel edits run inside guarded, which turns an engine error into a notice; edits of the custom
 * colours run without it and finish through swatchesChanged().
 */
#include "app/src/editor/controller/color_edits.h"

#include <algorithm>
#include <unordered_set>

#include "app/src/editor/controller/editor_colors.h"
#include "app/src/editor/controller/editor_core.h"
#include "app/src/editor/controller/editor_undo.h"
#include "core/src/color/color.h"
#include "core/src/color/indexed.h"
#include "core/src/edit/recolor.h"
#include "core/src/base/errors.h"

namespace quorvel {
namespace {

const QString kSlotsFull = QStringLiteral("Hết 16 ô màu tự tạo.");

// insert() reports false in second for a colour already in the set, so the scan stops at the first
// repeat.
bool hasDuplicates(const std::vector<Color>& colors) {
  std::unordered_set<Color> seen;
  for (Color c : colors) {
    if (!seen.insert(c).second) return true;
  }
  return false;
}

}  // namespace

// Keeps three outcomes apart: true, false, and empty when the engine refused. Only EngineError is
// caught; other exceptions pass through to the caller. As the template is defined here, it can be
// used only from this file.
template <class Edit>
std::optional<bool> ColorEdits::guarded(Edit&& edit) {
  try {
    return edit();
  } catch (const EngineError& error) {
    core().forgetView();
    core().setNotice(QString::fromUtf8(error.what()));
    return std::nullopt;
  }
}

bool ColorEdits::addPrimaryToPalette() {
  EditorCore& c = core();
  const Color primary = colors().primary();
  if (c.document->palette->indexOf(primary) >= 0) {
    c.setNotice(QStringLiteral("Màu đã có trong bảng"));
    return false;
  }
  c.mutate();
  const std::optional<bool> added = guarded([&] {
    return setPalette(undoPart().history(), *c.document, c.document->palette->withAdded({primary}));
  });
  // Folds a refused edit and one that changed nothing into the same answer, so neither rebuilds
  // ramps or announces pixels.
  if (!added.value_or(false)) return false;
  colors().rebuildRamps();
  c.pixelsChanged();
  return true;
}

int ColorEdits::addCustomColor(Color color) {
  EditorCore& c = core();
  const std::vector<Color>& custom = c.document->swatches->custom();
  if (auto it = std::find(custom.begin(), custom.end(), color); it != custom.end()) {
    return static_cast<int>(it - custom.begin());
  }
  // The document stays as it is; changed() is called only so that the note becomes visible.
  if (custom.size() >= Swatches::kMaxCustom) {
    colors().setSwatchNote(kSlotsFull);
    c.changed();
    return -1;
  }
  c.mutate();
  Recolor::addCustom(*c.document, undoPart().history(), {color});
  colors().setSwatchNote(std::nullopt);
  colors().swatchesChanged();
  // Read through the document again, because the edit may have put a new swatches object there and
  // custom would then refer to the old one. With five colours before and six now, the answer is
  // slot 5.
  return static_cast<int>(c.document->swatches->custom().size()) - 1;
}

int ColorEdits::addCustomColors(const std::vector<Color>& wanted) {
  EditorCore& c = core();
  const std::vector<Color>& custom = c.document->swatches->custom();
  std::vector<Color> fresh;
  // Keeps the order of the request and drops repeats: with A already stored, a request for B, A,
  // B, C leaves B, C.
  for (Color color : wanted) {
    if (std::find(custom.begin(), custom.end(), color) == custom.end() &&
        std::find(fresh.begin(), fresh.end(), color) == fresh.end()) {
      fresh.push_back(color);
    }
  }
  if (fresh.empty()) return 0;
  if (custom.size() >= Swatches::kMaxCustom) {
    colors().setSwatchNote(kSlotsFull);
    c.changed();
    return 0;
  }
  c.mutate();
  const int added = Recolor::addCustom(*c.document, undoPart().history(), fresh, /*asRamp=*/true);
  // Fewer colours may fit than were asked for: if 2 of 5 fresh ones are added, the note names 2
  // and the method returns 2.
  if (added < static_cast<int>(fresh.size())) {
    colors().setSwatchNote(QStringLiteral("Chỉ còn chỗ cho ") + QString::number(added) +
                           QStringLiteral(" màu: hết 16 ô màu tự tạo."));
  } else {
    colors().setSwatchNote(std::nullopt);
  }
  colors().swatchesChanged();
  return added;
}

void ColorEdits::removeCustomColor(int slot) {
  EditorCore& c = core();
  // Holding the pointer keeps the old swatches alive while custom still refers into them, even
  // once the document has moved on to the new object.
  const SwatchesPtr swatches = c.document->swatches;
  const std::vector<Color>& custom = swatches->custom();
  if (slot < 0 || slot >= static_cast<int>(custom.size())) return;
  const Color removed = custom[static_cast<std::size_t>(slot)];
  std::vector<Color> keptColors = custom;
  keptColors.erase(keptColors.begin() + slot);
  std::vector<ColorRamp> keptRamps;
  // A ramp holding the removed colour goes as a whole instead of staying with a gap in its steps.
  for (const ColorRamp& ramp : swatches->ramps()) {
    if (std::find(ramp.begin(), ramp.end(), removed) == ramp.end()) keptRamps.push_back(ramp);
  }
  c.mutate();
  undoPart().history().editFrames(*c.document, "Xoá màu tự tạo", [&] {
    // The kept lists are moved out here, so this edit can run only once.
    c.document->swatches = std::make_shared<const Swatches>(std::move(keptColors), std::move(keptRamps));
  });
  colors().swatchesChanged();
}

bool ColorEdits::replacePrimary(Color color) {
  EditorCore& c = core();
  PixelDocument& doc = *c.document;
  const Color old = colors().primary();
  if (color == old) return false;
  const bool indexed = doc.colorMode == ColorMode::indexed;
  // Indexed mode refuses a colour that another entry already has; RGB mode lets it through.
  if (indexed && doc.palette->indexOf(color) >= 0) {
    c.setNotice(QStringLiteral("Bảng màu chỉ số không được trùng màu"));
    return false;
  }
  c.mutate();
  const std::optional<bool> recorded = guarded([&] {
    return undoPart().history().editFrames(doc, "Sửa màu", [&] {
      // A primary outside the palette gives -1: the palette then stays, and in RGB mode the pixels
      // are still replaced.
      const int entry = doc.palette->indexOf(old);
      if (entry >= 0) setPalette(doc, doc.palette->withColor(entry, color));
      if (!indexed) replaceColorsInDocument(doc, ColorMap{{old, color}});
    });
  });
  // Only an engine error stops here. When editFrames answers false, the primary still takes the
  // new colour below.
  if (!recorded) return false;
  colors().followRecolor(ColorMap{{old, color}});
  colors().rebuildRamps();
  c.pixelsChanged();
  return true;
}

// Works on pixels alone: the palette, the drawing colours and the shade ramps stay as they are.
bool ColorEdits::replaceOnImage(Color from, Color to, bool allFrames, bool wholeRamp) {
  EditorCore& c = core();
  // A colour that is in no ramp counts as a ramp of one, so the swap below has something to work
  // with on both sides.
  const auto rampOf = [&](Color color) {
    const ShadeRamps::Ramp* ramp = colors().shadeRamps()->rampOf(color);
    return ramp ? *ramp : std::vector<Color>{color};
  };
  const ColorMap map = wholeRamp ? ColorMath::rampSwapMap(rampOf(from), from, rampOf(to), to) : ColorMap{{from, to}};
  // An empty optional means every frame; otherwise the list holds just the current one, and the
  // same value limits both the replacement and the history step.
  const std::optional<std::vector<int>> frames =
      allFrames ? std::nullopt : std::optional<std::vector<int>>(std::vector<int>{c.frame});
  c.mutate();
  const bool changed = guarded([&] {
                        return undoPart().history().editFrames(
                            *c.document, "Thay màu", [&] { replaceColorsInDocument(*c.document, map, frames); },
                            frames);
                      }).value_or(false);
  if (!changed) {
    c.forgetView();
    return false;
  }
  c.pixelsChanged(allFrames ? std::nullopt : std::optional<int>(c.frame));
  return true;
}

bool ColorEdits::adjustColors(bool keepBlackWhite, AdjustScope scope, double hue, double saturation, double value) {
  EditorCore& c = core();
  PixelDocument& doc = *c.document;
  const Palette& palette = *doc.palette;
  // Left unset when the scope is neither the single colour nor the ramp. An empty list is a
  // different value: it means that none of the ramp's colours is in the palette.
  std::optional<std::vector<int>> entries;
  if (scope == AdjustScope::color) {
    const int at = palette.indexOf(colors().primary());
    if (at < 0) {
      c.setNotice(QStringLiteral("Màu đang chọn không có trong bảng màu"));
      return false;
    }
    entries = std::vector<int>{at};
  } else if (scope == AdjustScope::ramp) {
    entries.emplace();
    for (Color color : colors().rampOfPrimary()) {
      const int at = palette.indexOf(color);
      if (at >= 0 && std::find(entries->begin(), entries->end(), at) == entries->end()) entries->push_back(at);
    }
  }
  const PalettePtr adjusted = ColorMath::adjustPalette(palette, entries, keepBlackWhite, hue, saturation, value);
  const bool indexed = doc.colorMode == ColorMode::indexed;
  if (indexed && hasDuplicates(adjusted->colors())) {
    c.setNotice(QStringLiteral("Đổi màu làm trùng 2 ô trong bảng chỉ số"));
    return false;
  }
  ColorMap map;
  // Compares the palettes position by position, before the edit may replace the object that
  // palette refers to. The map can hold a colour once: if X sits at entries 2 and 5 and only entry
  // 2 turns into Y, the map says X to Y, and in RGB mode all pixels of X follow.
  for (std::size_t i = 0; i < palette.colors().size(); ++i) {
    if (palette.colors()[i] != adjusted->colors()[i]) map.insertIfAbsent(palette.colors()[i], adjusted->colors()[i]);
  }
  // A shift that leaves every entry as it was ends here, before mutate(), and records no step.
  if (map.empty()) return false;
  c.mutate();
  const std::optional<bool> changed = guarded([&] {
    return undoPart().history().editFrames(doc, "Đổi màu", [&] {
      setPalette(doc, adjusted);
      if (!indexed) replaceColorsInDocument(doc, map);
    });
  });
  if (!changed) return false;
  colors().followRecolor(map);
  colors().rebuildRamps();
  c.pixelsChanged();
  return *changed;
}

}  // namespace quorvel
