/*
 * Keeps the primary and secondary colours and derives from the document what the panels and inks
 * ask for. Setting, swapping or stepping a colour announces itself through changed(), while
 * followRecolor and keepInPalette stay silent because the edit that calls them announces. The
 * shade ramps are a snapshot of the palette and the generated ramps, so whoever changes either
 * must call rebuildRamps() or swatchesChanged().
 */
#include "app/src/editor/controller/editor_colors.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "app/src/editor/controller/editor_core.h"
#include "app/src/editor/controller/editor_saving.h"
#include "app/src/editor/controller/sweetie_names.h"

namespace quorvel {
namespace {

const std::vector<Color>& paletteColors(const EditorCore& core) { return core.document->palette->colors(); }

// The static empty list lets this return a reference even when the document has no swatches.
const std::vector<Color>& customColors(const EditorCore& core) {
  static const std::vector<Color> kNone;
  return core.document->swatches ? core.document->swatches->custom() : kNone;
}

}  // namespace

// An empty palette skips the block and leaves both colours at their fallback. The ramps must be
// built here, because rampOfPrimary() uses shadeRamps_ without a null check.
EditorColors::EditorColors(EditorController& editor) : EditorPart(editor) {
  const std::vector<Color>& colors = paletteColors(core());
  if (!colors.empty()) {
    primary_ = colors.size() >= 10 ? colors[9] : colors[0];
    secondary_ = colors[0];
  }
  rebuildRamps();
}

void EditorColors::setPrimary(Color color) {
  primary_ = color;
  core().changed();
}

void EditorColors::swapColors() {
  std::swap(primary_, secondary_);
  core().changed();
}

void EditorColors::pickPaletteIndex(int index) {
  const std::vector<Color>& colors = paletteColors(core());
  if (index < 0 || index >= static_cast<int>(colors.size())) return;
  setPrimary(colors[static_cast<std::size_t>(index)]);
}

void EditorColors::stepColor(int delta) {
  const std::vector<Color>& colors = paletteColors(core());
  if (colors.empty()) return;
  const int n = static_cast<int>(colors.size());
  const int at = core().document->palette->indexOf(primary_);
  if (at < 0) {
    setPrimary(colors[0]);
    return;
  }
  // Reducing delta first keeps the sum small, and adding n repairs the negative remainder C++
  // gives: from entry 0 of 16 with delta -1 the steps are -1, 15, 15.
  const int next = ((at + delta % n) % n + n) % n;
  setPrimary(colors[static_cast<std::size_t>(next)]);
}

// Each colour is looked up once by its old value, so under a map that swaps A and B a primary A
// becomes B and is not turned back.
void EditorColors::followRecolor(const ColorMap& map, Following which) {
  if (auto moved = map.find(primary_)) primary_ = *moved;
  if (which != Following::both) return;
  if (auto moved = map.find(secondary_)) secondary_ = *moved;
}

void EditorColors::keepInPalette(const Palette& palette) {
  const std::vector<Color>& colors = palette.colors();
  if (palette.indexOf(primary_) < 0) {
    primary_ = colors[static_cast<std::size_t>(ColorMath::nearestIndex(palette, primary_))];
  }
  if (palette.indexOf(secondary_) < 0) secondary_ = colors.front();
}

// Leaves primary_ itself untouched, so the picked colour returns as soon as the palette holds it
// or the mode changes. Without a nearest entry the primary is used as it is.
Color EditorColors::paintColor() const {
  const PixelDocument& doc = *core().document;
  if (doc.colorMode != ColorMode::indexed || doc.palette->indexOf(primary_) >= 0) return primary_;
  const int nearest = ColorMath::nearestIndex(*doc.palette, primary_);
  return nearest < 0 ? primary_ : doc.palette->colors()[static_cast<std::size_t>(nearest)];
}

QString EditorColors::colorName(Color color) const {
  if (auto name = SweetieNames::nameOf(color)) return *name;
  const std::vector<Color>& custom = customColors(core());
  if (auto it = std::find(custom.begin(), custom.end(), color); it != custom.end()) {
    return QStringLiteral("Màu tự tạo ") + QString::number(it - custom.begin() + 1);
  }
  const int at = core().document->palette->indexOf(color);
  if (at >= 0) return QStringLiteral("Màu ") + QString::number(at + 1);
  return QString::fromStdString(Rgba::toHex(color));
}

std::array<std::optional<Color>, Swatches::kMaxCustom> EditorColors::custom() const {
  std::array<std::optional<Color>, Swatches::kMaxCustom> filled{};
  const std::vector<Color>& colors = customColors(core());
  for (std::size_t i = 0; i < colors.size() && i < filled.size(); ++i) filled[i] = colors[i];
  return filled;
}

std::vector<Color> EditorColors::rampOfPrimary() const {
  if (const ShadeRamps::Ramp* ramp = shadeRamps_->rampOf(primary_)) return *ramp;
  return {primary_};
}

// The cached count holds for one revision, so a change of palette or pixels that leaves the
// revision alone would go unnoticed.
int EditorColors::usedPaletteColors() {
  const EditorCore& c = core();
  if (usedCache_ && usedCache_->first == c.revision) return usedCache_->second;
  // As a set, it counts a colour that fills two palette entries once.
  std::unordered_set<Color> wanted;
  for (Color color : paletteColors(c)) {
    if (!Rgba::isTransparent(color)) wanted.insert(color);
  }
  std::unordered_set<Color> found;
  for (const PixelBufferPtr& buffer : c.document->uniqueBuffers()) {
    // Once every wanted colour has turned up, the remaining buffers cannot raise the count.
    if (found.size() == wanted.size()) break;
    if (!buffer->isAllocated()) continue;
    for (Color pixel : std::as_const(*buffer).pixels()) {
      if (wanted.count(pixel) != 0) found.insert(pixel);
    }
  }
  const int count = static_cast<int>(found.size());
  usedCache_ = std::make_pair(c.revision, count);
  return count;
}

// The order of the list matters, since a lookup takes the first ramp holding a colour: generated
// ramps come before the built-in ones, and the ramp made from the palette comes last.
void EditorColors::rebuildRamps() {
  const PixelDocument& doc = *core().document;
  std::vector<ShadeRamps::Ramp> ramps;
  if (doc.swatches) ramps = doc.swatches->ramps();
  const std::vector<Color>& colors = doc.palette->colors();
  const std::unordered_set<Color> inPalette(colors.begin(), colors.end());
  bool sweetie = false;
  for (const ColorRamp& ramp : SweetieNames::ramps()) {
    // A built-in ramp is taken only when the palette holds all of its colours; one missing colour
    // leaves it out.
    if (std::all_of(ramp.begin(), ramp.end(), [&](Color c) { return inPalette.count(c) != 0; })) {
      ramps.push_back(ramp);
      sweetie = true;
    }
  }
  // Without a built-in ramp the whole palette, sorted from dark to light, serves as one, even if
  // generated ramps exist. The stable sort keeps palette order among colours of equal value.
  if (!sweetie && !colors.empty()) {
    ShadeRamps::Ramp byValue = colors;
    std::stable_sort(byValue.begin(), byValue.end(),
                     [](Color a, Color b) { return Hsv::fromRgba(a).v() < Hsv::fromRgba(b).v(); });
    ramps.push_back(std::move(byValue));
  }
  // A new object each time, so a holder of the earlier pointer keeps an unchanged set of ramps.
  shadeRamps_ = std::make_shared<const ShadeRamps>(std::move(ramps));
}

// The ramps come first, so listeners called by changed() already see the new ones.
void EditorColors::swatchesChanged() {
  rebuildRamps();
  saving().markDirty();
  core().changed();
}

}  // namespace quorvel
