#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QHBoxLayout>
#include <QPainter>
#include <QPalette>
#include <QPointer>

#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/tests/controls/pixel_probe.h"
#include "design/tests/support/widget_harness.h"
#include "design/src/widgets/qv_icon.h"
#include "design/src/widgets/qv_disabled_look.h"
#include "design/src/widgets/qv_interaction.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_tap_area.h"

namespace tap_area_test {

// A window with two tap areas side by side, each an 18 px icon in a 44 × 44 hit box.
class TapAreaFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.setObjectName(QStringLiteral("window"));
    window_.resize(200, 100);
    first = makeArea(QStringLiteral("first"), QPoint(20, 20), &firstTaps);
    second = makeArea(QStringLiteral("second"), QPoint(100, 20), &secondTaps);
    ASSERT_TRUE(qvtest::showWindow(&window_));
  }

  QvTapArea* makeArea(const QString& key, QPoint at, int* counter) {
    auto* area = new QvTapArea(&window_);
    area->setObjectName(key);
    area->setContent(new QvIcon(QvIcons::check(), 18));
    area->setOnTap([counter] { ++*counter; });
    area->resize(area->sizeHint());
    area->move(at);
    return area;
  }

  // Window pixel on the left edge of an area's content, where the focus ring runs.
  // The ring's accent line runs 2 px inside the content's edge, beside the dark line on the edge.
  QColor ringPixel(QvTapArea* area) {
    const QRect content = area->contentRect();
    return qvtest::pixelAt(&window_, area->mapTo(&window_, QPoint(content.left() + 3, content.center().y())));
  }

  QWidget window_;
  QvTapArea* first = nullptr;
  QvTapArea* second = nullptr;
  int firstTaps = 0;
  int secondTaps = 0;
};

