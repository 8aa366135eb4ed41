#pragma once
// The nine-slice package of a UI sprite: the sprite's PNG, its slice described as JSON, and the Godot
// and Unity settings texts, as export files or as the entries of one ZIP.

#include <string>
#include <vector>

#include "core/src/game/export/export_file.h"
#include "core/src/game/nine_slice/nine_slice.h"
#include "core/src/io/zip.h"
#include "core/src/model/pixel_buffer.h"
#include "core/src/util/json_fwd.h"

namespace quorvel {

class NineSliceExport {
 public:
  NineSliceExport() = delete;

  // {"name", "mode" (the mode's value name), "bounds" and "center" (NineSlice::toJson for the image
  // size), "godot": the five NinePatchRect settings, "unity": the border [left, bottom, right, top] and
  // the image type}.
  static Json sliceJson(const std::string& name, const NineSlice& slice, NineSliceMode mode, int width, int height);

  // "<name>.png", then "<name>.slice.json", "<name>_godot.txt" and "<name>_unity.txt", each text ending
  // with a line feed.
  static std::vector<ExportFile> exportFiles(const std::string& name, const PixelBuffer& image,
                                             const NineSlice& slice, NineSliceMode mode);
  // The export files as ZIP entries: the PNG stored as it is, the texts open to compression.
  static std::vector<ZipEntry> entries(const std::string& name, const PixelBuffer& image, const NineSlice& slice,
                                       NineSliceMode mode);

  // "<name>_9slice.zip".
  static std::string fileName(const std::string& name);
};

}  // namespace quorvel
