// The pencil ring menus: where a ring and its items sit (tables), what a gesture does under each
// setting, and, in the whole window with a tablet host that sends pencil gestures, the tool swap's
// memory, the rings opening at the hover point or centred, choosing an item, and Escape closing a ring.
#include <gtest/gtest.h>

#include <cmath>

#include "app/src/data/settings/settings_notifier.h"
#include "app/src/data/store_providers.h"
#include "app/src/editor/canvas/pixel_canvas.h"
#include "app/src/editor/commands/editor_shortcuts.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/rings/color_wheel.h"
#include "app/src/editor/rings/pencil_gestures.h"
#include "app/src/editor/rings/ring_geometry.h"
#include "app/src/editor/rings/ring_item.h"
#include "app/src/editor/rings/ring_menus.h"
#include "app/src/editor/rings/tool_ring.h"
#include "app/src/editor/screen/editor_overlay_stack.h"
#include "app/src/platform/ipad_platform.h"
#include "app/src/routing/locations.h"
#include "app/tests/editor/screen/editor_screen_fixture.h"
#include "core/src/model/palette.h"

namespace quorvel {
namespace ring_menus_test {

using namespace Qt::StringLiterals;
using test::drainEvents;

// The box is 264 pixels square. On each axis its top-left is the point minus 132, held between 0
// and the area minus 264: x = 790 in a width of 800 gives 658, held to 536. Where the area is
// smaller than the box, that axis ignores the point and centres, so a height of 200 gives (200 -
// 264) / 2 = -32.
TEST(RingGeometry, TheRingIsCentredOrHeldInsideItsArea) {
  struct Case {
    const char* what;
    std::optional<QPointF> center;
    QSizeF area;
    QPointF topLeft;
  };
  const Case cases[] = {
      {"no point: centred", std::nullopt, {800, 600}, {268, 168}},
      {"a point well inside", QPointF(400, 250), {800, 600}, {268, 118}},
      {"near the top-left corner", QPointF(10, 10), {800, 600}, {0, 0}},
      {"near the bottom-right corner", QPointF(790, 590), {800, 600}, {536, 336}},
      {"an area lower than the ring is centred on that axis only", QPointF(600, 10), {1000, 200}, {468, -32}},
      {"an area narrower than the ring is centred whatever the point", QPointF(190, 300), {200, 600}, {-32, 168}},
      {"an area exactly as wide as the ring", QPointF(250, 300), {264, 600}, {0, 168}},
      {"a point just past the right edge's limit", QPointF(669, 300), {800, 600}, {536, 168}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RingGeometry::topLeft(c.center, c.area), c.topLeft) << c.what;
  }
}

// Item i of n sits i/n of a full turn clockwise from the top, at a radius of 0.78 * 108 = 84.24.
// Its top-left is therefore 108 + 84.24 * sin across and 108 - 84.24 * cos down. For item 1 of 3,
// at 120 degrees, that is 108 + 72.954 = 180.954 and 108 + 42.12 = 150.12.
TEST(RingGeometry, ItemsStartAtTheTopAndGoClockwise) {
  struct Case {
    int index;
    int count;
    QPointF topLeft;  // of a 48-pixel item in the 264-pixel box
  };
  const Case cases[] = {
      {0, 8, {108, 23.76}},          {1, 8, {167.566675247, 48.433324753}}, {2, 8, {192.24, 108}},
      {4, 8, {108, 192.24}},         {0, 3, {108, 23.76}},                  {1, 3, {180.953980015, 150.12}},
      {2, 3, {35.046019985, 150.12}}, {0, 1, {108, 23.76}},
  };
  for (const Case& c : cases) {
    const QPointF at = RingGeometry::itemTopLeft(c.index, c.count, RingItem::kSide);
    // The table's values are rounded to nine decimals, so this tolerance is looser than that of
    // the radius check below, which uses no rounded numbers.
    EXPECT_NEAR(at.x(), c.topLeft.x(), 1e-6) << c.index << " of " << c.count;
    EXPECT_NEAR(at.y(), c.topLeft.y(), 1e-6) << c.index << " of " << c.count;
    // Every item's centre lies 0.78 of the free half-space (108) from the ring's centre.
    const QPointF offset = at + QPointF(24, 24) - QPointF(132, 132);
    EXPECT_NEAR(std::hypot(offset.x(), offset.y()), 0.78 * 108, 1e-9);
  }
}

// A double-tap acts whatever its phase, while a squeeze acts only once it has ended; otherwise one
// squeeze would act several times as its phases arrive. Each gesture obeys its own setting alone,
// which is why several rows give the other setting a value that would do something else.
TEST(PencilGestureActions, EachSettingAndPhase) {
  using K = PencilGestureKind;
  using P = PencilPhase;
  using A = PencilAction;
  struct Case {
    K kind;
    P phase;
    PencilDoubleTap doubleTap;
    PencilSqueeze squeeze;
    A action;
  };
  const Case cases[] = {
      {K::doubleTap, P::ended, PencilDoubleTap::swapEraser, PencilSqueeze::off, A::swapEraser},
      {K::doubleTap, P::began, PencilDoubleTap::swapEraser, PencilSqueeze::off, A::swapEraser},
      {K::doubleTap, P::changed, PencilDoubleTap::picker, PencilSqueeze::off, A::picker},
      {K::doubleTap, P::ended, PencilDoubleTap::undo, PencilSqueeze::colorWheel, A::undo},
      {K::doubleTap, P::ended, PencilDoubleTap::off, PencilSqueeze::colorWheel, A::none},
      {K::squeeze, P::ended, PencilDoubleTap::swapEraser, PencilSqueeze::colorWheel, A::colorWheel},
      {K::squeeze, P::ended, PencilDoubleTap::swapEraser, PencilSqueeze::toolRing, A::toolRing},
      {K::squeeze, P::ended, PencilDoubleTap::swapEraser, PencilSqueeze::off, A::none},
      {K::squeeze, P::began, PencilDoubleTap::swapEraser, PencilSqueeze::colorWheel, A::none},
      {K::squeeze, P::changed, PencilDoubleTap::swapEraser, PencilSqueeze::toolRing, A::none},
  };
  for (const Case& c : cases) {
    const PencilGesture gesture{c.kind, c.phase, std::nullopt};
    EXPECT_EQ(PencilGestures::actionFor(gesture, c.doubleTap, c.squeeze), c.action)
        << static_cast<int>(c.kind) << "/" << static_cast<int>(c.phase) << "/" << static_cast<int>(c.doubleTap) << "/"
        << static_cast<int>(c.squeeze);
  }
}

// A tablet host whose events the test sends.
class PencilHost final : public IpadPlatform {
 public:
  // Hands out the very stream that send() adds to, so whatever listens to the platform receives
  // the test's gestures.
  EventStream<IpadEvent>& events() override { return stream; }
  Future<void> setMenu(const QList<MenuKey>&) override { return readyFuture(); }
  Future<void> setEditorActive(bool) override { return readyFuture(); }

