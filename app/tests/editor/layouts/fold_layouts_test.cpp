// The fold open, fold tabletop and Android tablet layouts in the whole window over a stored project, with
// a folding device's report injected through the window layout source: nothing is drawn under a hinge,
// the hand switch, the tool column's switch at 405/406, the preview bounds, the hinge angle, the S Pen
// texts and air actions, the unfold routes that keep the project, and a screenshot of each layout.
#include <gtest/gtest.h>

#include <QScrollArea>

#include "app/src/data/samples/sample_sprites.h"
#include "app/src/data/settings/settings_notifier.h"
#include "app/src/editor/canvas/s_pen_options.h"
#include "app/src/editor/commands/editor_shortcuts.h"
#include "app/src/editor/common/big_button.h"
#include "app/src/editor/common/pill_button.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/layouts/android_tab_layout.h"
#include "app/src/editor/layouts/editor_layout_view.h"
#include "app/src/editor/layouts/fold_cover_layout.h"
#include "app/src/editor/layouts/fold_open_layout.h"
#include "app/src/editor/layouts/fold_parts.h"
#include "app/src/editor/layouts/fold_tabletop_layout.h"
#include "app/src/editor/canvas/pixel_canvas.h"
#include "app/src/editor/screen/editor_overlay_stack.h"
#include "app/src/platform/window_layout_source.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/tests/editor/screen/editor_screen_fixture.h"
#include "core/src/model/document.h"
#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {
namespace fold_layouts_test {

using namespace Qt::StringLiterals;
using test::drainEvents;
using test::waitUntil;

// Stands in for a folding device: the test reports its layouts by hand.
class HandLayoutSource : public WindowLayoutSource {
 public:
  // Each call hands out the same stream, so what a test adds reaches whoever is watching.
  std::shared_ptr<EventStream<WindowLayout>> watch() override { return stream; }
  std::shared_ptr<EventStream<WindowLayout>> stream = std::make_shared<EventStream<WindowLayout>>();
};

class FoldLayoutsTest : public test::EditorWindowTest {
 protected:
  // The source member is initialised before this body runs, so the override holds a valid pointer,
  // and the test keeps the same object to send reports through.
  FoldLayoutsTest() { extraOverrides.push_back(windowLayoutSourceProvider.overrideWithValue(source)); }

  // The knight sample stored as a project, opened, and shown on the editor route of screenId.
  EditorScreen* openKnight(const QString& screenId) {
    // The order matters: the project is stored, opened and set in its provider before the route is
    // shown. The id is kept so that tests can build the expected routes later.
    const ProjectSummary summary = test::await(projects->create(SampleSprites::knightSpec(), SampleSprites::knightDocument()));
    projectId = summary.id();
    run->container.read(openedProjectProvider)->set(test::await(projects->open(summary.id(), {})));
    return open(Locations::editor(summary.id(), screenId));
  }
  // A report may replace the layout widget, so fetch it again with layoutOf afterwards instead of
  // using an older pointer.
  void report(const WindowLayout& layout) {
    source->stream->add(layout);
    settle();
  }
  // Qt does not deliver deferred deletions from a plain processEvents call outside an event loop,
  // so they are sent by hand. Without this a replaced layout could linger and still be found by
  // key. The second drain handles what the deletions themselves post.
  static void settle() {
    drainEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    drainEvents();
  }
  // Gives null when the page currently shows a layout of another type, so callers assert the
  // result before using it.
  template <class T>
  T* layoutOf(EditorScreen* page) {
    return qobject_cast<T*>(page->layoutView()->layoutWidget());
  }

  // A foldable window with a single fold line. An empty angle stands for a device that reports the
  // fold but no hinge angle.
  static WindowLayout hinged(QRectF bounds, FoldState state, FoldOrientation orientation, std::optional<double> angle) {
    return WindowLayout(true, {FoldFeature{bounds, state, orientation, true}}, angle);
  }

