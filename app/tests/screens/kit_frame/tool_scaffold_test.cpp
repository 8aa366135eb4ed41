// The tool scaffold: which arrangement the body gets at the widths and heights where it changes, where
// the workspace and the panel land, the top bar next to a hinge, the notice strip and the keys. Grabs of
// the three arrangements go to the build folder.
#include <gtest/gtest.h>

#include <optional>

#include <QVBoxLayout>

#include "app/src/data/samples/sample_sprites.h"
#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "app/src/screens/kit_frame/tool_top_bar.h"
#include "app/src/screens/kit_canvas/fit_pixels.h"
#include "app/src/screens/kit_panel/mono_note.h"
#include "app/src/screens/kit_panel/panel_card.h"
#include "app/src/screens/kit_panel/switch_row.h"
#include "core/src/model/document.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_media_query.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace tool_scaffold_test {

// Each scaffold test builds a `Fixture`, attaches a hinge if it needs one, shows the window at an
// exact body size and then measures the child widgets in body coordinates. The hinge goes in
// before `show()`, so the first layout pass already knows it, and no geometry is read before
// `show()` has returned true. Later changes are made on a copy of `state()` and handed back
// through `setState()`, with events processed before geometry is read again. The last two tests do
// without the fixture and check a switch row and the pixel-fitting scale on their own.
constexpr int kPanelWidth = 360;

QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

// The layout belongs to `panel`, so the rows added to it become children of `panel` and are
// destroyed with it. The panel itself is returned without a parent and still has to be handed to
// one.
QWidget* samplePanel() {
  auto* panel = new QWidget;
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);
  column->addWidget(new SwitchRow({QStringLiteral("Lưới điểm ảnh"), QStringLiteral("Hiện từ tỉ lệ 6"), true, {}, std::nullopt}));
  column->addWidget(new SwitchRow({QStringLiteral("Hitbox"), std::nullopt, false, {}, QColor::fromRgba(QvColors::error)}));
  column->addWidget(new MonoNote({QStringLiteral("32 × 32 px"), QStringLiteral("4 khung · 125 ms")}));
  return panel;
}

// A tool scaffold alone in a window whose body is exactly width × height.
struct Fixture {
  // The caller's `state` is only a starting point: labels, back handler, back key and panel width
  // are overwritten here, while `notice`, `panelLeft`, `workspaceHeight` and `shortcuts` pass
  // through. A test that wants another panel width has to set it afterwards with `setState()`.
  explicit Fixture(bool withPanel, ToolScaffold::State state = {}) {
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    ToolScaffold::Parts parts;
    parts.workspace = new FitPixels({SampleSprites::knightDocument()->composite(0), true, QStringLiteral("Hiệp sĩ")});
    if (withPanel) parts.panel = samplePanel();
    parts.actions = {new QvButton(QStringLiteral("Xuất"), QvButtonVariant::primary, QvButtonSize::small)};
    state.backLabel = QStringLiteral("Trình vẽ");
    // The handler holds this fixture's address, so a `Fixture` must stay where it was built and
    // not be copied or moved.
    state.onBack = [this] { ++backs; };
    state.title = QStringLiteral("Hitbox");
    state.subtitle = QStringLiteral("knight · khung 1/4");
    state.panelWidth = kPanelWidth;
    state.backKey = QStringLiteral("nav-Main");
    scaffold = new ToolScaffold(parts, std::move(state));
    layout->addWidget(scaffold);
  }
  // The rectangle is in window coordinates, top bar included, which is why callers make it taller
  // than the body. An empty optional attaches an empty feature list, so tables can pass cases
  // without a hinge through the same call.
  void setHinge(std::optional<QRectF> hinge) {
    std::vector<QvDisplayFeature> features;
    if (hinge) features.push_back({*hinge, QvDisplayFeature::Type::hinge, QvDisplayFeature::State::flat});
    QvMediaQuery::attach(&window)->setDisplayFeatures(features);
  }
  // The window gets the top bar's height on top of the requested one, so the body alone measures
  // width × height. A false result means the window did not show or the body came out another
  // size, and the numbers a test expects would then mean nothing.
  bool show(int width, int height) {
    window.resize(width, height + ToolTopBar::kHeight);
    if (!qvtest::showWindow(&window)) return false;
    QCoreApplication::processEvents();
    // The notice strip, when shown, takes its height from the body.
    return scaffold->state().notice || scaffold->body()->size() == QSize(width, height);
  }
  // Body coordinates leave the top bar out, so a workspace at the body's corner is at (0, 0).
  QRect placeOf(QWidget* widget) const { return QRect(widget->mapTo(scaffold->body(), QPoint(0, 0)), widget->size()); }