  EventStream<IpadEvent> stream;
};

// Runs the whole editor window on top of the fake tablet host. The fixture and the provider share
// one host, so a gesture sent here takes the same path through the window as one from the
// platform.
class RingMenusTest : public test::EditorWindowTest {
 protected:
  RingMenusTest() {
    // Done in the constructor, so the override is in the list before a test opens the window. The
    // host member is already set here, because default member initialisers run before the
    // constructor's body. The cast gives the provider the interface pointer instead of one to
    // PencilHost.
    extraOverrides.push_back(ipadPlatformProvider.overrideWithValue(std::shared_ptr<IpadPlatform>(host)));
  }

  // The phase defaults to ended, the only one in which a squeeze acts. Without a position the
  // gesture carries no hover point, and a ring it opens is centred. The tests check the result
  // straight after this call, so they rely on the stream delivering before add() returns.
  void send(PencilGestureKind kind, PencilPhase phase = PencilPhase::ended,
            std::optional<QPointF> position = std::nullopt) {
    host->stream.add(PencilGesture{kind, phase, position});
  }
  void doubleTap() { send(PencilGestureKind::doubleTap); }
  // Changes just the two pencil settings through copyWith and waits for the update, so the next
  // gesture already meets the new values. It reads the running app's container, so open() has to
  // come first.
  void setPencil(PencilDoubleTap doubleTap, PencilSqueeze squeeze) {
    test::await(run->container.read(settingsProvider).updateSettings([&](const AppSettings& settings) {
      AppSettings::Changes change;
      change.doubleTap = doubleTap;
      change.squeeze = squeeze;
      return settings.copyWith(change);
    }));
  }
  // The stack's point in window coordinates.
  static QPointF inWindow(EditorOverlayStack* stack, QPointF local) {
    // toPoint() rounds to whole pixels, so a fractional local point would not come back equal when
    // a test compares it with the ring's centre.
    return QPointF(stack->mapTo(stack->window(), local.toPoint()));
  }
  // Runs pending deleteLater() calls now. A closed ring is deleted that way, so it can outlive the
  // close until these events are handled.
  static void dropDeleted() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  std::shared_ptr<PencilHost> host = std::make_shared<PencilHost>();
};

TEST_F(RingMenusTest, DoubleTapsSwapToolsAndRememberTheToolBefore) {
  EditorScreen* page = open(u"/main"_s);
  ASSERT_TRUE(page);
  EditorController& c = *page->controller();

  c.setTool(EditorTool::line);
  doubleTap();
  EXPECT_EQ(c.tool(), EditorTool::eraser);
  EXPECT_EQ(page->rings().toolSwap().before(), EditorTool::line);
  send(PencilGestureKind::doubleTap, PencilPhase::began);  // a double-tap acts in any phase
  // The second tap returns to the remembered tool and empties the memory, so a third would begin a
  // new swap.
  EXPECT_EQ(c.tool(), EditorTool::line);
  EXPECT_FALSE(page->rings().toolSwap().before());

  // The eraser chosen by hand, nothing remembered: back to the pencil.
  c.setTool(EditorTool::eraser);
  doubleTap();
  EXPECT_EQ(c.tool(), EditorTool::pencil);

  // A picker swap while an eraser swap is remembered overwrites the memory.
  c.setTool(EditorTool::fill);
  doubleTap();
  // The memory now holds fill. The picker swap below replaces it with the eraser, so the tap after
  // that leads back to the eraser and fill is forgotten.
  ASSERT_EQ(c.tool(), EditorTool::eraser);
  setPencil(PencilDoubleTap::picker, PencilSqueeze::colorWheel);
  doubleTap();
  EXPECT_EQ(c.tool(), EditorTool::picker);
  EXPECT_EQ(page->rings().toolSwap().before(), EditorTool::eraser);
  doubleTap();
  EXPECT_EQ(c.tool(), EditorTool::eraser);

  // The swap's memory outlives a layout change.
  c.setTool(EditorTool::rect);
  // The setting is still picker here, so this tap goes from rect to the picker and remembers rect.
  // The tap after the resize can only return to rect if that memory survived.
  doubleTap();
  run->app.window()->resize(700, 900);
  // The layout follows the resize through the event loop, so it has to be waited for before the
  // next tap.
  ASSERT_TRUE(test::waitUntil([&] { return page->layout() == EditorLayout::mini; }));
  doubleTap();
  EXPECT_EQ(c.tool(), EditorTool::rect);

  // Undo, and off.
  c.setPrimary(0xFF000000);
  // One finished stroke gives the undo setting a step to take back.
  c.beginStroke(1, 1, EditorTool::pencil);
  c.endStroke();
  ASSERT_TRUE(c.canUndo());
  setPencil(PencilDoubleTap::undo, PencilSqueeze::off);
  doubleTap();
  EXPECT_FALSE(c.canUndo());
  setPencil(PencilDoubleTap::off, PencilSqueeze::off);
  doubleTap();
  send(PencilGestureKind::squeeze);
  EXPECT_EQ(c.tool(), EditorTool::rect);
  EXPECT_FALSE(page->colorWheelOpen());
  // The undone stroke can still be redone, so neither gesture changed the document while both
  // settings were off.
  EXPECT_TRUE(c.canRedo());
}

TEST_F(RingMenusTest, SqueezesOpenTheRingsWhereThePencilHoversAndEscapeClosesThem) {
  EditorScreen* page = open(u"/main"_s);
  ASSERT_TRUE(page);
  EditorOverlayStack* stack = page->stack();
  // Moved away from the middle on both axes, so a ring that merely centred itself would fail the
  // checks below.
  const QPointF local(stack->width() / 2 - 60, stack->height() / 2 + 40);  // whole pixels, as the window maps them

  send(PencilGestureKind::squeeze, PencilPhase::began, inWindow(stack, local));
  send(PencilGestureKind::squeeze, PencilPhase::changed, inWindow(stack, local));
  EXPECT_FALSE(page->colorWheelOpen());

  send(PencilGestureKind::squeeze, PencilPhase::ended, inWindow(stack, local));
  ASSERT_TRUE(page->colorWheelOpen());
  // The gesture carried window coordinates, but the page keeps the centre in the stack's own.
  EXPECT_EQ(page->ringCenter(), local);
  auto* wheel = qobject_cast<ColorWheel*>(stack->ring());
  ASSERT_TRUE(wheel);
  EXPECT_EQ(wheel->objectName(), u"color-wheel"_s);
  // The ring's widget fills the whole stack and ringRect() is only the round part's box; the area
  // around it is the backdrop that takes presses.
  EXPECT_EQ(wheel->geometry(), stack->rect());
  EXPECT_EQ(wheel->ringRect().center(), local);

  // Escape is the deselect command, which closes an open ring instead.
  test::sendKey(page->shortcuts(), Qt::Key_Escape);
  EXPECT_FALSE(page->colorWheelOpen());
  // Before the deferred delete runs, the stack may still hold the closed ring, so both no ring and
  // a hidden one pass.
  EXPECT_FALSE(stack->ring() && stack->ring()->isVisible());
  dropDeleted();
  // Once the widget is gone the stack must report no ring rather than a pointer to a deleted one.
  EXPECT_FALSE(stack->ring());

  // Hovering off the canvas (over the window's top bar) centres the ring.
  send(PencilGestureKind::squeeze, PencilPhase::ended, QPointF(5, 5));
  ASSERT_TRUE(page->colorWheelOpen());
  EXPECT_FALSE(page->ringCenter());
  wheel = qobject_cast<ColorWheel*>(stack->ring());
  ASSERT_TRUE(wheel);
  // Uses QRectF because QRect::center() works on inclusive integer edges: for a width of 800 it
  // gives 399, where the ring's true middle is 400.
  EXPECT_EQ(wheel->ringRect().center(), QRectF(stack->rect()).center());

  // The tool ring closes the wheel; the same gesture again closes the tool ring.
  setPencil(PencilDoubleTap::swapEraser, PencilSqueeze::toolRing);
  send(PencilGestureKind::squeeze, PencilPhase::ended, inWindow(stack, local));
  EXPECT_FALSE(page->colorWheelOpen());
  ASSERT_TRUE(page->toolRingOpen());
  EXPECT_TRUE(qobject_cast<ToolRing*>(stack->ring()));
  send(PencilGestureKind::squeeze, PencilPhase::ended, inWindow(stack, local));
  EXPECT_FALSE(page->toolRingOpen());
  // Opened once more so that Escape is also tried on the tool ring, not just on the colour wheel.
  send(PencilGestureKind::squeeze, PencilPhase::ended, inWindow(stack, local));
  ASSERT_TRUE(page->toolRingOpen());
  test::sendKey(page->shortcuts(), Qt::Key_Escape);
  EXPECT_FALSE(page->toolRingOpen());
}

TEST_F(RingMenusTest, ChoosingAnItemActsAndClosesTheRing) {
  const OpenedProject opened = storeAndOpen(u"Vòng màu"_s);
  EditorScreen* page = open(Locations::editor(opened.summary.id()));
  ASSERT_TRUE(page);
  EditorController& c = *page->controller();
  EditorOverlayStack* stack = page->stack();
  c.setTool(EditorTool::pencil);
  // A custom colour goes in before the wheel opens, so that the wheel has one to place ahead of
  // the palette.
  const int slot = c.addCustomColor(0xFF123456);
  ASSERT_GE(slot, 0);

  page->run(EditorCommand::colorWheel);
  auto* wheel = qobject_cast<ColorWheel*>(stack->ring());
  ASSERT_TRUE(wheel);
  // The set custom swatch first, then the palette, eight in all.
  const std::vector<Color>& palette = c.document().palette->colors();
  ASSERT_EQ(wheel->colors().size(), 8u);
  EXPECT_EQ(wheel->colors()[0], 0xFF123456u);
  EXPECT_EQ(wheel->colors()[1], palette[0]);
  ASSERT_EQ(wheel->items().size(), 8u);
  auto* chosen = static_cast<RingItem*>(wheel->items()[0]);
  EXPECT_EQ(chosen->semanticLabel(), u"Màu #123456"_s);
  // Compared with the current primary instead of a fixed value, so the check holds whether or not
  // adding the colour also selected it.
  EXPECT_EQ(chosen->selected(), std::optional(c.primary() == 0xFF123456u));
  EXPECT_TRUE(qvtest::saveGrab(run->app.window(), QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/ring_color_wheel.png")));

  // The custom swatch takes index 0 and shifts the palette by one, so item 2 is palette[1].
  qvtest::click(wheel->items()[2]);
  EXPECT_EQ(c.primary(), palette[1]);
  EXPECT_FALSE(page->colorWheelOpen());
  dropDeleted();
  EXPECT_FALSE(stack->ring());

  // A press on the backdrop closes without choosing.
  page->run(EditorCommand::colorWheel);
  ASSERT_TRUE(stack->ring());
  // The ring widget spans the stack, so a point 4 pixels from its corner falls on the backdrop,
  // well away from the centred items.
  qvtest::click(stack->ring(), QPoint(4, 4));
  EXPECT_FALSE(page->colorWheelOpen());
  EXPECT_EQ(c.primary(), palette[1]);
  // Clears out the closed wheel, so the ring fetched next is the newly opened one.
  dropDeleted();

  setPencil(PencilDoubleTap::swapEraser, PencilSqueeze::toolRing);
  // Sent without a position, so the tool ring opens centred.
  send(PencilGestureKind::squeeze);
  auto* ring = qobject_cast<ToolRing*>(stack->ring());
  ASSERT_TRUE(ring);
  // The middle names the current tool, which has been the pencil since the start of this test;
  // picking a colour did not change it.
  EXPECT_EQ(ring->middleText(), u"Bút chì"_s);
  auto* fill = qvtest::findByKey<RingItem>(ring, u"ring-fill"_s);
  ASSERT_TRUE(fill);
  EXPECT_EQ(qvtest::findByKey<RingItem>(ring, u"ring-pencil"_s)->selected(), std::optional(true));
  EXPECT_TRUE(qvtest::saveGrab(run->app.window(), QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/ring_tool_ring.png")));
  qvtest::click(fill);
  EXPECT_EQ(c.tool(), EditorTool::fill);
  EXPECT_FALSE(page->toolRingOpen());
}

}  // namespace ring_menus_test
}  // namespace quorvel
