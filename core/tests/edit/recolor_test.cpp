/*
 * Adds custom colours and generated ramps to a document and checks both its swatches and its undo
 * history. Each call reports what it managed to add, and a successful one leaves exactly one undo
 * step. The custom list holds at most 16 colours, so the tests fill it to the brim to see what is
 * cut off or refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/src/color/color.h"
#include "core/src/model/document.h"
#include "core/src/history/history.h"
#include "core/src/edit/recolor.h"

namespace quorvel {
namespace recolor_test {

constexpr Color kRed = 0xFFC03030u, kGreen = 0xFF30C030u, kBlue = 0xFF3030C0u;

std::vector<Color> colours(int count) {
  std::vector<Color> list;
  // Gives distinct opaque greys, 0x101010 first, up to a count of 15; a sixteenth would carry into
  // the alpha byte.
  for (int i = 0; i < count; ++i) list.push_back(0xFF000000u | static_cast<Color>(0x101010 * (i + 1)));
  return list;
}

TEST(Recolor, AddCustomAsRampIsOneUndoStep) {
  PixelDocument doc(4, 4);
  History history;
  const SwatchesPtr before = doc.swatches;
  ASSERT_TRUE(before->isEmpty());

  EXPECT_EQ(Recolor::addCustom(doc, history, {kRed, kGreen, kBlue}, true), 3);
  EXPECT_EQ(doc.swatches->custom(), (std::vector<Color>{kRed, kGreen, kBlue}));
  EXPECT_EQ(doc.swatches->ramps(), (std::vector<ColorRamp>{{kRed, kGreen, kBlue}}));
  ASSERT_EQ(history.undoStack().size(), 1u);
  EXPECT_EQ(history.undoStack()[0]->label(), "Thêm màu tự tạo");

  ASSERT_TRUE(history.undo(doc));
  EXPECT_EQ(doc.swatches, before);

  // Without the last argument the colours are added as loose customs and no ramp is recorded.
  EXPECT_EQ(Recolor::addCustom(doc, history, {kRed, kGreen}), 2);
  EXPECT_TRUE(doc.swatches->ramps().empty());
}

TEST(Recolor, AddCustomTakesOnlyWhatFits) {
  PixelDocument doc(4, 4);
  History history;
  EXPECT_EQ(Recolor::addCustom(doc, history, colours(14)), 14);
  // Fourteen slots are taken, so only red and green fit. A later call that adds nothing must not
  // push an undo step.
  EXPECT_EQ(Recolor::addCustom(doc, history, {kRed, kGreen, kBlue}), 2);
  EXPECT_EQ(doc.swatches->custom().size(), Swatches::kMaxCustom);
  const SwatchesPtr full = doc.swatches;
  EXPECT_EQ(Recolor::addCustom(doc, history, {kBlue}), 0);
  EXPECT_EQ(doc.swatches, full);
  EXPECT_EQ(history.undoStack().size(), 2u);
}

TEST(Recolor, AddRampNeedsSixFreeSlots) {
  PixelDocument doc(4, 4);
  History history;
  ASSERT_EQ(Recolor::addCustom(doc, history, colours(11)), 11);
  // A ramp takes six slots: 11 + 6 exceeds 16 and is refused whole, while 10 + 6 just fits.
  EXPECT_FALSE(Recolor::addRamp(doc, history, kRed, 1.0, 20.0));
  EXPECT_EQ(history.undoStack().size(), 1u);

  ASSERT_TRUE(history.undo(doc));
  ASSERT_EQ(Recolor::addCustom(doc, history, colours(10)), 10);
  ASSERT_TRUE(Recolor::addRamp(doc, history, kRed, 1.5, 20.0));
  ASSERT_EQ(history.undoStack().size(), 2u);
  EXPECT_EQ(history.undoStack()[1]->label(), "Tạo dải 7 bậc");

  // The last two arguments come in the opposite order to addRamp. The ramp keeps all seven steps,
  // but ramp[3] is not added to the customs.
  const std::vector<Color> ramp = ColorMath::generateRamp(kRed, 20.0, 1.5);
  ASSERT_EQ(doc.swatches->ramps(), (std::vector<ColorRamp>{ramp}));
  const std::vector<Color>& custom = doc.swatches->custom();
  ASSERT_EQ(custom.size(), 16u);
  EXPECT_EQ(std::vector<Color>(custom.begin() + 10, custom.end()),
            (std::vector<Color>{ramp[0], ramp[1], ramp[2], ramp[4], ramp[5], ramp[6]}));
}

}  // namespace recolor_test
}  // namespace quorvel
