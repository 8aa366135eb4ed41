/*
 * Changes the document's light, shades the active cel with it, and answers which ramp the primary
 * colour belongs to. Light settings are written straight to the document without a history step,
 * while shading and ramp creation go through mutate and the history. The ramp queries read the
 * document's swatches and the current shade ramps and change nothing.
 */
#include "app/src/editor/controller/editor_lighting.h"

#include <algorithm>

#include "app/src/editor/controller/editor_colors.h"
#include "app/src/editor/controller/editor_core.h"
#include "app/src/editor/controller/editor_saving.h"
#include "app/src/editor/controller/editor_undo.h"
#include "app/src/editor/controller/layer_tab.h"
#include "core/src/color/auto_shading.h"
#include "core/src/color/color.h"
#include "core/src/edit/recolor.h"
#include "core/src/base/errors.h"

namespace quorvel {
namespace {

QString dirWord(LightDir dir) {
  const std::string_view word = label(dir);
  // The size is passed explicitly because a string_view need not end in a null character.
  return QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
}

bool holds(const std::vector<Color>& ramp, Color color) { return std::find(ramp.begin(), ramp.end(), color) != ramp.end(); }

}  // namespace

void EditorLighting::setLight(const LightSettings::Changes& changes) {
  EditorCore& c = core();
  const LightSettings next = c.document->light.copyWith(changes);
  if (next == c.document->light) return;
  c.document->light = next;
  saving().markDirty();
  c.changed();
}

void EditorLighting::rotateLight(int steps) {
  const int count = static_cast<int>(kLightDirs.size());
  const int at = static_cast<int>(core().document->light.dir());
  // The second modulo brings a negative remainder back into range: with a count of 8, at 1 and
  // steps -3, -2 becomes 6. The 64-bit sum cannot overflow. Indexing kLightDirs this way needs its
  // order to match the enum's values.
  const int next = static_cast<int>(((std::int64_t{at} + steps) % count + count) % count);
  setLight(LightSettings::Changes{.dir = kLightDirs[static_cast<std::size_t>(next)]});
}

bool EditorLighting::lightWholeFrame() {
  EditorCore& c = core();
  PixelDocument& doc = *c.document;
  // Refused before mutate, so a running stroke or a floating selection is left alone.
  if (doc.isLayerLocked(c.layer)) {
    layerTab().showLayerNote(QStringLiteral("Lớp đang khoá: không vẽ được."), true);
    return false;
  }
  c.mutate();
  // Taken after mutate, so the selection and the cel's offset are those left by any drop.
  const SelectionPtr selection = c.celSelection(c.selection);
  const std::string& name = doc.layers()[static_cast<std::size_t>(c.layer)]->name;
  bool changed = false;
  try {
    changed = Lighting::applyFrame(doc, undoPart().history(), c.frame, c.layer, doc.light, selection.get(),
                                   *colors().shadeRamps());
  } catch (const EngineError& error) {
    // A cel whose buffer is not of the canvas size cannot take the selection.
    c.forgetView();
    c.setNotice(QString::fromUtf8(error.what()));
    return false;
  }
  if (!changed) {
    layerTab().showLayerNote(QStringLiteral("Không có pixel nào đổi ở lớp ") + quotedLayerName(name) +
                                 QStringLiteral(": cần khối màu có dải sáng – tối."),
                             true);
    return false;
  }
  // Set before pixelsChanged, so the listeners it notifies already find the new note.
  LayerTab::putLayerNote(c,
                         QStringLiteral("Đã đổ sáng lớp ") + quotedLayerName(name) + QStringLiteral(" theo hướng ") +
                             dirWord(doc.light.dir()) + QLatin1Char('.'),
                         false);
  c.pixelsChanged(c.frame);
  return true;
}

std::optional<std::vector<Color>> EditorLighting::levelRamp() const {
  const Color primary = colors().primary();
  if (Rgba::isTransparent(primary)) return std::nullopt;
  // The document's own ramps take precedence and are returned whole, shared colours included.
  for (const ColorRamp& ramp : core().document->swatches->ramps()) {
    if (holds(ramp, primary)) return ramp;
  }
  const std::vector<ShadeRamps::Ramp>& ramps = colors().shadeRamps()->ramps();
  // Colours every shade ramp has (an outline shared by all of them) belong to no level row.
  std::vector<Color> shared;
  // With a single ramp each of its colours would count as shared, and no primary could ever match
  // it.
  if (ramps.size() >= 2) {
    for (Color color : ramps.front()) {
      if (std::all_of(ramps.begin(), ramps.end(), [&](const ShadeRamps::Ramp& r) { return holds(r, color); })) {
        shared.push_back(color);
      }
    }
  }
  if (holds(shared, primary)) return std::nullopt;
  for (const ShadeRamps::Ramp& ramp : ramps) {
    if (!holds(ramp, primary)) continue;
    // Only a shared first colour is cut off. For ramps K A B and K C D, primary A gives A B, while
    // K itself was turned away above.
    if (!ramp.empty() && holds(shared, ramp.front())) return std::vector<Color>(ramp.begin() + 1, ramp.end());
    return ramp;
  }
  return std::nullopt;
}

bool EditorLighting::primaryIsOutline() const {
  const std::vector<ShadeRamps::Ramp>& ramps = colors().shadeRamps()->ramps();
  const Color primary = colors().primary();
  // Stricter than the shared test in levelRamp: the colour must be first in each ramp, not merely
  // present.
  return ramps.size() >= 2 && std::all_of(ramps.begin(), ramps.end(), [&](const ShadeRamps::Ramp& ramp) {
           return !ramp.empty() && ramp.front() == primary;
         });
}

bool EditorLighting::makeRampForPrimary(double contrast, double hueShift) {
  EditorCore& c = core();
  // Both sizes are cast to int so that the difference could go negative instead of wrapping to a
  // huge unsigned number.
  const int free = static_cast<int>(Swatches::kMaxCustom) - static_cast<int>(c.document->swatches->custom().size());
  if (free < 6) {
    colors().setSwatchNote(QStringLiteral("Cần 6 ô màu tự tạo trống để tạo dải; hiện còn ") + QString::number(free) +
                           QLatin1Char('.'));
    c.changed();
    return false;
  }
  c.mutate();
  const Color primary = colors().primary();
  const bool added = Recolor::addRamp(*c.document, undoPart().history(), primary, contrast, hueShift);
  // When no ramp was added, the empty value clears an older note instead of leaving it to look
  // like this call's result.
  colors().setSwatchNote(added ? std::optional<QString>(QStringLiteral("Đã tạo dải 7 bậc cho ") +
                                                        colors().colorName(primary) + QLatin1Char('.'))
                               : std::nullopt);
  colors().swatchesChanged();
  return added;
}

}  // namespace quorvel