  // Every control and the canvas keep clear of the hinge, and the page shows only the editor's
  // background under it.
  static void expectNothingUnder(EditorScreen* page, const QRectF& hinge, const char* when) {
    // Rounds outwards to whole pixels, so a hinge with fractional bounds is covered completely.
    const QRect gap = hinge.toAlignedRect();
    QWidget* layout = page->layoutView()->layoutWidget();
    std::vector<QWidget*> controls;
    for (QvTapArea* control : layout->findChildren<QvTapArea*>()) controls.push_back(control);
    // The canvas stack is added by hand because the search above collects only tap areas inside
    // the layout.
    controls.push_back(page->stack());
    for (QWidget* control : controls) {
      // Hidden controls may keep stale positions. Visibility is asked relative to the page, so the
      // page's own state does not matter.
      if (!control->isVisibleTo(page)) continue;
      // The hinge is given in page coordinates, so each control is mapped there from its own
      // parent before the two are compared.
      const QRect at(control->mapTo(page, QPoint(0, 0)), control->size());
      EXPECT_FALSE(at.intersects(gap)) << when << ": " << control->objectName().toStdString() << " lies under the hinge";
    }
    const QImage image = qvtest::grabImage(page);
    const QRgb background = QvColors::background;
    int wrong = 0;
    // Every third pixel in both directions is enough to catch a control or a line of text and
    // keeps the check quick. A hinge 24 wide at x 430 is sampled at 430, 433 and so on to 451.
    for (int y = gap.top(); y <= gap.bottom(); y += 3) {
      for (int x = gap.left(); x <= gap.right(); x += 3) {
        // The grabbed image can be larger than the page on a high-density screen: at twice the
        // size, x 430 reads image column 860. Alpha is forced to opaque so that only the colour is
        // compared. Misses are counted, giving one failure instead of hundreds.
        if ((image.pixel(x * image.width() / page->width(), y * image.height() / page->height()) | 0xFF000000) != background) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << when << ": pixels drawn under the hinge";
  }

  std::shared_ptr<HandLayoutSource> source = std::make_shared<HandLayoutSource>();
  QString projectId;
};

TEST_F(FoldLayoutsTest, FoldOpenKeepsTheCanvasAndControlsOffAVerticalHingeOnEitherHand) {
  resizeTo({884, 1000});
  EditorScreen* page = openKnight(ScreenIds::kFoldOpen);
  ASSERT_TRUE(page);
  // The hinge covers x 430 to 454 of 884, which leaves 430 on each side, so both hands get panes
  // of equal width.
  const QRectF hinge(430, 0, 24, page->height());
  report(hinged(hinge, FoldState::flat, FoldOrientation::vertical, std::nullopt));
  auto* layout = layoutOf<FoldOpenLayout>(page);
  ASSERT_TRUE(layout);
  EditorController& c = *page->controller();

  // The right-handed pass comes first because it is the starting state; its last step clicks the
  // hand switch, and the second pass checks the mirrored arrangement.
  for (bool left : {false, true}) {
    const char* when = left ? "left-handed" : "right-handed";
    // Fetched anew in each pass, since switching hands may have rebuilt the layout.
    layout = layoutOf<FoldOpenLayout>(page);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->leftHanded(), left);
    auto* hand = qvtest::findByKey<PillButton>(layout, u"fold-hand"_s);
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->label(), left ? u"Tay trái"_s : u"Tay phải"_s);
    expectNothingUnder(page, hinge, when);

    // The canvas pane holds a square canvas on its side; the rail keeps to the screen's outer edge.
    const QRect canvas(page->stack()->mapTo(page, QPoint(0, 0)), page->stack()->size());
    EXPECT_EQ(canvas.width(), canvas.height()) << when;
    EXPECT_GT(canvas.width(), 200) << when;
    const QRect rail(layout->rail()->mapTo(page, QPoint(0, 0)), layout->rail()->size());
    const QRect panel(layout->controlPanel()->mapTo(page, QPoint(0, 0)), layout->controlPanel()->size());
    if (left) {
      EXPECT_GE(canvas.left(), hinge.right()) << when;
      // QRect::right() is the last column inside the rectangle, so touching the right edge of an
      // 884 wide page means 883.
      EXPECT_EQ(rail.right(), page->width() - 1) << when;
      EXPECT_LE(panel.right(), hinge.left()) << when;
    } else {
      EXPECT_LE(canvas.right(), hinge.left()) << when;
      EXPECT_EQ(rail.left(), 0) << when;
      EXPECT_GE(panel.left(), hinge.right()) << when;
    }
    shoot(left ? u"layout_fold_open_left"_s : u"layout_fold_open"_s);
    // Only the first pass clicks, so the checks after the loop run on the left-handed layout.
    if (!left) qvtest::click(hand);
    settle();
  }

