#pragma once
// Sample sprites and documents drawn from rows of characters and a fixed colour key: what the editor
// opens without a project, the demo documents of tool screens and the gallery's knight sample. Every
// call builds new objects.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/src/data/projects/new_project_spec.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class PixelDocument;
using Rows = std::vector<std::string>;

class SampleSprites {
 public:
  SampleSprites() = delete;

  // The sixteen key characters, in the order of the "Sweetie 16" colours they stand for.
  static constexpr std::string_view kKeyLetters = "kRroylgtBbcawmMd";

  // The colour of a key character (the "Sweetie 16" colours); 0 (transparent) for any other character.
  static Color keyColor(char c);

  // The one set of 16 x 16 sprite rows that the samples, the community previews, the atlas samples and
  // the app-icon characters all draw from.
  static const Rows& knightRows();
  static const Rows& slimeRows();
  static const Rows& potionRows();
  static const Rows& coinRows();
  static const Rows& heartRows();
  // The 16 rows of the generated grass tile.
  static Rows grass();

  // As wide as the first row and as tall as the number of rows, each character through the key; a new
  // buffer at revision 0. No rows, or an empty first row: ArgumentError.
  static PixelBufferPtr buffer(const Rows& rows);
  // The rows' size, the default three layers, the sprite in the top layer "Nét viền" of every frame.
  static std::shared_ptr<PixelDocument> document(const Rows& rows, int frames = 1);
  // The default three layers with the sprite split over them by colour (outline "k" on top, shades in
  // the middle, the rest at the bottom); with bob, odd frames show it one pixel lower, its bottom row kept.
  static std::shared_ptr<PixelDocument> layeredDocument(const Rows& rows, bool bob = true, int frames = 4);

  static NewProjectSpec knightSpec();
  static std::shared_ptr<PixelDocument> knightDocument();
  static std::shared_ptr<PixelDocument> knightEditorDocument();
  static std::shared_ptr<PixelDocument> potionEditorDocument();
  // The slime over 6 frames with the colour variants "Lửa", "Băng" and "Đá".
  static std::shared_ptr<PixelDocument> slimeVariantsDocument();
  // The bobbing knight tagged "attack" with hurt and hit boxes, a pivot and a "hand" anchor.
  static std::shared_ptr<PixelDocument> knightAttackDocument();
  // The knight in six part layers over 4 frames, all but the legs one row lower on odd frames.
  static std::shared_ptr<PixelDocument> knightPartsDocument();
  // The still six-part knight over 12 frames tagged idle, walk and attack with their own durations.
  static std::shared_ptr<PixelDocument> knightTimelineDocument();
  // The still six-part knight in one frame with the walk motion preset applied at amplitude 1: 8 frames
  // showing frame 0's cels, linked, moved by the parts' tracks, and the two footstep events.
  static std::shared_ptr<PixelDocument> knightWalkDocument();
};

}  // namespace quorvel
