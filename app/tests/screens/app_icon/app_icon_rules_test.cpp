// The app-icon generator's values: size captions and their status colours under both fits, the chosen
// targets in table order, the icon settings of the default choices, the export texts.
#include "app/src/screens/app_icon/app_icon_rules.h"

#include <gtest/gtest.h>

#include "design/src/qv_colors.h"

namespace quorvel {
namespace app_icon_rules_test {

// Checks the app-icon rules as plain values, without building a widget. One test runs a table of
// size and fit pairs through the caption, colour and check-mark functions; the other follows a
// single state from its defaults through a new selection, an export count and a sprite change.
// target() turns a pixel size into its table entry and throws when no entry has it, so a mistyped
// size fails the test instead of comparing another entry's values.
const IconTarget& target(int size) {
  for (const IconTarget& t : IconTarget::all()) {
    if (t.size == size) return t;
  }
  throw std::runtime_error("no target");
}

struct CaptionCase {
  int size;
  IconFit fit;
  const char* caption;
  QRgb color;
  bool check;
};

TEST(AppIconRulesTest, CaptionsAndColoursFollowTheFit) {
  // The factors count steps of 32 px: 72 = 2 × 32 + 8 leaves 4 a side, and 167 = 5 × 32 + 7 cannot
  // split evenly, hence 3/4. Under fill, 167 / 32 = 5.21875 shows as 5.22. The check mark needs
  // the integer fit as well as a whole factor, so 96 stays green under fill but loses its mark.
  const CaptionCase cases[] = {
      {48, IconFit::integer, "48 px · ×1 + lề 8", QvColors::warning, false},
      {72, IconFit::integer, "72 px · ×2 + lề 4", QvColors::warning, false},
      {96, IconFit::integer, "96 px · ×3", QvColors::success, true},
      {167, IconFit::integer, "167 px · ×5 + lề 3/4", QvColors::warning, false},
      {192, IconFit::integer, "192 px · ×6", QvColors::success, true},
      {512, IconFit::integer, "512 px · ×16", QvColors::success, true},
      {1024, IconFit::integer, "1024 px · ×32", QvColors::success, true},
      {48, IconFit::fill, "48 px · ×1.50", QvColors::errorText, false},
      {167, IconFit::fill, "167 px · ×5.22", QvColors::errorText, false},
      {96, IconFit::fill, "96 px · ×3", QvColors::success, false},
      {1024, IconFit::fill, "1024 px · ×32", QvColors::success, false},
  };
  for (const CaptionCase& c : cases) {
    EXPECT_EQ(AppIconRules::sizeCaption(target(c.size), c.fit), QString::fromUtf8(c.caption)) << c.size;
    EXPECT_EQ(AppIconRules::statusColor(target(c.size), c.fit), c.color) << c.size;
    EXPECT_EQ(AppIconRules::showsCheck(target(c.size), c.fit), c.check) << c.size;
  }
  // The table compares against the constant itself, so only this line notices a changed colour
  // value.
  EXPECT_EQ(QColor::fromRgba(QvColors::errorText).name(), QStringLiteral("#ef8f97"));
}

TEST(AppIconRulesTest, ChoicesMakeTheSpecAndTheTargetsGoOutInTableOrder) {
  AppIconState state = AppIconRules::initial();
  EXPECT_EQ(state.targets.size(), 11u);
  EXPECT_EQ(AppIconRules::exportLabel(state), QStringLiteral("Xuất 11 kích thước"));
  const AppIconSpec spec = AppIconRules::spec(state);
  EXPECT_EQ(spec.sprite.width(), 16);
  EXPECT_EQ(spec.sprite.get(6, 0), 0xFFB13E53u);  // the knight's plume
  EXPECT_EQ(spec.scale, 2);
  EXPECT_EQ(spec.background, IconBackground::dither);
  EXPECT_EQ(spec.primary, 0xFF3B5DC9u);
  EXPECT_EQ(spec.secondary, 0xFF29366Fu);
  EXPECT_TRUE(spec.outline);
  EXPECT_EQ(spec.outlineColor, 0xFF1A1C2Cu);
  EXPECT_EQ(spec.mask, IconMask::squircle);

  state.targets = {1024, 48, 152};
  std::vector<int> sizes;
  for (const IconTarget& t : AppIconRules::chosenTargets(state)) sizes.push_back(t.size);
  EXPECT_EQ(sizes, (std::vector<int>{48, 152, 1024}));
  // Set by hand in place of a real export; a present count switches the label from sizes to files.
  state.exportedCount = 3;
  EXPECT_EQ(AppIconRules::exportLabel(state), QStringLiteral("Đã tạo 3 tệp"));

  state.sprite = IconSprite::coin;
  EXPECT_EQ(AppIconRules::spec(state).sprite.get(5, 2), 0xFF1A1C2Cu);
  EXPECT_EQ(AppIconRules::zipName(IconSprite::coin), QStringLiteral("coin_icons.zip"));
  EXPECT_EQ(AppIconRules::labelOf(IconSprite::potion), QStringLiteral("Bình máu"));
  // The key 'b' gives the default primary colour, 0xFF3B5DC9, written without its alpha.
  EXPECT_EQ(AppIconRules::swatchLabel(QStringLiteral("chính"), 'b'), QStringLiteral("Màu chính #3b5dc9"));
  EXPECT_EQ(AppIconRules::exportedToast(3, QStringLiteral("/x/y.zip")), QStringLiteral("Đã tạo 3 kích thước → /x/y.zip"));
}

}  // namespace app_icon_rules_test
}  // namespace quorvel
