#pragma once
// The parts rig: a layered character cut into parts (one per chosen layer or group), each with a pivot,
// the distinct images it shows over the animation laid out in one strip, and per frame which image is
// shown where. The writers in parts_export.h turn it into files.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/src/game/sheets/sprite_sheet_export.h"
#include "core/src/model/layers.h"
#include "core/src/model/pixel_buffer.h"
#include "core/src/model/points.h"

namespace quorvel {

// Positions are 64-bit: a pivot read from a project file may lie anywhere, and scale times pivot must not
// overflow.
struct PartSprite {
  PixelBufferPtr image;  // the cropped pixels, already scaled
  int x = 0;             // top-left in the part's sheet
  int y = 0;
  std::int64_t pivotX = 0;  // the part's pivot relative to the image's top-left, output pixels; may lie outside
  std::int64_t pivotY = 0;
};

// Drawing the sprite at (x - pivotX, y - pivotY) puts its pixels where they lie on the scaled canvas.
struct PartFrame {
  int sprite = 0;      // index into the part's sprites
  std::int64_t x = 0;  // the pivot on the scaled canvas in this frame
  std::int64_t y = 0;
  std::int64_t dx = 0;  // the scaled cel offset; 0 for a group
  std::int64_t dy = 0;
};

struct Part {
  LayerNodePtr node;
  std::string name;
  std::string path;  // enclosing group names outermost first, then the node's name, joined by "/"
  std::string id;    // slug of the path, unique within one build
  int z = 0;         // position in draw order, 0 at the bottom
  PixelPoint pivot;  // document pixels, unscaled
  // Invariant: no two sprites share pivot offset, size and pixels.
  std::vector<PartSprite> sprites;
  std::vector<std::optional<PartFrame>> frames;  // per exported frame; absent where the part shows nothing
  PixelBufferPtr sheet;
};

class PartsExporter {
 public:
  PartsExporter() = delete;

  // The largest part sheet side; checked before the sheet is allocated.
  static constexpr std::int64_t kMaxPartSheetSide = SheetSizeError::kMaxSide;

  // The parts in draw order (bottom first); reads only scale and padding. ArgumentErrors: "No parts to
  // export", "Part "<name>" is not in this document", "Part "<inner>" is inside "<group>"", "No frames to
  // export", "Part sheet <W>x<H> exceeds 16384" (a SheetSizeError). The document is never changed.
  static std::vector<Part> build(const PixelDocument& document, const ExportOptions& options,
                                 const std::vector<LayerNodePtr>& nodes);
  // Lower-cased, Vietnamese letters folded to their base, other runs turned into "-"; "part" when empty.
  static std::string slugify(const std::string& text);

  // Writers; defined in parts_export.cpp.
  static std::vector<ExportFile> exportParts(const PixelDocument& document, const ExportOptions& options,
                                             EngineMeta meta, const std::string& baseName,
                                             const std::vector<LayerNodePtr>& nodes);
  static std::string partsJson(const PixelDocument& document, const std::vector<Part>& parts,
                               const std::vector<int>& frameList, const std::vector<SheetAnimation>& animations,
                               const std::string& baseName, int scale);
  static std::string unityJson(const PixelDocument& document, const std::vector<Part>& parts,
                               const std::vector<int>& frameList, const std::vector<SheetAnimation>& animations,
                               const std::string& baseName, int scale);
  static std::string godotScene(const PixelDocument& document, const std::vector<Part>& parts,
                                const std::vector<int>& frameList, const std::vector<SheetAnimation>& animations,
                                const std::string& baseName);
 private:
  // Lays the sprites out left to right with gap pixels around and between them, records each sprite's
  // place and returns the part sheet (1x1 transparent without sprites). SheetSizeError "Part sheet <W>x<H>
  // exceeds 16384" before anything is allocated.
  static PixelBufferPtr strip(std::vector<PartSprite>& sprites, std::int64_t gap);
};

namespace detail {
// A Godot node name: "." ":" "@" "/" "\"" "%" replaced by "_"; "Parts" when only white space is left.
std::string nodeSafe(const std::string& text);
// The animations of the exported frames by the sheet rule; positions equal frame positions.
std::vector<SheetAnimation> partAnimations(const PixelDocument& document, const std::vector<int>& frameList);
}  // namespace detail

}  // namespace quorvel
