// The small views the editor's layouts and panels share: chips, swatch tiles, the notice pill, the
// colour conversion and the fold line. Grabs are saved beside the test binary for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include <QHBoxLayout>

#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/canvas/controller_image_source.h"
#include "app/src/editor/canvas/editor_images.h"
#include "app/src/editor/common/color_of.h"
#include "app/src/editor/common/editor_notice.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/fold_line.h"
#include "app/src/editor/common/swatch_tile.h"
#include "app/src/editor/common/toggle_chip.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/event_loop.h"
#include "design/src/qv_adaptive_info.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/widgets/qv_disabled_look.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace small_views_test {

// The results of the save calls are not checked, so a directory that cannot be written loses the
// pictures without failing a test.
QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

TEST(SmallViewsTest, ToggleChipShowsItsStateInFillAndAccessibility) {
  QWidget row;
  auto* layout = new QHBoxLayout(&row);
  int taps = 0;
  auto* on = new ToggleChip(QStringLiteral("Lưới"), true, [&taps] { taps += 1; }, QvIcons::grid());
  // An empty action is passed rather than null: a chip without one is drawn dimmed, and the check
  // for the plain raised fill below would fail.
  auto* off = new ToggleChip(QStringLiteral("Onion skin"), false, [] {}, nullptr, 36, true);
  layout->addWidget(on);
  layout->addWidget(off);
  ASSERT_TRUE(qvtest::showWindow(&row));
  row.grab().save(shot("toggle_chips.png"));

  EXPECT_EQ(on->toggled(), std::optional<bool>(true));
  EXPECT_EQ(off->toggled(), std::optional<bool>(false));
  EXPECT_EQ(on->semanticLabel(), QStringLiteral("Lưới"));
  EXPECT_GE(on->height(), 44);  // the hit box
  // Taken from contentRect because the hit box can be taller than the painted face. Four pixels in
  // from the left edge at mid-height is meant to hit bare fill, not the label or icon.
  const QPoint inOn = on->contentRect().topLeft() + QPoint(4, on->contentRect().height() / 2);
  const QPoint inOff = off->contentRect().topLeft() + QPoint(4, off->contentRect().height() / 2);
  const QColor onFill = qvtest::pixelAt(on, inOn);
  // Only a lean towards blue is asked for, not an exact colour: red 40 with blue 51 passes, red 40
  // with blue 50 does not.
  EXPECT_GT(onFill.blue(), onFill.red() + 10);  // tinted with the accent
  EXPECT_EQ(qvtest::pixelAt(off, inOff), QColor(QvColors::raised));
  qvtest::click(on);
  EXPECT_EQ(taps, 1);
  // The state can also be set from outside, with no tap involved.
  off->setOn(true);
  EXPECT_EQ(off->toggled(), std::optional<bool>(true));
}