  QWidget window;
  ToolScaffold* scaffold = nullptr;
  int backs = 0;
};

TEST(ToolScaffold, ChoosesTheArrangementByWidthAndHinge) {
  struct Case {
    int width, height;
    bool hinge;
    ToolLayout layout;
  };
  // Pairs on either side of each limit: with a hinge the split starts at 600, without one the
  // panel moves beside the workspace at 1000. At 1200 with a hinge both would fit, and the hinge
  // wins.
  const Case cases[] = {
      {599, 600, true, ToolLayout::stacked},     {600, 600, true, ToolLayout::hingeSplit},
      {1200, 700, true, ToolLayout::hingeSplit}, {999, 600, false, ToolLayout::stacked},
      {1000, 600, false, ToolLayout::sideBySide},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << (c.hinge ? " hinge" : ""));
    // The rule is asked directly first, then the same case is laid out for real, so a failure
    // tells a wrong choice from a wrong arrangement.
    EXPECT_EQ(ToolScaffold::layoutFor(true, c.hinge, QSizeF(c.width, c.height)), c.layout);
    Fixture f(true);
    if (c.hinge) f.setHinge(QRectF(c.width / 2 - 10, 0, 20, c.height + ToolTopBar::kHeight));
    ASSERT_TRUE(f.show(c.width, c.height));
    EXPECT_EQ(f.scaffold->layoutShown(), c.layout);
    const QRect workspace = f.placeOf(f.scaffold->workspace());
    const QRect panel = f.placeOf(f.scaffold->panel());
    switch (c.layout) {
      case ToolLayout::hingeSplit:
        // Either side of the hinge, 8 px off it.
        EXPECT_EQ(workspace.right() + 1, c.width / 2 - 10 - 8);
        EXPECT_GE(panel.left(), c.width / 2 + 10 + 8);
        break;
      case ToolLayout::sideBySide:
        // At width 1000 the workspace is exactly 640 wide. The panel is only given a lower bound
        // of 640, which leaves room for an inset inside its 360.
        EXPECT_EQ(workspace, QRect(0, 0, c.width - kPanelWidth, c.height));
        EXPECT_GE(panel.left(), c.width - kPanelWidth);
        break;
      default:
        EXPECT_EQ(workspace.width(), c.width);
        EXPECT_GT(panel.top(), workspace.bottom());
        break;
    }
  }
}

// Every case is narrower than 1000 and has no hinge, which keeps the stacked arrangement in force.
// The cap of 0.6 × height gives way to the floor of 280, and a height given by the screen skips
// both: 123 stays 123 although it is below the floor.
TEST(ToolScaffold, StackedWorkspaceIsNineTenthsOfTheWidthWithinItsBounds) {
  struct Case {
    int width, height;
    std::optional<double> given;
    int expected;
  };
  const Case cases[] = {
      {400, 800, std::nullopt, 360},  // 0.9 × 400
      {200, 800, std::nullopt, 280},  // never below 280
      {800, 300, std::nullopt, 280},  // 0.6 × 300 is below 280: the bound stays 280
      {999, 600, std::nullopt, 360},  // capped at 0.6 × 600
      {500, 600, 123.0, 123},         // the screen's own height
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    EXPECT_DOUBLE_EQ(ToolScaffold::stackedWorkspaceHeight(QSizeF(c.width, c.height), c.given), c.expected);
    ToolScaffold::State state;
    state.workspaceHeight = c.given;
    Fixture f(true, state);
    ASSERT_TRUE(f.show(c.width, c.height));
    ASSERT_EQ(f.scaffold->layoutShown(), ToolLayout::stacked);
    EXPECT_EQ(f.scaffold->workspace()->height(), c.expected);
  }
}

