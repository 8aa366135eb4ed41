#pragma once
// The three built-in 16 × 16 UI sprites of the nine-slice tool, each with its own margins and the caption
// the phone preview writes over it. Built anew on every call.

#include <string>
#include <vector>

#include <QString>

#include "core/src/game/nine_slice/nine_slice.h"
#include "core/src/model/pixel_buffer.h"
#include "core/src/model/rgba.h"

namespace quorvel {

struct NineSlicePreset {
  std::string name;  // in keys and export file names
  QString label;
  QString caption;
  Color captionColor;
  NineSlice slice;
  PixelBufferPtr image;
};

class NineSlicePresets {
 public:
  NineSlicePresets() = delete;

  static constexpr int kSide = 16;

  // "btn" the button, "panel" the wooden panel, "dialog" the dialog box, in this order.
  static std::vector<NineSlicePreset> all();
  // The colour of a picture letter ("k" ink, "b" blue …), or 0 (transparent) for any other letter.
  static Color colorOf(char letter);
};

}  // namespace quorvel