TEST(SmallViewsTest, AChipWithoutAnActionIsDimmedUntilItHasOne) {
  QWidget row;
  auto* layout = new QHBoxLayout(&row);
  auto* chip = new ToggleChip(QStringLiteral("Cắt ra lớp"), false, nullptr, QvIcons::scissors(), 36, true);
  layout->addWidget(chip);
  ASSERT_TRUE(qvtest::showWindow(&row));
  row.grab().save(shot("toggle_chip_disabled.png"));
  // Guards the sample point below: if the face filled the whole chip, y = 0 would lie on the face
  // and not on what is behind it.
  ASSERT_GT(chip->height(), chip->contentRect().height());
  const QPoint inFill = chip->contentRect().topLeft() + QPoint(4, chip->contentRect().height() / 2);
  const QPoint beside(inFill.x(), 0);  // in the hit box above the face: what the face is drawn over
  QColor faded(QvColors::raised);
  faded.setAlphaF(QvDisabledLook::kOpacity);
  const QColor under = qvtest::pixelAt(chip, beside);
  // Source-over blending by channel: face × opacity + backdrop × (1 − opacity). At an opacity of
  // 0.4, for example, a face value of 100 over 50 would give 70.
  const QColor expected = QColor::fromRgbF(faded.redF() * faded.alphaF() + under.redF() * (1 - faded.alphaF()),
                                           faded.greenF() * faded.alphaF() + under.greenF() * (1 - faded.alphaF()),
                                           faded.blueF() * faded.alphaF() + under.blueF() * (1 - faded.alphaF()));
  const QColor seen = qvtest::pixelAt(chip, inFill);
  // The three channel differences are summed, so 6 leaves about 2 per channel for rounding in the
  // painting and in this calculation.
  EXPECT_LE(std::abs(seen.red() - expected.red()) + std::abs(seen.green() - expected.green()) +
                std::abs(seen.blue() - expected.blue()),
            6)
      << seen.name().toStdString() << " for " << expected.name().toStdString();
  // Given an action, the chip shows its plain look again; without one once more, it shows no hover.
  chip->setOnTap([] {});
  EXPECT_EQ(qvtest::pixelAt(chip, inFill), QColor(QvColors::raised));
  chip->setOnTap(nullptr);
  // The pointer is moved over the chip only after its action is gone. The fill must then equal the
  // first dimmed sample exactly, so neither hover nor the spell with an action leaves a trace.
  qvtest::moveMouse(chip, inFill);
  EXPECT_FALSE(chip->interaction().hovered);
  EXPECT_EQ(qvtest::pixelAt(chip, inFill), seen);
}

TEST(SmallViewsTest, SwatchTilesAreNeverEnlargedAndNeedNoMoreThan44) {
  SwatchTile small(QColor(0xB1, 0x3E, 0x53), false, [] {}, 24, 24, QStringLiteral("#b13e53"));
  // Each side of the minimum is the asked size capped at 44: 24 stays 24, a width left open gives
  // 44, and 80 x 60 comes down to 44 x 44.
  EXPECT_EQ(small.minSize(), QSizeF(24, 24));
  SwatchTile wide(QColor(0xB1, 0x3E, 0x53), false, [] {}, std::nullopt, 44, QStringLiteral("#b13e53"));
  EXPECT_EQ(wide.minSize(), QSizeF(44, 44));
  SwatchTile big(QColor(0xB1, 0x3E, 0x53), true, [] {}, 80, 60, QStringLiteral("#b13e53"));
  EXPECT_EQ(big.minSize(), QSizeF(44, 44));
  EXPECT_EQ(big.selected(), std::optional<bool>(true));
}

TEST(SmallViewsTest, ASelectedSwatchIsRingedInAccentWithADarkInnerRing) {
  QWidget row;
  auto* layout = new QHBoxLayout(&row);
  auto* plain = new SwatchTile(QColor(0xFF, 0xCD, 0x75), false, [] {}, 40, 40, QStringLiteral("#ffcd75"));
  auto* chosen = new SwatchTile(QColor(0xFF, 0xCD, 0x75), true, [] {}, 40, 40, QStringLiteral("#ffcd75"));
  layout->addWidget(plain);
  layout->addWidget(chosen);
  ASSERT_TRUE(qvtest::showWindow(&row));
  row.grab().save(shot("swatch_tiles.png"));
  const QRect box = chosen->contentRect();
  // In the tile's own coordinates. It serves for the plain tile too, since both are asked for at
  // 40 x 40 in the same row.
  const int midY = box.center().y();
  EXPECT_EQ(qvtest::pixelAt(chosen, {box.left(), midY}), QColor(QvColors::accent));  // 2 px ring
  EXPECT_EQ(qvtest::pixelAt(chosen, {box.left() + 1, midY}), QColor(QvColors::accent));
  EXPECT_LT(qvtest::pixelAt(chosen, {box.left() + 2, midY}).lightness(), 60);  // the inner dark ring
  EXPECT_EQ(qvtest::pixelAt(chosen, box.center()), QColor(0xFF, 0xCD, 0x75));
  // The same column that is accent on the chosen tile, so the ring is shown to come from the
  // selection.
  EXPECT_NE(qvtest::pixelAt(plain, {plain->contentRect().left() + 1, midY}), QColor(QvColors::accent));
}

