/*
 * Turns a preset, its margins and the fill mode into what the tool shows and exports. The
 * comparison picture and the centre line serve the display; the archive zips the entry list, whose
 * texts come from the same slice and mode, so they agree with each other.
 */
#include "app/src/screens/nine_slice/nine_slice_rules.h"

#include <algorithm>

#include "app/src/data/exports/export_archive.h"
#include "core/src/game/nine_slice/nine_slice_export.h"
#include "core/src/io/png.h"
#include "core/src/util/json.h"

namespace quorvel {

namespace {
Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }
}  // namespace

PixelBufferPtr NineSliceRules::comparison(const PixelBuffer& image, int targetWidth, int targetHeight) {
  // Each side is capped on its own, so an oversized target can change proportions: 100 × 20
  // becomes 72 × 20, drawn at (0, 10).
  const int w = std::min(targetWidth, kCompareWidth);
  const int h = std::min(targetHeight, kCompareHeight);
  auto out = std::make_shared<PixelBuffer>(kCompareWidth, kCompareHeight);
  out->blit(*NineSlice::stretchAll(image, w, h), (kCompareWidth - w) / 2, (kCompareHeight - h) / 2);
  return out;
}

std::string NineSliceRules::centerLine(const NineSlice& slice) {
  const Json center = slice.toJson(NineSlicePresets::kSide, NineSlicePresets::kSide)["center"];
  std::string out = "\"center\": {";
  // The keys are written in this fixed order, whatever order the JSON object holds them in.
  const char* keys[] = {"x", "y", "w", "h"};
  for (const char* key : keys) {
    if (key != keys[0]) out += ", ";
    out += std::string("\"") + key + "\": " + std::to_string(center[key].get<int>());
  }
  return out + "}";
}

std::vector<ZipEntry> NineSliceRules::entries(const NineSlicePreset& preset, const NineSlice& slice, NineSliceMode mode) {
  const Json description =
      NineSliceExport::sliceJson(preset.name, slice, mode, preset.image->width(), preset.image->height());
  return {
      {preset.name + ".png", Png::encode(*preset.image), false},
      {preset.name + ".slice.json", bytesOf(writeJson(description)), true},
      {preset.name + "_godot.txt", bytesOf(slice.godot(mode) + "\n"), true},
      {preset.name + "_unity.txt", bytesOf(slice.unity(mode) + "\n"), true},
  };
}

Bytes NineSliceRules::archive(const NineSlicePreset& preset, const NineSlice& slice, NineSliceMode mode) {
  return ExportArchive::zip(entries(preset, slice, mode));
}

}  // namespace quorvel
