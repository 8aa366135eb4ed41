/*
 * Drives buttons, icon buttons and cards with real mouse and key input, grabs what they paint and
 * compares single pixels with the design colours. ButtonScene sets up one button in one state; the
 * tables then say which fill, edge and text colour that state must show. Translucent colours are
 * first blended over the window's own background, because a grab holds only the blended result.
 * The remaining tests check sizes, hit areas, label clipping and accessible names, which need
 * little or no painting.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>

#include "design/tests/controls/pixel_probe.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/tests/support/widget_harness.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_card.h"
#include "design/src/widgets/qv_icon_button.h"
#include "design/src/widgets/qv_panel.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_tag.h"

namespace button_test {

// The states a ButtonScene can be put into. Each is reached by input or by leaving out the
// handler, not by setting a flag on the button.
enum class State { idle, hover, pressed, focus, disabled };

const char* stateName(State s) {
  switch (s) {
    case State::idle: return "idle";
    case State::hover: return "hover";
    case State::pressed: return "pressed";
    case State::focus: return "focus";
    case State::disabled: return "disabled";
  }
  // Not reached for the enumerators above; it gives the function a value on every path.
  return "";
}

// One button alone in a window, driven into a state with real input.
struct ButtonScene {
  QWidget window;
  QvButton* button;
  // Counts presses that reached the handler; it stays 0 for a disabled button, which has none.
  int taps = 0;

  // Order matters: the button gets its handler and size before the window is shown, and input is
  // sent only after that, since the events need a visible window. The label can be replaced where
  // a short one is needed to test the minimum width.
  ButtonScene(QvButtonVariant variant, QvButtonSize size, State state, const QString& label = QStringLiteral("Lưu")) {
    window.resize(240, 90);
    button = new QvButton(label, variant, size, &window);
    button->setObjectName(QStringLiteral("button"));
    // A button without a press handler is a disabled one, so leaving this out is what creates the
    // disabled state.
    if (state != State::disabled) button->setOnPressed([this] { ++taps; });
    button->move(20, 20);
    // There is no layout in the window, so the button has to be given its preferred size by hand.
    button->resize(button->sizeHint());
    qvtest::showWindow(&window);
    // Parks the pointer in the corner, away from the button at (20, 20). A pointer left over from
    // an earlier scene could otherwise make an idle button look hovered.
    qvtest::moveMouse(&window, QPoint(2, 2));
    switch (state) {
      case State::hover: qvtest::moveMouse(button, QPoint(4, button->height() / 2)); break;
      case State::pressed: qvtest::press(button, QPoint(4, button->height() / 2)); break;
      // Focus comes from the Tab key because the ring tests expect the look of keyboard focus.
      case State::focus: qvtest::pressKey(&window, Qt::Key_Tab); break;
      default: break;
    }
  }
  // Lets go of a button still held down, so that the press does not carry over into the next
  // scene. The members are still alive here, so the handler may safely count the tap.
  ~ButtonScene() {
    if (button->interaction().pressed) qvtest::release(button, QPoint(4, button->height() / 2));
  }

  QImage grab() { return qvtest::grabImage(&window); }
  // The painted body in window coordinates. It can be smaller than the widget, whose height
  // includes the extra touch area, so pixel probes must start from this and not from the button's
  // geometry.
  QRect body() const { return QRect(button->mapTo(&window, button->contentRect().topLeft()), button->contentRect().size()); }
  // Read from the same corner where the pointer is parked, which the button never covers.
  QColor background() { return qvtest::pixelAt(&window, QPoint(2, 2)); }
};

// Runs every variant through every state. For each pair it probes the fill, the left edge and the
// text colour, then the font weight.
TEST(Button, EachVariantAndStatePaintsItsFillBorderAndText) {
  struct Case {
    QvButtonVariant variant;
    State state;
    QColor fill;                    // before compositing over the window
    // No value means that no line is drawn, so the edge must show the fill itself.
    std::optional<QColor> border;   // at the body's left edge
    QColor text;
  };
  const QColor raised(QvColors::raised), border(QvColors::border), none(Qt::transparent);
  // White at a given alpha: 0x0D is 13 of 255, a lightening of about 5 %, and 0x14 is 20 of 255,
  // about 8 %.
  const auto white = [](int alpha) { return QColor(255, 255, 255, alpha); };
  const std::vector<Case> cases = {
      {QvButtonVariant::primary, State::idle, QColor(QvColors::accent), std::nullopt, QColor(QvColors::inset)},
      {QvButtonVariant::primary, State::hover, QColor(QvColors::accentHover), std::nullopt, QColor(QvColors::inset)},
      {QvButtonVariant::primary, State::pressed, QColor(QvColors::accentPressed), std::nullopt, QColor(QvColors::inset)},
      {QvButtonVariant::primary, State::focus, QColor(QvColors::accent), QColor(QvColors::accent), QColor(QvColors::inset)},
      {QvButtonVariant::secondary, State::idle, raised, border, QColor(QvColors::textStrong)},
      {QvButtonVariant::secondary, State::hover, QColor(0x37, 0x3C, 0x44), border, QColor(QvColors::textStrong)},
      {QvButtonVariant::secondary, State::pressed, QColor(0x3D, 0x41, 0x49), border, QColor(QvColors::textStrong)},
      {QvButtonVariant::secondary, State::focus, raised, QColor(QvColors::focusHalo), QColor(QvColors::textStrong)},
      {QvButtonVariant::ghost, State::idle, none, std::nullopt, QColor(QvColors::text)},
      {QvButtonVariant::ghost, State::hover, white(0x0D), std::nullopt, QColor(QvColors::text)},
      {QvButtonVariant::ghost, State::pressed, white(0x14), std::nullopt, QColor(QvColors::text)},
      {QvButtonVariant::ghost, State::focus, none, QColor(QvColors::focusHalo), QColor(QvColors::text)},
  };
  std::vector<Case> all = cases;
  // A disabled button looks the same whatever its variant.
  for (auto v : {QvButtonVariant::primary, QvButtonVariant::secondary, QvButtonVariant::ghost}) {
    // The expected row does not depend on v, which is the point: raised fill, plain border and
    // disabled text even for primary and ghost.
    all.push_back({v, State::disabled, raised, border, QColor(QvColors::textDisabled)});
  }
  for (const Case& c : all) {
    SCOPED_TRACE(qvButtonVariantName(c.variant).toStdString() + " " + stateName(c.state));
    ButtonScene scene(c.variant, QvButtonSize::regular, c.state);
    const QImage image = scene.grab();
    const QRect body = scene.body();
    const QColor bg = scene.background();
    // Four pixels in is the first column past the focus ring, which covers columns 0 to 3, and
    // still lies in the padding before the label. One probe point therefore works for every state.
    EXPECT_TRUE(qvtest::near(image.pixelColor(body.left() + 4, body.center().y()), qvtest::over(c.fill, bg)))
        << image.pixelColor(body.left() + 4, body.center().y()).name().toStdString();
    if (c.border) {
      EXPECT_TRUE(qvtest::near(image.pixelColor(body.left(), body.center().y()), *c.border, 3))
          << image.pixelColor(body.left(), body.center().y()).name().toStdString();
    } else {
      EXPECT_TRUE(qvtest::near(image.pixelColor(body.left(), body.center().y()), qvtest::over(c.fill, bg), 3));
    }
    // The inset keeps border and ring out of the count. Glyph edges are antialiased, so only a few
    // pixels carry the full text colour; more than three within a tolerance of 10 are enough.
    EXPECT_GT(qvtest::countNear(image, body.adjusted(10, 8, -10, -8), c.text, 10), 3);
    // The || is evaluated before the ?:, so 600 applies to primary and to anything disabled: a
    // secondary button goes from 500 to 600 when it loses its handler.
    EXPECT_EQ(scene.button->look().weight, c.state == State::disabled || c.variant == QvButtonVariant::primary ? 600 : 500);
  }
}

// The body height follows the size, but the widget never gets smaller than 44 by 44. The
// one-letter label makes the width check count, as the text alone would need far less.
TEST(Button, SizesKeepTheirBodyHeightInsideA44HitBox) {
  struct Case {
    QvButtonSize size;
    int height;
    int radius;
  };
  for (const Case& c : {Case{QvButtonSize::small, 36, 8}, Case{QvButtonSize::regular, 44, 8}, Case{QvButtonSize::large, 48, 12}}) {
    ButtonScene scene(QvButtonVariant::primary, c.size, State::idle, QStringLiteral("A"));
    EXPECT_EQ(scene.button->contentRect().height(), c.height);
    EXPECT_GE(scene.button->height(), 44);
    EXPECT_GE(scene.button->width(), 44);
    EXPECT_EQ(scene.button->borderRadius(), c.radius);
    // The small body sits centred in its hit box, and a tap above it still counts.
    if (c.size == QvButtonSize::small) {
      // (44 - 36) / 2 = 4 pixels of touch area above the small body; the tap below lands at y = 1,
      // inside that strip.
      EXPECT_EQ(scene.button->contentRect().top(), 4);
      qvtest::click(scene.button, QPoint(scene.button->width() / 2, 1));
      EXPECT_EQ(scene.taps, 1);
    }
  }
  EXPECT_EQ(qvButtonSizeName(QvButtonSize::large), QStringLiteral("QvButtonSize.large"));
  EXPECT_EQ(qvButtonVariantName(QvButtonVariant::ghost), QStringLiteral("QvButtonVariant.ghost"));
}

// Reached by Tab, every button shows a ring of two lines along the inside of its body, one of which stands
// out from what it covers: on the primary button's accent fill the accent on the edge (the outer 2 px) and
// the dark line just inside it, at every size and in hover too; on the other looks a dark line
// on the edge and the accent just inside it, so that an edge already drawn in the accent still changes.
TEST(Button, TheFocusRingStandsOutFromTheFill) {
  struct Case {
    QvButtonVariant variant;
    QvButtonSize size;
    bool hovered;
    QColor edge;    // the outer 2 px of the body
    QColor inside;  // 2 to 4 px inside the body's edge
    QColor fill;    // before compositing over the window
  };
  const QColor accent(QvColors::accent), raised(QvColors::raised), halo(QvColors::focusHalo);
  const std::vector<Case> cases = {
      {QvButtonVariant::primary, QvButtonSize::small, false, accent, halo, accent},
      {QvButtonVariant::primary, QvButtonSize::regular, false, accent, halo, accent},
      {QvButtonVariant::primary, QvButtonSize::large, false, accent, halo, accent},
      {QvButtonVariant::primary, QvButtonSize::regular, true, accent, halo, QColor(QvColors::accentHover)},
      {QvButtonVariant::secondary, QvButtonSize::regular, false, halo, accent, raised},
      {QvButtonVariant::ghost, QvButtonSize::regular, false, halo, accent, QColor(Qt::transparent)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(qvButtonVariantName(c.variant).toStdString() + " " + qvButtonSizeName(c.size).toStdString() +
                 (c.hovered ? " hovered" : ""));
    // The scene focuses by Tab first, and the hovered case moves the pointer afterwards, so focus
    // and hover are active together.
    ButtonScene scene(c.variant, c.size, State::focus);
    if (c.hovered) qvtest::moveMouse(scene.button, QPoint(scene.button->width() / 2, scene.button->height() / 2));
    // Stops here if focus never arrived, as the pixel checks below would then describe an
    // unfocused button.
    ASSERT_TRUE(scene.button->focusRingVisible());
    const QImage image = scene.grab();
    const QRect body = scene.body();
    const QColor bg = scene.background();
    const int y = body.center().y();
    // QRect::right() is the last column inside the rect, so right() - x mirrors left() + x without
    // an extra offset.
    for (int x : {0, 1}) {
      EXPECT_TRUE(qvtest::near(image.pixelColor(body.left() + x, y), c.edge, 3)) << x;
      EXPECT_TRUE(qvtest::near(image.pixelColor(body.right() - x, y), c.edge, 3)) << x;
    }
    for (int x : {2, 3}) {
      EXPECT_TRUE(qvtest::near(image.pixelColor(body.left() + x, y), qvtest::over(c.inside, bg), 3))
          << x << " " << image.pixelColor(body.left() + x, y).name().toStdString();
      EXPECT_TRUE(qvtest::near(image.pixelColor(body.right() - x, y), qvtest::over(c.inside, bg), 3)) << x;
    }
    // Column 5 lies past the four ring columns, so the fill must be back: the ring may not tint
    // the whole button.
    EXPECT_TRUE(qvtest::near(image.pixelColor(body.left() + 5, y), qvtest::over(c.fill, bg), 3))
        << image.pixelColor(body.left() + 5, y).name().toStdString();
    EXPECT_EQ(scene.button->lightInside(), c.variant == QvButtonVariant::primary);
  }
}

// The label is far wider than the 120 px button. The text has to give way, while the icon keeps
// its full square and the right padding stays empty.
TEST(Button, LongLabelEllipsisKeepsTheIconWhole) {
  QWidget window;
  window.resize(200, 80);
  auto* button = new QvButton(QStringLiteral("Xuất toàn bộ dự án sang định dạng PNG"), QvButtonVariant::secondary,
                              QvButtonSize::regular, &window);
  button->setIcon(QvIcons::exportIcon());
  // An empty handler is enough to enable the button; without it the icon would be painted in the
  // disabled colour and the probe for textStrong would fail.
  button->setOnPressed([] {});
  button->setGeometry(10, 10, 120, 44);
  ASSERT_TRUE(qvtest::showWindow(&window));
  // Grabs the button alone, so the probe rectangles are in its own coordinates. The right one
  // covers x from 103 to 117 and leaves out the last two columns, where the border is. Its
  // tolerance of 60 is wide on purpose, so that even faint glyph edges count as overflow.
  const QImage image = qvtest::grabImage(button);
  // The icon's 18 px square starts 18 px in (padding) and is drawn in textStrong.
  EXPECT_GT(qvtest::countNear(image, QRect(18, 13, 18, 18), QColor(QvColors::textStrong), 20), 5);
  // Nothing drawn in the right padding: the label stops before it.
  EXPECT_EQ(qvtest::countNear(image, QRect(120 - 17, 14, 15, 16), QColor(QvColors::textStrong), 60), 0);
}

// A screen reader should hear one name. The semantic label replaces the visible one, and the
// button exposes no child that would announce the text a second time.
TEST(Button, AnnouncedBySemanticLabelOrLabelNeverBoth) {
  QvButton button(QStringLiteral("Lưu"), QvButtonVariant::primary, QvButtonSize::regular);
  button.setOnPressed([] {});
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&button);
  EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Lưu"));
  EXPECT_EQ(node->childCount(), 0);
  button.setButtonSemanticLabel(QStringLiteral("Lưu dự án"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&button)->text(QAccessible::Name), QStringLiteral("Lưu dự án"));
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(&button)->state().disabled);
}

// Active and enabled are independent: the accent tint and outline follow active alone, while the
// icon turns grey whenever the button is disabled, even over the active tint.
TEST(IconButton, ActiveAndDisabledLooks) {
  struct Case {
    bool active;
    bool enabled;
    QColor fill;
    std::optional<QColor> border;
    QColor icon;
  };
  const QColor tint = QvColors::withAlpha(QvColors::accent, QvColors::accentTintAlpha);
  const QColor outline = QvColors::withAlpha(QvColors::accent, QvColors::accentOutlineAlpha);
  for (const Case& c : {Case{true, true, tint, outline, QColor(QvColors::accent)},
                        Case{true, false, tint, outline, QColor(QvColors::textDisabled)},
                        Case{false, true, QColor(Qt::transparent), std::nullopt, QColor(QvColors::text)},
                        Case{false, false, QColor(Qt::transparent), std::nullopt, QColor(QvColors::textDisabled)}}) {
    SCOPED_TRACE(std::string(c.active ? "active " : "idle ") + (c.enabled ? "enabled" : "disabled"));
    QWidget window;
    window.resize(100, 80);
    auto* button = new QvIconButton(QvIcons::pencil(), QStringLiteral("Bút chì"), &window);
    button->setActive(c.active);
    if (c.enabled) button->setOnPressed([] {});
    button->move(20, 20);
    button->resize(button->sizeHint());
    ASSERT_TRUE(qvtest::showWindow(&window));
    // look() holds the colours before blending, so they are compared directly; the pixel checks
    // further down repeat this on the blended result.
    EXPECT_EQ(button->look().fill, c.fill);
    EXPECT_EQ(button->look().border, c.border);
    EXPECT_EQ(button->look().icon, c.icon);
    const QImage image = qvtest::grabImage(&window);
    const QRect body(button->mapTo(&window, button->contentRect().topLeft()), button->contentRect().size());
    const QColor bg = image.pixelColor(2, 2);
    EXPECT_TRUE(qvtest::near(image.pixelColor(body.left() + 4, body.center().y()), qvtest::over(c.fill, bg)));
    EXPECT_GT(qvtest::countNear(image, body, c.icon, 12), 3);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(button);
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Bút chì"));
    // Only an active button reports itself as checkable; an inactive one is announced as a plain
    // button.
    EXPECT_EQ(node->state().checkable, c.active);
    // The one text passed to the constructor serves as both accessible name and tooltip, since an
    // icon has no visible label.
    EXPECT_EQ(button->toolTip(), QStringLiteral("Bút chì"));
  }
}

// Two equal cards stand side by side, and only one has a tap handler. Hover must change the fill
// and line of that one and leave the other as it was.
TEST(Card, PressableCardLightensAndShowsAHoverLinePlainCardNeverChanges) {
  QWidget window;
  window.resize(320, 200);
  auto* plain = new QvCard(new QLabel(QStringLiteral("a")), &window);
  plain->setPadding(QMargins(12, 12, 12, 12));
  plain->setGeometry(10, 10, 140, 80);
  auto* pressable = new QvCard(new QLabel(QStringLiteral("b")), &window);
  pressable->setPadding(QMargins(12, 12, 12, 12));
  int taps = 0;
  pressable->setOnTap([&taps] { ++taps; });
  pressable->setGeometry(170, 10, 140, 80);
  ASSERT_TRUE(qvtest::showWindow(&window));

  // Returns the fill, 3 px inside the left edge, and the line, on the edge itself, both at half of
  // the card's 80 px height. It grabs anew on each call, so it shows the state after the latest
  // input.
  const auto probe = [&](QvCard* card) {
    const QImage image = qvtest::grabImage(&window);
    const QPoint origin = card->mapTo(&window, QPoint(0, 0));
    return std::pair{image.pixelColor(origin + QPoint(3, 40)), image.pixelColor(origin + QPoint(0, 40))};
  };
  auto [fill, line] = probe(pressable);
  EXPECT_TRUE(qvtest::near(fill, QColor(QvColors::raised)));
  EXPECT_TRUE(qvtest::near(line, QColor(QvColors::border)));
  qvtest::moveMouse(pressable, QPoint(70, 60));
  // std::tie assigns to the two existing bindings, so fill and line are reused for each probe.
  std::tie(fill, line) = probe(pressable);
  EXPECT_TRUE(qvtest::near(fill, QColor(0x37, 0x3C, 0x44)));
  EXPECT_TRUE(qvtest::near(line, QColor(QvColors::textDisabled)));
  qvtest::click(pressable, QPoint(70, 60));
  EXPECT_EQ(taps, 1);

  qvtest::moveMouse(plain, QPoint(70, 60));
  std::tie(fill, line) = probe(plain);
  EXPECT_TRUE(qvtest::near(fill, QColor(QvColors::raised)));
  EXPECT_TRUE(qvtest::near(line, QColor(QvColors::border)));
  // A card without a handler creates no tap area at all, so there is nothing in it that could
  // react to hover or take clicks.
  EXPECT_EQ(plain->tapArea(), nullptr);
}

// The capitals must keep their Vietnamese marks: ầ becomes Ầ and đ becomes Đ, where an ASCII-only
// conversion would leave both small.
TEST(Labels, SectionLabelUpperCasesVietnameseAndTagHasItsBox) {
  QvSectionLabel label(QStringLiteral("Gần đây"));
  EXPECT_EQ(label.shownText(), QStringLiteral("GẦN ĐÂY"));
  EXPECT_EQ(label.sizeHint().height(), 16);
  QvTag tag(QStringLiteral("16×16"));
  EXPECT_EQ(tag.sizeHint().height(), 22);
  QvPanel panel(QStringLiteral("Màu"), new QLabel(QStringLiteral("x")), 12);
  panel.resize(200, panel.sizeHint().height());
  // Title height 16, as for the section label above, plus the gap of 12 and the content's own
  // height; the panel adds no padding of its own to the hint.
  EXPECT_EQ(panel.sizeHint().height(), 16 + 12 + QLabel(QStringLiteral("x")).sizeHint().height());
}

}  // namespace button_test