TEST_F(TapAreaFixture, SmallContentGetsTheMinimumHitBoxCentred) {
  EXPECT_EQ(first->size(), QSize(44, 44));
  EXPECT_EQ(first->contentRect(), QRect(13, 13, 18, 18));
  EXPECT_EQ(qvtest::findByKey<QvTapArea>(&window_, QStringLiteral("first")), first);
  // A tap 10 px beside the icon, inside the box, and a tap on the icon itself.
  qvtest::click(first, QPoint(3, 22));
  EXPECT_EQ(firstTaps, 1);
  qvtest::click(first, QPoint(22, 22));
  EXPECT_EQ(firstTaps, 2);
  EXPECT_EQ(secondTaps, 0);
  EXPECT_EQ(first->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(TapAreaFixture, ConstraintsNarrowerThanTheMinimumWin) {
  QWidget narrow;
  narrow.setFixedSize(30, 60);
  auto* layout = new QHBoxLayout(&narrow);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* area = new QvTapArea;
  area->setContent(new QvIcon(QvIcons::check(), 18));
  area->setOnTap([] {});
  layout->addWidget(area);
  ASSERT_TRUE(qvtest::showWindow(&narrow));
  EXPECT_EQ(area->width(), 30);
  EXPECT_EQ(area->contentRect().left(), 6);
}

// A face of fixed height whose own layout hints less keeps its whole height, in the area's hint and on
// screen: placed at its hint it was painted shorter than what it draws.
TEST_F(TapAreaFixture, AFaceOfFixedSizeKeepsItWhateverItsLayoutHints) {
  auto* face = new QWidget;
  auto* row = new QHBoxLayout(face);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(new QvIcon(QvIcons::check(), 18));
  face->setFixedHeight(60);
  ASSERT_LT(face->sizeHint().height(), 60);
  auto* area = new QvTapArea(&window_);
  area->setContent(face);
  EXPECT_EQ(area->sizeHint().height(), 60);
  area->show();
  area->resize(80, 70);
  EXPECT_EQ(area->contentRect().height(), 60);
  EXPECT_EQ(area->contentRect().top(), 5);
}

TEST_F(TapAreaFixture, FocusRingShowsForTabButNotForClicks) {
  // Activating the window does not hand the focus to the first area.
  EXPECT_FALSE(first->hasFocus());
  qvtest::click(first);
  EXPECT_FALSE(first->hasFocus());
  EXPECT_FALSE(first->focusRingVisible());
  EXPECT_NE(ringPixel(first).rgb(), QColor(QvColors::accent).rgb());

  qvtest::pressKey(&window_, Qt::Key_Tab);
  ASSERT_TRUE(first->hasFocus());
  EXPECT_TRUE(first->focusRingVisible());
  EXPECT_EQ(ringPixel(first).rgb(), QColor(QvColors::accent).rgb());

  qvtest::pressKey(&window_, Qt::Key_Tab);
  EXPECT_TRUE(second->focusRingVisible());
  EXPECT_FALSE(first->focusRingVisible());
  EXPECT_NE(ringPixel(first).rgb(), QColor(QvColors::accent).rgb());
  qvtest::pressKey(&window_, Qt::Key_Backtab);
  EXPECT_TRUE(first->focusRingVisible());

  // Focus given by a mouse-driven path shows no ring.
  second->setFocus(Qt::MouseFocusReason);
  EXPECT_TRUE(second->hasFocus());
  EXPECT_FALSE(second->focusRingVisible());
}

// A face of one colour inside an outline, as chosen options, cards and swatches draw themselves.
class OutlinedFace : public QWidget {
 public:
  OutlinedFace(QColor outline, double line, QColor fill) : outline_(outline), line_(line), fill_(fill) {
    setFixedSize(60, 40);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(line_ > 0 ? QPen(outline_, line_) : QPen(Qt::NoPen));
    painter.setBrush(fill_);
    painter.drawRoundedRect(QRectF(rect()).adjusted(line_ / 2, line_ / 2, -line_ / 2, -line_ / 2), 6, 6);
  }

 private:
  QColor outline_;
  double line_;
  QColor fill_;
};

// The ring is two lines, the accent and a dark one, so that one of them changes the picture by 3:1 at
// least on every edge, whatever the face: an accent ring alone vanished on an outline of its own colour.
TEST(FocusRing, StandsOutOnEveryEdgeOfAnyFace) {
  struct Case {
    const char* face;
    QColor outline;
    double line;
    QColor fill;
    bool lightInside;
  };
  const QColor accent(QvColors::accent), border(QvColors::border), raised(QvColors::raised);
  const std::vector<Case> cases = {
      {"chosen option outlined in the accent", accent, 2.5, raised, false},
      {"plain card", border, 1, raised, false},
      {"no outline on the page's colour", Qt::transparent, 0, QColor(QvColors::surface), false},
      {"accent fill", Qt::transparent, 0, accent, true},
      {"white swatch in a frame", border, 1, QColor(0xf4f4f4), true},
      {"mid blue swatch in a frame", border, 1, QColor(0x3b5dc9), true},
      {"teal swatch in a frame", border, 1, QColor(0x257179), true},
      {"near-black swatch in a frame", border, 1, QColor(0x1a1c2c), true},
      {"chosen swatch outlined in the accent", accent, 2.5, QColor(0x3b5dc9), false},
  };
  const auto luminance = [](const QColor& c) {
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const auto contrast = [&](const QColor& a, const QColor& b) {
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
  };
  QImage sheet(120, 80 * int(cases.size()), QImage::Format_ARGB32);  // every face focused, to look at
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face);
    QWidget window;
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(QColor(QvColors::surface)));
    window.resize(120, 80);
    auto* area = new QvTapArea(&window);
    area->setContent(new OutlinedFace(c.outline, c.line, c.fill));
    area->setBorderRadius(6);
    area->setLightInside(c.lightInside);
    area->setOnTap([] {});
    area->resize(area->sizeHint());
    area->move(20, 10);
    ASSERT_TRUE(qvtest::showWindow(&window));
    const QImage plain = qvtest::grabImage(&window);
    qvtest::pressKey(&window, Qt::Key_Tab);
    ASSERT_TRUE(area->focusRingVisible());
    const QImage focused = qvtest::grabImage(&window);
    QPainter(&sheet).drawImage(0, 80 * int(&c - cases.data()), focused);
    const QRect content(area->mapTo(&window, area->contentRect().topLeft()), area->contentRect().size());
    // The middle of each edge, 1 px in (the outer line) and 3 px in (the inner one).
    const QPoint middle = content.center();
    const std::vector<std::pair<QPoint, QPoint>> edges = {
        {{content.left() + 1, middle.y()}, {content.left() + 3, middle.y()}},
        {{content.right() - 1, middle.y()}, {content.right() - 3, middle.y()}},
        {{middle.x(), content.top() + 1}, {middle.x(), content.top() + 3}},
        {{middle.x(), content.bottom() - 1}, {middle.x(), content.bottom() - 3}},
    };
    for (const auto& [outer, inner] : edges) {
      const double best = std::max(contrast(plain.pixelColor(outer), focused.pixelColor(outer)),
                                   contrast(plain.pixelColor(inner), focused.pixelColor(inner)));
      EXPECT_GE(best, 3.0) << outer.x() << "," << outer.y();
    }
  }
  QDir().mkpath(QStringLiteral(QUORVEL_TEST_OUTPUT_DIR));
  EXPECT_TRUE(sheet.save(QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/focus_ring_faces.png")));
}

TEST_F(TapAreaFixture, EnterAndSpaceActivateAndRepeatWhileHeld) {
  qvtest::pressKey(&window_, Qt::Key_Tab);
  ASSERT_TRUE(first->hasFocus());
  qvtest::pressKey(&window_, Qt::Key_Return);
  EXPECT_EQ(firstTaps, 1);
  for (int i = 0; i < 3; ++i) qvtest::repeatKey(&window_, Qt::Key_Return);
  EXPECT_EQ(firstTaps, 4);
  qvtest::pressKey(&window_, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  qvtest::repeatKey(&window_, Qt::Key_Space);
  EXPECT_EQ(firstTaps, 6);
  qvtest::pressKey(&window_, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(firstTaps, 7);
  // With a modifier the key is not an activation.
  qvtest::pressKey(&window_, Qt::Key_Return, Qt::ShiftModifier);
  qvtest::pressKey(&window_, Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(firstTaps, 7);
  EXPECT_EQ(secondTaps, 0);
}

TEST_F(TapAreaFixture, HoverAndPressReachTheContentAndDragAwayCancels) {
  std::vector<QvInteraction> seen;
  QObject::connect(first, &QvTapArea::interactionChanged, [&seen](const QvInteraction& i) { seen.push_back(i); });
  qvtest::moveMouse(first, QPoint(22, 22));
  EXPECT_TRUE(first->interaction().hovered);
  qvtest::press(first, QPoint(22, 22));
  EXPECT_TRUE(first->interaction().pressed);
  // Dragged well away and released outside: cancelled, nothing called.
  qvtest::moveMouse(first, QPoint(22, 60));
  EXPECT_FALSE(first->interaction().pressed);
  qvtest::release(first, QPoint(22, 60));
  EXPECT_EQ(firstTaps, 0);
  EXPECT_FALSE(first->interaction().pressed);
  EXPECT_FALSE(first->interaction().hovered);
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen[0], (QvInteraction{true, false, true}));
  EXPECT_EQ(seen[1], (QvInteraction{true, true, true}));
}

TEST_F(TapAreaFixture, WithoutTapActionNothingIsTracked) {
  first->setOnTap(nullptr);
  EXPECT_NE(first->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(first->focusPolicy(), Qt::NoFocus);
  qvtest::moveMouse(first, QPoint(22, 22));
  qvtest::press(first, QPoint(22, 22));
  EXPECT_EQ(first->interaction(), (QvInteraction{false, false, false}));
  qvtest::release(first, QPoint(22, 22));
  qvtest::pressKey(&window_, Qt::Key_Tab);
  EXPECT_FALSE(first->hasFocus());
  EXPECT_TRUE(second->hasFocus());
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(first);
  ASSERT_NE(accessible, nullptr);
  EXPECT_TRUE(accessible->state().disabled);
  EXPECT_EQ(accessible->role(), QAccessible::Button);

  // Enabled again, the area tracks and activates.
  first->setOnTap([this] { firstTaps += 10; });
  qvtest::click(first);
  EXPECT_EQ(firstTaps, 10);
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(first)->state().disabled);
}

TEST_F(TapAreaFixture, AccessibilityAnnouncesLabelSelectionAndToggle) {
  auto* labelledIcon = qobject_cast<QvIcon*>(second->content());
  ASSERT_NE(labelledIcon, nullptr);
  labelledIcon->setSemanticLabel(QStringLiteral("Dấu chọn"));
  QAccessibleInterface* plain = QAccessible::queryAccessibleInterface(second);
  EXPECT_EQ(plain->childCount(), 1);  // no label: the content speaks
  EXPECT_EQ(plain->child(0)->role(), QAccessible::Graphic);

  second->setSemanticLabel(QStringLiteral("Xác nhận"));
  second->setSelected(true);
  second->setToggled(false);
  second->setTooltip(QStringLiteral("Xác nhận lựa chọn"));
  QAccessibleInterface* labelled = QAccessible::queryAccessibleInterface(second);
  EXPECT_EQ(labelled->text(QAccessible::Name), QStringLiteral("Xác nhận"));
  EXPECT_EQ(labelled->childCount(), 0);  // announced by its label alone
  EXPECT_TRUE(labelled->state().selected);
  EXPECT_TRUE(labelled->state().checkable);
  EXPECT_FALSE(labelled->state().checked);
  EXPECT_EQ(second->toolTip(), QStringLiteral("Xác nhận lựa chọn"));
  // The press action activates the area like a tap.
  labelled->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(secondTaps, 1);
}

TEST_F(TapAreaFixture, AnAreaMayDeleteItselfFromItsAction) {
  QPointer<QvTapArea> area = first;
  first->setOnTap([area] { delete area.data(); });
  qvtest::pressKey(&window_, Qt::Key_Tab);
  qvtest::pressKey(&window_, Qt::Key_Return);
  EXPECT_TRUE(area.isNull());
  first = nullptr;
  qvtest::click(second);
  EXPECT_EQ(secondTaps, 1);
}

TEST(StateColor, OverlaysWhiteForPressAndHover) {
  struct Case {
    QColor color;
    QvInteraction interaction;
    QColor expected;
  };
  const QColor transparent(0, 0, 0, 0);
  const QColor raised(QvColors::raised);
  const Case cases[] = {
      {transparent, {false, true, true}, QColor(255, 255, 255, 0x14)},
      {transparent, {true, false, true}, QColor(255, 255, 255, 0x0D)},
      {transparent, {true, true, false}, transparent},  // disabled: unchanged
      {raised, {false, true, true}, QColor(0x3D, 0x41, 0x49)},
      {raised, {true, false, true}, QColor(0x37, 0x3C, 0x44)},
      {raised, {true, true, true}, QColor(0x3D, 0x41, 0x49)},  // pressed wins over hovered
      {raised, {false, false, true}, raised},
  };
  for (const Case& c : cases) {
    const QColor result = qvStateColor(c.color, c.interaction);
    EXPECT_EQ(result.rgba(), c.expected.rgba())
        << result.name(QColor::HexArgb).toStdString() << " != " << c.expected.name(QColor::HexArgb).toStdString();
  }
}


// A control that paints no disabled state of its own (here the segmented control) takes the one look:
// its segments at 0.45 opacity over the track while it has no action, no hover, and back when it has one.
TEST(DisabledLook, AControlWithoutActionIsDimmedAndShowsNoHover) {
  QWidget window;
  window.resize(280, 80);
  QvSegmented control({{0, QStringLiteral("Hàng"), {}}, {1, QStringLiteral("Cột"), {}}}, 0, 52, &window);
  control.setGeometry(10, 10, 240, 52);
  control.setOnChanged([](const QVariant&) {});
  ASSERT_TRUE(qvtest::showWindow(&window));
  // Left of the chosen segment's label, on its fill; the other segment's middle shows the track.
  const auto probe = [&](int segment, int x) {
    QvTapArea* area = control.segment(segment);
    return qvtest::pixelAt(&window, area->mapTo(&window, QPoint(x, area->height() / 2)));
  };
  const QColor chosen(QvColors::border);
  const QColor track(QvColors::inset);
  ASSERT_TRUE(qvtest::near(probe(0, 6), chosen)) << probe(0, 6).name().toStdString();

  control.setOnChanged(nullptr);
  QCoreApplication::processEvents();
  QColor dimmed(chosen);
  dimmed.setAlphaF(QvDisabledLook::kOpacity);
  EXPECT_TRUE(qvtest::near(probe(0, 6), qvtest::over(dimmed, track))) << probe(0, 6).name().toStdString();
  const QColor otherIdle = probe(1, 6);
  qvtest::moveMouse(control.segment(1), control.segment(1)->rect().center());
  EXPECT_FALSE(control.segment(1)->interaction().hovered);
  EXPECT_EQ(probe(1, 6), otherIdle) << "no hover on a disabled segment";

  control.setOnChanged([](const QVariant&) {});
  QCoreApplication::processEvents();
  EXPECT_TRUE(qvtest::near(probe(0, 6), chosen)) << probe(0, 6).name().toStdString();
}

}  // namespace tap_area_test