// 1000 and 1400 are wide enough for a panel beside the workspace, so these widths show that a
// missing panel decides before the width does and that no empty 360 px column is kept free.
TEST(ToolScaffold, WithoutAPanelTheWorkspaceFillsTheBody) {
  for (int width : {599, 1000, 1400}) {
    Fixture f(false);
    ASSERT_TRUE(f.show(width, 500));
    EXPECT_EQ(f.scaffold->layoutShown(), ToolLayout::workspaceOnly);
    EXPECT_EQ(f.placeOf(f.scaffold->workspace()), QRect(0, 0, width, 500));
  }
}

TEST(ToolScaffold, PanelLeftPutsThePanelFirstBesideButSecondAcrossAHinge) {
  ToolScaffold::State state;
  state.panelLeft = true;
  Fixture side(true, state);
  ASSERT_TRUE(side.show(1200, 600));
  EXPECT_EQ(side.placeOf(side.scaffold->workspace()).left(), kPanelWidth);
  EXPECT_LT(side.placeOf(side.scaffold->panel()).left(), kPanelWidth);
  // The panel stands on `popup`, its line on its right edge facing the workspace.
  const QImage grab = qvtest::grabImage(side.scaffold->body());
  // Row 590 of the 600 px body lies near the bottom, where the panel's own background should show
  // instead of its rows. Column 359 is the last one inside a 360 px panel, and so the place of the
  // line.
  EXPECT_EQ(grab.pixel(kPanelWidth / 2, 590), QvColors::popup);
  EXPECT_EQ(grab.pixel(kPanelWidth - 1, 590), QvColors::divider);

  Fixture hinged(true, state);
  // The same `panelLeft` state is ignored across a hinge: the fold covers 590 to 610, the
  // workspace starts at 0 and the panel lands on the right.
  hinged.setHinge(QRectF(590, 0, 20, 700));
  ASSERT_TRUE(hinged.show(1200, 600));
  EXPECT_EQ(hinged.placeOf(hinged.scaffold->workspace()).left(), 0);
  EXPECT_GT(hinged.placeOf(hinged.scaffold->panel()).left(), 600);
}

// Counts the events of one kind that reach a widget.
class EventCount : public QObject {
 public:
  EventCount(QObject* target, QEvent::Type type) : type_(type) { target->installEventFilter(this); }
  int count = 0;

 protected:
  // Returning false lets the event travel on to the widget, so counting does not change the
  // behaviour being measured.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) ++count;
    return false;
  }

 private:
  QEvent::Type type_;
};