  // The play button follows playback; the all-tools drawer keeps off the fold.
  auto* play = qvtest::findByKey<QvButton>(layout, u"fold-play"_s);
  ASSERT_TRUE(play);
  EXPECT_EQ(play->accessibleName(), u"Phát hoạt ảnh"_s);
  c.togglePlay();
  EXPECT_EQ(play->accessibleName(), u"Dừng hoạt ảnh"_s);
  c.togglePlay();
  qvtest::click(qvtest::findByKey<QvButton>(layout, u"all-tools"_s));
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(sheets[0].placement.width, std::optional(442.0));
  // Sheets are recorded by the window fixture, so the request can be checked as data: the drawer
  // is 442 wide and told to keep off the fold.
  EXPECT_TRUE(sheets[0].placement.avoidFold);
}

TEST_F(FoldLayoutsTest, FoldOpenOnAnOrdinaryWindowSplitsAtTheMiddle) {
  resizeTo({884, 1000});
  EditorScreen* page = openKnight(ScreenIds::kFoldOpen);
  ASSERT_TRUE(page);
  auto* layout = layoutOf<FoldOpenLayout>(page);
  ASSERT_TRUE(layout);
  const QRect panel(layout->controlPanel()->mapTo(page, QPoint(0, 0)), layout->controlPanel()->size());
  // Without a fold the split is half of 884: the canvas pane takes columns 0 to 441 and the panel
  // 442 to 883.
  EXPECT_EQ(panel.left(), 442);
  EXPECT_EQ(panel.right(), 883);
  EXPECT_EQ(layout->canvasPane()->width(), 442);
}

TEST_F(FoldLayoutsTest, TabletopSplitsAtAHorizontalHingeAndShowsItsAngle) {
  resizeTo({884, 1100});
  EditorScreen* page = openKnight(ScreenIds::kFoldTabletop);
  ASSERT_TRUE(page);
  auto* layout = layoutOf<FoldTabletopLayout>(page);
  ASSERT_TRUE(layout);
  EXPECT_FALSE(layout->hingeAngle()->isVisible()) << "no angle on an ordinary window";
  // With no hinge the halves meet at 550, the middle of the 1100 high window.
  EXPECT_EQ(layout->lowerHalf()->mapTo(page, QPoint(0, 0)).y(), 550);

  // The hinge is deliberately off the middle: it starts at 500, not 550, so a layout that still
  // split in the centre would fail the height checks below.
  const QRectF hinge(0, 500, page->width(), 24);
  report(hinged(hinge, FoldState::halfOpened, FoldOrientation::horizontal, 92.6));
  layout = layoutOf<FoldTabletopLayout>(page);
  ASSERT_TRUE(layout);
  EXPECT_TRUE(layout->hingeAngle()->isVisible());
  EXPECT_EQ(layout->hingeAngle()->text(), u"Bản lề 93°"_s);
  expectNothingUnder(page, hinge, "tabletop");
  EXPECT_EQ(layout->upperHalf()->height(), 500);
  // The lower half starts where the hinge ends, at 500 + 24.
  EXPECT_EQ(layout->lowerHalf()->mapTo(page, QPoint(0, 0)).y(), 524);
  EXPECT_EQ(layout->preview()->side(), FoldTabletopLayout::previewSideFor(500));
  // The pills and the status keep clear of the full-size preview, and the hinge angle under it stays
  // inside the 500 px upper half.
  QWidget* upper = layout->upperHalf();
  // Everything is compared in the upper half's own coordinates, since the widgets have different
  // parents.
  const auto placeOf = [upper](const QWidget* w) { return QRect(w->mapTo(upper, QPoint(0, 0)), w->size()); };
  const QRect preview = placeOf(layout->preview());
  const auto* unfold = qvtest::findByKey<PillButton>(upper, ScreenIds::navKey(ScreenIds::kFoldOpen));
  ASSERT_TRUE(unfold);
  const QWidget* statusLine = qvtest::findByKey(upper, u"tabletop-status"_s);
  const QWidget* pills = unfold->parentWidget();  // home, unfold and all tools
  for (const QWidget* w : {statusLine, pills}) {
    ASSERT_TRUE(w);
    EXPECT_FALSE(placeOf(w).intersects(preview)) << w->objectName().toStdString() << " reaches into the preview";
  }
  // In a half 500 high the last row is 499, so a larger value would mean that the text is cut off
  // or reaches the hinge.
  EXPECT_LE(placeOf(layout->hingeAngle()).bottom(), 499);
  const QRect canvas(page->stack()->mapTo(page, QPoint(0, 0)), page->stack()->size());
  EXPECT_EQ(canvas.width(), canvas.height());
  shoot(u"layout_fold_tabletop"_s);

  // A new angle in the same band changes the text but not the layout.
  report(hinged(hinge, FoldState::halfOpened, FoldOrientation::horizontal, 120.4));
  // The pointer is compared with the one fetched before the report: a change of angle alone must
  // update the text in place, because a rebuild would throw away the widget's state.
  EXPECT_EQ(layoutOf<FoldTabletopLayout>(page), layout);
  EXPECT_EQ(layout->hingeAngle()->text(), u"Bản lề 120°"_s);

  // The status, the play button and undo follow the controller.
  EditorController& c = *page->controller();
  auto* status = qvtest::findByKey<QvStyledText>(layout, u"tabletop-status"_s);
  ASSERT_TRUE(status);
  // The frame is shown counting from one. While paused the text names only the frame; while
  // playing it adds the total after a slash.
  EXPECT_EQ(status->text(), c.name() + u" · khung 1 · tạm dừng"_s);
  c.togglePlay();
  EXPECT_EQ(status->text(), c.name() + u" · đang phát · khung 1/"_s + QString::number(c.document().frameCount()));
  EXPECT_EQ(qvtest::findByKey<BigButton>(layout, u"tabletop-play"_s)->label(), u"Dừng xem trước"_s);
  c.togglePlay();
  auto* undo = qvtest::findByKey<BigButton>(layout, u"tabletop-undo"_s);
  ASSERT_TRUE(undo);
  // Undo starts disabled on a freshly opened project. One begun and ended stroke without a move is
  // enough to enable it.
  EXPECT_FALSE(undo->isTapEnabled());
  c.beginStroke(1, 1);
  c.endStroke();
  EXPECT_TRUE(undo->isTapEnabled());

  // The pointer readout.
  auto* pointer = qvtest::findByKey<QvStyledText>(layout, u"tabletop-pointer"_s);
  ASSERT_TRUE(pointer);
  EXPECT_EQ(pointer->text(), u"chạm để vẽ"_s);
  // The readout shows the pixel's own coordinates counted from zero, unlike the frame number in
  // the status.
  c.setHover(PixelPoint{3, 12});
  EXPECT_EQ(pointer->text(), u"x 3 · y 12"_s);
}

TEST_F(FoldLayoutsTest, TabletopToolColumnTurnsCompactBelowWhatTheFullColumnNeeds) {
  resizeTo({884, 1100});
  EditorScreen* page = openKnight(ScreenIds::kFoldTabletop);
  ASSERT_TRUE(page);
  // The height that the full column needs grows with the palette, so both figures are asserted
  // first. If the sample's palette changed, the test would stop here instead of failing at the
  // switch with a puzzling height.
  const int colors = static_cast<int>(page->controller()->document().palette->colors().size());
  ASSERT_EQ(colors, 16);
  // Sixteen colours fill four rows of four: 4 x 48 for the swatches, 3 x 8 for the gaps and 190
  // for the rest make 406.
  ASSERT_EQ(FoldTabletopLayout::toolsHeightFor(colors), 406);
  struct Case {
    int column;  // the tool column's height
    const char* key;
  };
  // The sequence goes compact, full and compact again, so the switch is tested in both directions
  // on the same page.
  for (const Case& c : {Case{405, "tabletop-compact"}, Case{406, "tabletop-tools"}, Case{405, "tabletop-compact"}}) {
    // The lower half is the column with 20 of padding above and below.
    const double top = page->height() - (c.column + 40) - 24;
    // For a column of 405 the lower half is 445, so on a page 1100 high the hinge starts at 631
    // and ends at 655. One pixel more in the column moves it up by one.
    report(hinged(QRectF(0, top, page->width(), 24), FoldState::halfOpened, FoldOrientation::horizontal, 90));
    auto* layout = layoutOf<FoldTabletopLayout>(page);
    ASSERT_TRUE(layout);
    ASSERT_TRUE(layout->toolColumn());
    // Checked before the key, so an error in the padding sum is not mistaken for a wrong switching
    // limit.
    EXPECT_EQ(layout->toolColumn()->height(), c.column);
    EXPECT_EQ(layout->toolColumn()->objectName(), QString::fromLatin1(c.key)) << c.column;
    // A leftover column from the previous report would add a second pencil button, so this also
    // relies on the deferred deletions being flushed in settle.
    EXPECT_EQ(qvtest::findAllByKey<BigButton>(layout, u"rail-pencil"_s).size(), 1) << "one column at a time";
  }
  shoot(u"layout_fold_tabletop_compact"_s);
}

TEST(FoldTabletopSizes, PreviewSideAndHingeText) {
  struct Case {
    int upper;
    int side;
  };
  // The side is the upper height less 140, kept between 96 and 360: 236 gives exactly 96, 237
  // gives 97, 400 gives 260, and from 500 upwards it stays at 360.
  for (const Case& c : {Case{200, 96}, Case{236, 96}, Case{237, 97}, Case{400, 260}, Case{500, 360}, Case{600, 360}}) {
    EXPECT_EQ(FoldTabletopLayout::previewSideFor(c.upper), c.side) << c.upper;
  }
  EXPECT_EQ(FoldTabletopLayout::toolsHeightFor(0), 190);
  // Five colours need a second row of swatches, so there are two rows of 48 with one gap of 8
  // between them, on top of the fixed 190.
  EXPECT_EQ(FoldTabletopLayout::toolsHeightFor(5), 48 * 2 + 8 + 190);
  EXPECT_EQ(FoldTabletopLayout::hingeText(92.6), u"Bản lề 93°"_s);
  // A half rounds up to 93; rounding halves to the even number would give 92.
  EXPECT_EQ(FoldTabletopLayout::hingeText(92.5), u"Bản lề 93°"_s);
  EXPECT_EQ(FoldTabletopLayout::hingeText(179.4), u"Bản lề 179°"_s);
}

TEST_F(FoldLayoutsTest, UnfoldingKeepsTheOpenProject) {
  resizeTo({884, 1100});
  EditorScreen* tabletop = openKnight(ScreenIds::kFoldTabletop);
  ASSERT_TRUE(tabletop);
  EditorController* controller = tabletop->controller();
  qvtest::click(qvtest::findByKey<PillButton>(tabletop->layoutView(), ScreenIds::navKey(ScreenIds::kFoldOpen)));
  // Navigation is not immediate, so the route is waited for. It must carry the project id; a bare
  // fold route would not lead back to this project.
  ASSERT_TRUE(waitUntil([&] { return location() == Locations::editor(projectId, ScreenIds::kFoldOpen); })) << location().toStdString();
  EditorScreen* open = this->open(location());
  ASSERT_TRUE(open);
  EXPECT_EQ(open->layout(), EditorLayout::fold);
  EXPECT_EQ(open->controller(), controller) << "the same live document";
}

TEST(AndroidTabPenStatus, SaysWhatThePenDoes) {
  struct Case {
    PenDevice device;
    double pressure;
    bool barrel;
    const char* text;
  };
  // For a pen the barrel button is looked at before the pressure: it gives the same text at 0.4
  // and at 0. Without the button, pressure separates drawing from hovering. The eraser is named by
  // its device even while pressed at 0.8.
  const Case cases[] = {
      {PenDevice::none, 0, false, "—"},           {PenDevice::eraser, 0.8, false, "đầu tẩy"},
      {PenDevice::touch, 0.5, false, "ngón tay"}, {PenDevice::mouse, 0, false, "chuột"},
      {PenDevice::pen, 0, false, "lơ lửng"},      {PenDevice::pen, 0.4, false, "đang vẽ"},
      {PenDevice::pen, 0.4, true, "nút bút · hút màu"}, {PenDevice::pen, 0, true, "nút bút · hút màu"},
  };
  for (const Case& c : cases) {
    PenSample sample;
    sample.device = c.device;
    sample.pressure = c.pressure;
    sample.barrel = c.barrel;
    EXPECT_EQ(AndroidTabLayout::penStatus(sample), QString::fromUtf8(c.text));
  }
}

TEST_F(FoldLayoutsTest, AndroidTabletPenStatusSwitchesAndAirAction) {
  resizeTo({1280, 800});
  EditorScreen* page = openKnight(ScreenIds::kAndroidTab);
  ASSERT_TRUE(page);
  auto* layout = layoutOf<AndroidTabLayout>(page);
  ASSERT_TRUE(layout);
  EditorController& c = *page->controller();
  QWidget* status = qvtest::findByKey<QWidget>(layout, u"spen-status"_s);
  ASSERT_TRUE(status);
  // No pen sample has arrived yet, so the status shows the dash used for no device.
  EXPECT_EQ(status->accessibleName(), u"S Pen · —"_s);
  PenSample hover;
  hover.device = PenDevice::pen;
  // Only the device was set on this sample, and it reads as hovering, the text for a pen without
  // pressure or barrel button.
  page->penSample().set(hover);
  EXPECT_EQ(status->accessibleName(), u"S Pen · lơ lửng"_s);
  EXPECT_EQ(layoutOf<AndroidTabLayout>(page), layout) << "a pen sample rebuilds nothing";
  shoot(u"layout_android_tab"_s);

  // PageDown steps the frame while air action is on.
  page->shortcuts()->setFocus();
  // Starts from a known frame, so that the single step must land on 1.
  c.selectFrame(0);
  test::sendKey(page->shortcuts(), Qt::Key_PageDown);
  EXPECT_EQ(c.frame(), 1);
  EXPECT_EQ(layout->airHint()->text(), AndroidTabLayout::kAirOn);
  // The card lies below the fold of the side panel: scrolled into view first.
  auto* air = qvtest::findByKey<QvTapArea>(layout, u"spen-air"_s);
  ASSERT_TRUE(air);
  // Walks up through all parents instead of stopping at the first scroll area, so that the card is
  // brought into view in nested ones as well. A click on a part that is scrolled away would not
  // reach it.
  for (QWidget* up = air->parentWidget(); up; up = up->parentWidget()) {
    if (auto* scroll = qobject_cast<QScrollArea*>(up)) scroll->ensureWidgetVisible(air);
  }
  settle();
  qvtest::click(air);
  settle();
  // The option change may rebuild the layout, so the old pointer is replaced before the hint is
  // read.
  layout = layoutOf<AndroidTabLayout>(page);
  EXPECT_FALSE(run->container.read(sPenOptionsProvider)->airAction());
  EXPECT_EQ(layout->airHint()->text(), AndroidTabLayout::kAirOff);
  EXPECT_EQ(qvtest::findByKey<QvTapArea>(layout, u"spen-air"_s)->toggled(), std::optional(false));
  // The click may have moved the focus. With it set back, a frame that stays at 1 is due to the
  // option and not to a key that went elsewhere.
  page->shortcuts()->setFocus();
  test::sendKey(page->shortcuts(), Qt::Key_PageDown);
  EXPECT_EQ(c.frame(), 1) << "no step with air action off";

  // The pen-button switch and the stored stylus-only setting.
  qvtest::click(qvtest::findByKey<QvTapArea>(layout, u"spen-button"_s));
  EXPECT_FALSE(run->container.read(sPenOptionsProvider)->penButtonPicks());
  qvtest::click(qvtest::findByKey<QvTapArea>(layoutOf<AndroidTabLayout>(page), u"spen-only"_s));
  SettingsNotifier& settings = run->container.read(settingsProvider);
  // The setting is stored asynchronously and the state may hold no value for a while, so the value
  // is tested before it is read on each poll.
  ASSERT_TRUE(waitUntil([&] { return settings.state().value() && settings.state().value()->stylusOnly(); }));
  settle();
  // Found again through the page, because the stored setting can rebuild the layout after the
  // click.
  EXPECT_EQ(qvtest::findByKey<QvTapArea>(layoutOf<AndroidTabLayout>(page), u"spen-only"_s)->toggled(), std::optional(true));
}

}  // namespace fold_layouts_test
}  // namespace quorvel
