// The hit-box editor's rules without widgets: the strip across tag runs, the clamps of drag corners and
// pivots, the wrap of playback inside the strip, and the status texts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/src/screens/hitbox_editor/hitbox_rules.h"
#include "core/src/model/document.h"

namespace quorvel {
namespace hitbox_rules_test {

PixelDocumentPtr tagged(const std::vector<std::optional<std::string>>& tags) {
  DocumentOptions options;
  options.frameCount = static_cast<int>(tags.size());
  auto document = std::make_shared<PixelDocument>(4, 4, options);
  for (std::size_t f = 0; f < tags.size(); ++f) document->frames[f]->tag = tags[f];
  return document;
}

TEST(HitboxRules, TheStripIsEveryFrameOfTheCurrentTagAcrossItsRunsOrEveryFrameWithoutOne) {
  const auto none = std::nullopt;
  const PixelDocumentPtr document = tagged({none, "attack", "attack", "idle", none, "attack"});
  struct Case {
    int current;
    std::vector<int> strip;
  };
  const Case cases[] = {
      {0, {0, 1, 2, 3, 4, 5}},  // untagged: the whole document
      {1, {1, 2, 5}},           // "attack" in two separate runs
      {5, {1, 2, 5}},
      {3, {3}},
      {4, {0, 1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    EXPECT_EQ(HitboxRules::strip(*document, c.current), c.strip);
  }
  const PixelDocumentPtr plain = tagged({none, none, none});
  EXPECT_EQ(HitboxRules::strip(*plain, 1), (std::vector<int>{0, 1, 2}));
}

TEST(HitboxRules, PlaybackWrapsInsideTheStripAndAStripOfOneStays) {
  const std::vector<int> strip{1, 2, 5};
  EXPECT_EQ(HitboxRules::nextInStrip(strip, 1), 2);
  EXPECT_EQ(HitboxRules::nextInStrip(strip, 2), 5);
  EXPECT_EQ(HitboxRules::nextInStrip(strip, 5), 1);
  EXPECT_EQ(HitboxRules::nextInStrip({3}, 3), 3);
}

TEST(HitboxRules, DragCornersStayOnTheCanvasAndPivotsMayTakeTheLineUnderTheLastRow) {
  struct Case {
    PixelPoint cell;
    PixelPoint corner;
    PixelPoint pivot;
  };
  // A 32 × 24 canvas.
  const Case cases[] = {
      {{10, 4}, {10, 4}, {10, 4}},
      {{-5, -1}, {0, 0}, {0, 0}},
      {{40, 5}, {31, 5}, {31, 5}},     // right of the canvas: the last column
      {{7, 24}, {7, 23}, {7, 24}},     // just below: the bottom line for a pivot
      {{7, 90}, {7, 23}, {7, 24}},
      {{99, 99}, {31, 23}, {31, 24}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.cell.x << "," << c.cell.y);
    EXPECT_EQ(HitboxRules::clampToCanvas(c.cell, 32, 24), c.corner);
    EXPECT_EQ(HitboxRules::pivotFor(c.cell, 32, 24), c.pivot);
  }
}

TEST(HitboxRules, StatusTexts) {
  EXPECT_EQ(HitboxRules::position(PixelPoint{3, 4}, 8, 8), QStringLiteral("x 3 · y 4"));
  EXPECT_EQ(HitboxRules::position(PixelPoint{8, 4}, 8, 8), QStringLiteral("x – · y –"));
  EXPECT_EQ(HitboxRules::position(std::nullopt, 8, 8), QStringLiteral("x – · y –"));
  EXPECT_EQ(HitboxRules::subtitle(QStringLiteral("knight"), std::string("attack"), 4),
            QStringLiteral("knight.qvl · tag attack · 4 khung"));
  EXPECT_EQ(HitboxRules::subtitle(QStringLiteral("knight"), std::nullopt, 6),
            QStringLiteral("knight.qvl · không tag · 6 khung"));
  EXPECT_EQ(HitboxRules::boxText(Box{3, 4, 8, 6}), QStringLiteral("3,4 · 8×6"));
}

}  // namespace hitbox_rules_test
}  // namespace quorvel