TEST(ToolScaffold, ARebuildWithTheSameShapeKeepsTheArrangementInPlace) {
  struct Case {
    const char* name;
    int width;
    std::optional<QRectF> hinge;
    ToolLayout layout;
  };
  const Case cases[] = {
      {"side by side", 1200, std::nullopt, ToolLayout::sideBySide},
      {"stacked", 700, std::nullopt, ToolLayout::stacked},
      {"across a hinge", 1200, QRectF(590, 0, 20, 700), ToolLayout::hingeSplit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(true);
    f.setHinge(c.hinge);
    ASSERT_TRUE(f.show(c.width, 600));
    ASSERT_EQ(f.scaffold->layoutShown(), c.layout);
    // Drains layout requests still queued from showing the window; otherwise they would be counted
    // as if the new subtitle had caused them.
    QCoreApplication::processEvents();
    QWidget* withRail = f.scaffold->workspace()->parentWidget();
    const QRect workspaceAt = f.placeOf(f.scaffold->workspace());
    const QRect panelAt = f.placeOf(f.scaffold->panel());
    // Taking the workspace out of its arrangement re-parents its holder and asks for a new layout.
    EventCount reparented(withRail, QEvent::ParentChange);
    EventCount relaidOut(f.scaffold->body(), QEvent::LayoutRequest);

    // A new subtitle: nothing the arrangement's shape depends on.
    ToolScaffold::State state = f.scaffold->state();
    state.subtitle = QStringLiteral("knight · khung 2/4");
    f.scaffold->setState(state);
    // Layout requests are posted, not sent at once. Without this pass the count would be zero even
    // if the body had been rearranged.
    QCoreApplication::processEvents();
    EXPECT_EQ(reparented.count, 0);
    EXPECT_EQ(relaidOut.count, 0);
    EXPECT_EQ(f.placeOf(f.scaffold->workspace()), workspaceAt);
    // The panel's own height follows its content; where it stands does not change.
    EXPECT_EQ(f.placeOf(f.scaffold->panel()).topLeft(), panelAt.topLeft());
    EXPECT_EQ(f.placeOf(f.scaffold->panel()).width(), panelAt.width());
    EXPECT_EQ(f.scaffold->layoutShown(), c.layout);
  }
}

TEST(ToolScaffold, ANewPanelWidthOrSideRearrangesTheBody) {
  Fixture f(true);
  ASSERT_TRUE(f.show(1200, 600));
  ToolScaffold::State state = f.scaffold->state();
  state.panelWidth = 300;
  f.scaffold->setState(state);
  QCoreApplication::processEvents();
  EXPECT_EQ(f.placeOf(f.scaffold->workspace()).width(), 1200 - 300);
  // `state` still carries the width of 300 from the first step, so the workspace now starts at 300
  // instead of the fixture's 360.
  state.panelLeft = true;
  f.scaffold->setState(state);
  QCoreApplication::processEvents();
  EXPECT_EQ(f.placeOf(f.scaffold->workspace()).left(), 300);
}

TEST(ToolScaffold, EscapeGoesBackUnlessTheScreenBindsItAndTheBackButtonToo) {
  // Declared before the fixture because the shortcut handlers capture them by reference and must
  // not outlive them.
  int saves = 0, escapes = 0;
  ToolScaffold::State state;
  state.shortcuts = {{KeyChord::of(Qt::Key_S, Qt::ControlModifier), [&] { ++saves; }}};
  Fixture f(true, state);
  ASSERT_TRUE(f.show(1000, 600));
  qvtest::pressKey(f.scaffold, Qt::Key_Escape);
  qvtest::pressKey(f.scaffold, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(f.backs, 1);
  EXPECT_EQ(saves, 1);

  QvTapArea* back = f.scaffold->topBar()->backButton();
  EXPECT_EQ(back->objectName(), QStringLiteral("nav-Main"));
  EXPECT_EQ(back->semanticLabel(), QStringLiteral("Quay lại Trình vẽ"));
  qvtest::click(back);
  EXPECT_EQ(f.backs, 2);

  ToolScaffold::State own = f.scaffold->state();
  // Added to the copied list, so the Ctrl+S binding and the back handler stay in the state. The
  // screen's own Escape then replaces going back instead of running beside it: `escapes` becomes 1
  // and `backs` stays 2.
  own.shortcuts.push_back({KeyChord::plain(Qt::Key_Escape), [&] { ++escapes; }});
  f.scaffold->setState(own);
  qvtest::pressKey(f.scaffold, Qt::Key_Escape);
  EXPECT_EQ(escapes, 1);
  EXPECT_EQ(f.backs, 2);
}

TEST(ToolScaffold, TheNoticeStripShowsOnlyWithANotice) {
  Fixture f(true);
  ASSERT_TRUE(f.show(1000, 600));
  EXPECT_FALSE(f.scaffold->noticeStrip()->isVisible());
  ToolScaffold::State state = f.scaffold->state();
  state.notice = QStringLiteral("Kéo trên canvas để vẽ hitbox");
  f.scaffold->setState(state);
  QCoreApplication::processEvents();
  EXPECT_TRUE(f.scaffold->noticeStrip()->isVisible());
  // The strip starts right where the top bar ends, above the body, and not as an overlay at the
  // window's top.
  EXPECT_EQ(f.scaffold->noticeStrip()->mapTo(f.scaffold, QPoint(0, 0)).y(), ToolTopBar::kHeight);
}

TEST(ToolScaffold, TheTopBarKeepsItsTitlesLeftOfAHingeAndTheActionsRightOfIt) {
  Fixture f(true);
  f.setHinge(QRectF(400, 0, 20, 700));
  ASSERT_TRUE(f.show(820, 600));
  ToolTopBar* bar = f.scaffold->topBar();
  ASSERT_TRUE(bar->state().hinge);
  // The titles stop 24 px before the hinge at 400, giving 376, and the actions start no earlier
  // than 8 px past its far edge at 420.
  EXPECT_EQ(bar->leftGroup()->width(), 400 - 24);
  EXPECT_GE(bar->actionsRow()->mapTo(bar, QPoint(0, 0)).x(), 420 + 8);

  Fixture close(true);
  close.setHinge(QRectF(20, 0, 20, 700));
  ASSERT_TRUE(close.show(820, 600));
  // With the hinge at 20 the same sum gives 20 − 24 = −4, and the width is held at 0 instead of
  // going negative.
  EXPECT_EQ(close.scaffold->topBar()->leftGroup()->width(), 0);
}

TEST(ToolScaffold, GrabsOfTheThreeArrangements) {
  struct Case {
    const char* file;
    int width, height;
    std::optional<QRectF> hinge;
  };
  const Case cases[] = {{"tool_scaffold_side.png", 1200, 640, std::nullopt},
                        {"tool_scaffold_hinge.png", 900, 600, QRectF(440, 0, 20, 700)},
                        {"tool_scaffold_stacked.png", 480, 700, std::nullopt}};
  for (const Case& c : cases) {
    ToolScaffold::State state;
    // With a notice set, `show()` skips its exact size check, since the strip makes the body
    // shorter than the requested height.
    state.notice = QStringLiteral("Kéo trên canvas để vẽ hitbox");
    Fixture f(true, state);
    f.setHinge(c.hinge);
    ASSERT_TRUE(f.show(c.width, c.height));
    // Only the saving is checked; no pixel is compared, so the pictures are for looking at.
    EXPECT_TRUE(qvtest::saveGrab(&f.window, shot(c.file)));
  }
}

TEST(PanelControls, ASwitchRowReportsTheOppositeAndWaitsForItsOwner) {
  std::vector<bool> changes;
  SwitchRow row({QStringLiteral("Lưới"), std::nullopt, true, [&](bool on) { changes.push_back(on); }, std::nullopt});
  row.resize(300, 50);
  ASSERT_TRUE(qvtest::showWindow(&row));
  qvtest::click(&row);
  // The row is a controlled switch: a click on an on row reports `false` once, yet the row keeps
  // drawing itself on until its owner passes in a new value.
  EXPECT_EQ(changes, std::vector<bool>{false});
  EXPECT_TRUE(row.mark()->isOn());
  EXPECT_EQ(row.toggled(), std::optional<bool>(true));
  EXPECT_EQ(row.semanticLabel(), QStringLiteral("Lưới"));
}

TEST(PanelControls, FitPixelsScalesWithinItsBounds) {
  struct Case {
    int width, height;
    QSizeF room;
    double scale;
  };
  // The tighter side decides: 16 × 16 in 100 × 50 allows min(6.25, 3.125), rounded down to a whole
  // 3. A scale below 1 is not rounded, so 512 × 256 in a 256 px square stays 0.5. The results are
  // held between 0.01 and 64: 20 / 4096 is about 0.005 and is raised to 0.01.
  const Case cases[] = {{16, 16, {100, 50}, 3},
                        {1, 1, {1000, 1000}, 64},
                        {4096, 4096, {20, 20}, 0.01},
                        {512, 256, {256, 256}, 0.5}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(FitPixels::scaleFor(c.width, c.height, c.room), c.scale) << c.width << "x" << c.height;
  }
}

}  // namespace tool_scaffold_test
}  // namespace quorvel
