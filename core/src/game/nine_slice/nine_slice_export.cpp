/*
 * Packs a sprite and its slice settings for use in game engines. sliceJson gathers the
 * description, exportFiles adds the encoded image and the two text files, and entries turns that
 * list into ZIP entries, so both forms carry the same content. The margins are written as given,
 * without clamping to the image.
 */
#include "core/src/game/nine_slice/nine_slice_export.h"

#include "core/src/io/png.h"
#include "core/src/util/json.h"

namespace quorvel {

Json NineSliceExport::sliceJson(const std::string& name, const NineSlice& slice, NineSliceMode mode, int width,
                                int height) {
  Json out = Json::object();
  out["name"] = name;
  out["mode"] = std::string(kNineSliceModes.name(mode));
  // Kept in a named variable so that it outlives the loop over its items; bounds and center land
  // at the top level of the result.
  const Json areas = slice.toJson(width, height);
  for (const auto& [key, value] : areas.items()) out[key] = value;
  Json godot = Json::object();
  godot["patch_margin_left"] = slice.left();
  godot["patch_margin_right"] = slice.right();
  godot["patch_margin_top"] = slice.top();
  godot["patch_margin_bottom"] = slice.bottom();
  // One key covers both axes here, whereas the settings text has a line for each.
  godot["axis_stretch"] = std::string(godotAxisStretch(mode));
  out["godot"] = std::move(godot);
  Json unity = Json::object();
  // Left 1, right 2, top 3, bottom 4 gives [1, 4, 2, 3].
  unity["border"] = Json::array({slice.left(), slice.bottom(), slice.right(), slice.top()});
  unity["imageType"] = std::string(unityImageType(mode));
  out["unity"] = std::move(unity);
  return out;
}

std::vector<ExportFile> NineSliceExport::exportFiles(const std::string& name, const PixelBuffer& image,
                                                     const NineSlice& slice, NineSliceMode mode) {
  return {
      {name + ".png", Png::encode(image)},
      textFile(name + ".slice.json", writeJson(sliceJson(name, slice, mode, image.width(), image.height())) + "\n"),
      textFile(name + "_godot.txt", slice.godot(mode) + "\n"),
      textFile(name + "_unity.txt", slice.unity(mode) + "\n"),
  };
}

std::vector<ZipEntry> NineSliceExport::entries(const std::string& name, const PixelBuffer& image,
                                               const NineSlice& slice, NineSliceMode mode) {
  std::vector<ZipEntry> out;
  // The list is a temporary that lives as long as the loop, so names and bytes can be moved out
  // instead of copied.
  for (ExportFile& file : exportFiles(name, image, slice, mode)) {
    // Has to be read before the name is moved away below.
    const bool png = file.name.ends_with(".png");  // deflated already: stored as it is
    out.push_back({std::move(file.name), std::move(file.bytes), !png});
  }
  return out;
}

std::string NineSliceExport::fileName(const std::string& name) { return name + "_9slice.zip"; }

}  // namespace quorvel
