#pragma once
// The app-icon generator as values: the four characters, the user's choices (AppIconState), the icon
// spec they make, the size captions with their status colours, and the texts of the export.

#include <array>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include <QRgb>
#include <QString>

#include "app/src/data/samples/sample_sprites.h"
#include "core/src/game/icons/app_icon.h"
#include "core/src/util/enum_table.h"

namespace quorvel {

enum class IconSprite { knight, slime, potion, coin };
inline constexpr EnumTable kIconSprites{std::array<EnumRow<IconSprite>, 4>{{
    {IconSprite::knight, "knight", "Hiệp sĩ"},
    {IconSprite::slime, "slime", "Slime"},
    {IconSprite::potion, "potion", "Bình máu"},
    {IconSprite::coin, "coin", "Đồng xu"},
}}};
static_assert(kIconSprites.inOrder());

// Every choice starts at the tool's defaults. Colours are key letters of the sample palette.
struct AppIconState {
  IconSprite sprite = IconSprite::knight;
  int scale = 2;  // 2 fills the 32 x 32 source, 1 leaves a margin
  IconBackground background = IconBackground::dither;
  char primary = 'b';
  char secondary = 'B';
  bool outline = true;
  bool safeZone = false;
  IconMask mask = IconMask::squircle;
  IconFit fit = IconFit::integer;
  std::set<int> targets;                   // sizes of the chosen targets (each target's size is its own)
  std::optional<int> exportedCount;        // sizes of the last export; cleared by every change but the safe zone
};

class AppIconRules {
 public:
  AppIconRules() = delete;

  static constexpr Color kOutlineColor = 0xFF1A1C2C;

  // The defaults with all eleven targets chosen.
  static AppIconState initial();
  static const Rows& rowsOf(IconSprite sprite);
  static QString labelOf(IconSprite sprite);
  // The spec of the choices: the sprite's 16 x 16 buffer at the chosen scale, background, colours,
  // the dark outline and the mask.
  static AppIconSpec spec(const AppIconState& state);
  // The chosen targets in table order, whatever the order they were ticked in.
  static std::vector<IconTarget> chosenTargets(const AppIconState& state);

  // "Xuất 11 kích thước", or "Đã tạo 3 tệp" after an export.
  static QString exportLabel(const AppIconState& state);
  // The target's caption without any check mark: "48 px · ×1 + lề 8", "96 px · ×3", "167 px · ×5.22".
  static QString sizeCaption(const IconTarget& target, IconFit fit);
  // Green for whole multiples of 32 under either fit; amber otherwise with integer fit, red with fill.
  static QRgb statusColor(const IconTarget& target, IconFit fit);
  // Whether the caption is followed by a check mark.
  static bool showsCheck(const IconTarget& target, IconFit fit);
  static QString fitExplanation(IconFit fit);
  // "<sprite value name>_icons.zip".
  static QString zipName(IconSprite sprite);
  static QString exportedToast(int sizes, const QString& path);
  // The accessible label of a colour swatch: "Màu chính #3b5dc9".
  static QString swatchLabel(const QString& role, char letter);
};

}  // namespace quorvel