TEST(SmallViewsTest, TheNoticeShowsAPillThatATapClears) {
  auto document = test::smallDocument(16, 16);
  // Hidden before the controller is made, so that the stroke further down is refused and raises
  // the notice.
  document->layers()[0]->visible = false;
  EditorController editor(document, 0, "t");
  CanvasView view;
  EditorImages images(std::make_shared<ControllerImageSource>(editor));
  struct Screen {
    void run(EditorCommand) {}
    void go(const QString&) {}
  } screen;
  // Declared after the controller, view, images and screen it points to, so it is destroyed before
  // them. The notice is its child and goes with it.
  EditorScope scope({&editor, &view, &images, {&screen, &Screen::run}, {&screen, &Screen::go}});
  scope.resize(480, 160);
  auto* notice = new EditorNotice(&scope);
  notice->setGeometry(0, 0, 480, 160);
  ASSERT_TRUE(qvtest::showWindow(&scope));
  EXPECT_EQ(notice->pill(), nullptr);
  EXPECT_EQ(notice->sizeHint(), QSize(0, 0));  // no notice takes no space

  EXPECT_FALSE(editor.beginStroke(2, 2));  // the hidden layer refuses with a notice
  ASSERT_TRUE(editor.notice().has_value());
  // Read without running the event loop first: the pill must exist as soon as the controller has
  // its notice.
  QvTapArea* pill = notice->pill();
  ASSERT_NE(pill, nullptr);
  EXPECT_EQ(pill->semanticLabel(), *editor.notice());
  EXPECT_EQ(pill->geometry().top(), 12);
  // The middle of the 480 px area is 240. QRect::center works in whole pixels, so an even width
  // can come out one lower: left 190 and width 100 give 239.
  EXPECT_NEAR(pill->geometry().center().x(), 240, 1);
  test::drainEvents();
  scope.grab().save(shot("editor_notice.png"));
  // Sampled 14 px below the centre to miss the line of text and hit the pill's fill.
  EXPECT_EQ(qvtest::pixelAt(pill, pill->contentRect().center() + QPoint(0, 14)), QColor(QvColors::raised));

  // The tap takes the pill away, so the local pointer is not used after this.
  qvtest::click(pill);
  EXPECT_FALSE(editor.notice().has_value());
  EXPECT_EQ(notice->pill(), nullptr);
}

TEST(SmallViewsTest, ColoursAndFoldLines) {
  // The top byte is alpha, while QColor takes alpha as its last argument.
  EXPECT_EQ(colorOf(0x80FF0000u), QColor(255, 0, 0, 0x80));
  const QvAdaptiveInfo flat(QSizeF(900, 600), QvLayout::medium, QvPosture::normal, std::nullopt);
  // True asks for the upright line, at x = 900 / 2 over the full height; false asks for the level
  // one, at y = 600 / 2. With no hinge the rectangle has no thickness.
  EXPECT_EQ(foldLine(flat, true), QRectF(450, 0, 0, 600));
  EXPECT_EQ(foldLine(flat, false), QRectF(0, 300, 900, 0));
  const QRectF hinge(440, 0, 20, 600);
  const QvAdaptiveInfo book(QSizeF(900, 600), QvLayout::medium, QvPosture::book, hinge);
  // An upright hinge is returned whole, with its 20 px width, in place of the middle line.
  EXPECT_EQ(foldLine(book, true), hinge);
  EXPECT_EQ(foldLine(book, false), QRectF(0, 300, 900, 0));  // the hinge runs the other way
  const QvAdaptiveInfo odd(QSizeF(901, 601), QvLayout::medium, QvPosture::normal, std::nullopt);
  // 901 / 2 is 450.5, which becomes 451; cutting off the fraction would give 450.
  EXPECT_EQ(foldLine(odd, true), QRectF(451, 0, 0, 601));  // halves round away from zero
}

}  // namespace small_views_test
}  // namespace quorvel
