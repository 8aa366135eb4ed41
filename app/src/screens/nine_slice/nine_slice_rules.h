#pragma once
// What the nine-slice tool derives from its choices, apart from widgets: the plain-stretch comparison
// picture, the one-line JSON of the centre shown in the panel, and the entries of the exported ZIP.

#include <string>
#include <vector>

#include "app/src/screens/nine_slice/nine_slice_presets.h"
#include "core/src/game/nine_slice/nine_slice.h"
#include "core/src/io/zip.h"

namespace quorvel {

class NineSliceRules {
 public:
  NineSliceRules() = delete;

  // The comparison buffer's size: the largest display size.
  static constexpr int kCompareWidth = 72;
  static constexpr int kCompareHeight = 40;

  // A transparent 72 × 40 buffer holding the whole image stretched (nearest neighbour, no slicing) to the
  // display size, each side at most the buffer's, centred (rounded down).
  static PixelBufferPtr comparison(const PixelBuffer& image, int targetWidth, int targetHeight);
  // "\"center\": {\"x\": 5, \"y\": 5, \"w\": 6, \"h\": 6}" for a 16 × 16 source.
  static std::string centerLine(const NineSlice& slice);
  // "<name>.png" stored as it is, then "<name>.slice.json" (the slice described, indented by two
  // blanks), "<name>_godot.txt" and "<name>_unity.txt" (each text with a final line feed).
  static std::vector<ZipEntry> entries(const NineSlicePreset& preset, const NineSlice& slice, NineSliceMode mode);
  // The exported archive of those entries.
  static Bytes archive(const NineSlicePreset& preset, const NineSlice& slice, NineSliceMode mode);
};

}  // namespace quorvel
