#pragma once
// The walk-cycle template: a stick figure three heads tall in a fixed 32 × 32 figure space (x to the
// right, y down, centred on x = 16, the ground at y = 30), posed for any frame of a walk cycle. The same
// model gives the pixel guide drawn on the "Hướng dẫn" layer of a new document and the vector guides of
// the template screen. Pure data and builders; no storage, no screen.

#include <array>
#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include "app/src/data/community/library_records.h"
#include "app/src/util/enum_vocabulary.h"
#include "core/src/model/pixel_buffer.h"
#include "core/src/model/palette.h"
#include "core/src/util/enum_table.h"

namespace quorvel {

class PaletteCatalog;
class PixelDocument;

// A segment of the figure from (x0, y0) to (x1, y1); far limbs lie behind the body.
struct WalkLimb {
  bool far;
  double x0, x1, y0, y1;
};

// The pose of one frame, in figure units. With φ = 2π · frame / frames, s = sin φ and the bob
// b = 0.8 · |cos φ|, the near leg and far arm swing forward with s while the others swing back.
struct WalkPose {
  double headY, neckY, shoulderY, hipY;
  double kneeX, kneeY, footX;
  double farKneeX, farKneeY, farFootX;
  double handX, farHandX, handY;

  static constexpr double kFigure = 32;  // the figure space's side
  static constexpr double kGround = 30;
  static constexpr double kCenter = 16;
  static constexpr double kHeadRadius = 3.2;

  // frames > 0.
  static WalkPose at(int frame, int frames);
  // Spine, near thigh, near shin, far thigh, far shin, near arm, far arm: always these seven, in order.
  std::array<WalkLimb, 7> limbs() const;
};

// The construction guides the template screen switches, in the order it lists and paints them.
enum class WalkGuide { proportions, lines, center, pose };
struct WalkGuideSwatch {
  Color color;
};
inline constexpr EnumRow<WalkGuide, WalkGuideSwatch> kWalkGuideRows[] = {
    {WalkGuide::proportions, "proportions", "Khối đầu · thân · chân", {0xB361AFEFu}},
    {WalkGuide::lines, "lines", "Vai · hông · mặt đất", {0xFF56B6C2u}},
    {WalkGuide::center, "center", "Trục giữa", {0xFF949BABu}},
    {WalkGuide::pose, "pose", "Tư thế khung hiện tại", {0xFFE6E9EFu}},
};
inline constexpr EnumTable kWalkGuideTable{"WalkGuide", kWalkGuideRows};
static_assert(kWalkGuideTable.inOrder());
inline constexpr auto kWalkGuides = kWalkGuideTable.values();
class WalkGuides : public EnumVocabulary<kWalkGuideTable> {
 public:
  static Color color(WalkGuide guide) { return kWalkGuideTable.extra(guide).color; }
};

class WalkTemplate {
 public:
  WalkTemplate() = delete;

  static inline const QString kGuideLayer = QStringLiteral("Hướng dẫn");
  static constexpr double kGuideOpacity = 0.5;

  // The tags of the rows of frames, one per walking direction, chosen by the number of directions:
  // 1 gives "walk_side", 4 four tags, any other count the eight of an eight-way walk.
  static QStringList directionTags(int directions);
  // The rows a document of this choice holds: 1 when all its frames would pass the document's frame limit.
  static int directionsIn(const WalkTemplateSpec& spec);
  // A new size × size document with the layers "Màu nền", "Đổ bóng", "Nét viền" and the guide layer on
  // top (half transparent, locked), one row of frames per direction, each frame tagged with its row's
  // direction and holding the pose of its place in the cycle on its own guide cel. A choice beyond the
  // document's limits fails as the document's constructor does.
  static std::shared_ptr<PixelDocument> document(const WalkTemplateSpec& spec, PalettePtr palette);
  // Draws the ground, the far limbs, the near limbs and the head of the pose into a square buffer scaled
  // from the figure space (k = width / 32); points outside the buffer are clamped to its edge.
  static void drawGuide(PixelBuffer& buffer, const WalkPose& pose);
  // The palette a menu value names: " (của bạn)" dropped, then the built-in palettes, the catalogue and
  // the user's own palettes by id are searched in turn; "Sweetie 16" when none matches. Never null.
  static PalettePtr palette(const QString& name, const PaletteCatalog& catalog, const std::vector<MyPalette>& mine);
};

}  // namespace quorvel
