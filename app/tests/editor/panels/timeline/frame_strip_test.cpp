// The frame strip with its tiles, the add-frame tile and the frame menu: real clicks, right clicks and a
// long press; tiles made only when the number of frames changes; the picture side for every tile size
// the layouts use.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include "app/src/editor/common/frame_image.h"
#include "app/src/editor/panels/timeline/add_frame_tile.h"
#include "app/src/editor/panels/timeline/frame_menu.h"
#include "app/src/editor/panels/timeline/frame_strip.h"
#include "app/src/editor/panels/timeline/frame_thumb.h"
#include "app/tests/editor/panels/timeline/timeline_test_scope.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_theme.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace frame_strip_test {

QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

struct StripWindow {
  StripWindow(int frames, QSize tile, bool labels, bool add, int width = 1200) : s(frames) {
    s.scope.resize(width, tile.height() + 40);
    strip = new FrameStrip(tile, labels, add, &s.scope);
    strip->setGeometry(0, 0, width, strip->sizeHint().height());
  }
  test::TimelineScope s;
  FrameStrip* strip;
};

QMenu* openPopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// Escape pressed in the window while the menu is open: the platform hands keys to the open popup.
void pressEscape(QWidget* window) { QTest::keyClick(window->windowHandle(), Qt::Key_Escape); }

QStringList actionTexts(QMenu* menu) {
  QStringList texts;
  for (QAction* action : menu->actions()) texts << action->text();
  return texts;
}

QAction* actionNamed(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

std::vector<int> durations(const EditorController& editor) {
  std::vector<int> out;
  for (const FramePtr& frame : editor.document().frames) out.push_back(frame->durationMs);
  return out;
}

// Gives frame i the duration 100 + i, so that a frame can be told by its duration after edits.
void markDurations(EditorController& editor) {
  for (int i = 0; i < editor.document().frameCount(); ++i) ASSERT_TRUE(editor.setFrameDuration(i, 100 + i));
}

// Right-clicks the tile and returns the menu that opened.
QMenu* rightClick(FrameThumb* thumb) {
  qvtest::click(thumb, thumb->rect().center(), Qt::RightButton);
  return openPopup();
}

TEST(FrameStripTest, ThePictureSideFollowsTheTileSize) {
  struct Case {
    QSize tile;
    bool labels;
    int side;
  };
  const Case cases[] = {
      {{84, 100}, true, 70}, {{60, 60}, false, 48}, {{64, 44}, false, 32}, {{72, 72}, false, 60},
      {{76, 76}, false, 64}, {{56, 56}, false, 44}, {{120, 60}, false, 48},  // the height decides
      {{40, 100}, false, 28},                                                 // the width decides
      {{20, 20}, false, 16},                                                  // never below 16
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FrameThumb::thumbSide(c.tile, c.labels), c.side) << c.tile.width() << "x" << c.tile.height();
    StripWindow w(2, c.tile, c.labels, true);
    ASSERT_TRUE(qvtest::showWindow(&w.s.scope));
    FrameThumb* thumb = w.strip->thumbs()[0];
    EXPECT_EQ(thumb->contentRect().size(), c.tile);
    EXPECT_EQ(thumb->image()->size(), QSize(c.side, c.side));
    // Centred across the tile.
    EXPECT_EQ(thumb->image()->x(), (c.tile.width() - c.side) / 2);
    EXPECT_EQ(w.strip->addTile()->contentRect().size(), c.tile);
  }
}

TEST(FrameStripTest, TilesAreKeyedLabelledAndARealClickSelectsOne) {
  StripWindow w(4, {84, 100}, true, true);
  ASSERT_TRUE(qvtest::showWindow(&w.s.scope));
  ASSERT_EQ(w.strip->thumbs().size(), 4u);
  for (int i = 0; i < 4; ++i) {
    auto* thumb = qvtest::findByKey<FrameThumb>(w.strip, QStringLiteral("frame-%1").arg(i));
    ASSERT_EQ(thumb, w.strip->thumbs()[static_cast<std::size_t>(i)]);
    EXPECT_EQ(thumb->semanticLabel(), QStringLiteral("Khung %1").arg(i + 1));
    EXPECT_EQ(thumb->selected(), std::optional<bool>(i == 0));
  }
  qvtest::click(w.strip->thumbs()[2]);
  EXPECT_EQ(w.s.editor.frame(), 2);
  EXPECT_EQ(w.strip->thumbs()[2]->selected(), std::optional<bool>(true));
  EXPECT_EQ(w.strip->thumbs()[0]->selected(), std::optional<bool>(false));
  EXPECT_EQ(w.strip->thumbsMade(), 4);
}

TEST(FrameStripTest, TheAddTileAddsAFrameUntilTwelve) {
  StripWindow w(10, {64, 64}, false, true);
  ASSERT_TRUE(qvtest::showWindow(&w.s.scope));
  AddFrameTile* add = qvtest::findByKey<AddFrameTile>(w.strip, QStringLiteral("add-frame"));
  ASSERT_EQ(add, w.strip->addTile());
  EXPECT_EQ(add->semanticLabel(), QStringLiteral("Thêm khung"));
  const std::vector<FrameThumb*> before = w.strip->thumbs();

  qvtest::click(add);
  EXPECT_EQ(w.s.editor.document().frameCount(), 11);
  EXPECT_EQ(w.s.editor.frame(), 1);  // the new frame comes right after the current one
  test::drainEvents();  // the add tile moves along in the layout
  qvtest::click(add);
  EXPECT_EQ(w.s.editor.document().frameCount(), 12);
  EXPECT_FALSE(add->isVisible());
  // The first ten tiles are the same objects; only the two new ones were made.
  ASSERT_EQ(w.strip->thumbs().size(), 12u);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), w.strip->thumbs().begin()));
  EXPECT_EQ(w.strip->thumbsMade(), 12);

  ASSERT_TRUE(w.s.editor.removeFrame());
  EXPECT_TRUE(add->isVisible());
  EXPECT_EQ(w.strip->thumbs().size(), 11u);
}

TEST(FrameStripTest, TilesAreMadeOnlyWhenTheNumberOfFramesChanges) {
  StripWindow w(3, {60, 60}, false, false);
  ASSERT_TRUE(qvtest::showWindow(&w.s.scope));
  EXPECT_EQ(w.strip->addTile(), nullptr);
  const std::vector<FrameThumb*> tiles = w.strip->thumbs();
  w.s.editor.selectFrame(1);
  w.s.editor.toggle(EditorFlag::onion);
  ASSERT_TRUE(w.s.editor.beginStroke(1, 1));
  w.s.editor.endStroke();
  ASSERT_TRUE(w.s.editor.undo());
  EXPECT_EQ(w.strip->thumbs(), tiles);
  EXPECT_EQ(w.strip->thumbsMade(), 3);

  ASSERT_TRUE(w.s.editor.removeFrame());
  ASSERT_EQ(w.strip->thumbs().size(), 2u);
  EXPECT_EQ(w.strip->thumbs()[0], tiles[0]);
  EXPECT_EQ(w.strip->thumbs()[1], tiles[1]);
  EXPECT_EQ(w.strip->thumbsMade(), 3);
}

TEST(FrameStripTest, TheMenuOffersWhatTheFrameCountAllows) {
  struct Case {
    int frames;
    QStringList items;
  };
  const Case cases[] = {
      {1, {QStringLiteral("Nhân bản khung")}},
      {5, {QStringLiteral("Nhân bản khung"), QStringLiteral("Xoá khung")}},
      {12, {QStringLiteral("Xoá khung")}},
  };
  for (const Case& c : cases) {
    QStringList labels;
    for (const FrameMenuItem& item : FrameMenu::items(c.frames)) labels << item.label;
    EXPECT_EQ(labels, c.items) << c.frames;

    StripWindow w(c.frames, {84, 100}, true, true);
    ASSERT_TRUE(qvtest::showWindow(&w.s.scope));
    EXPECT_EQ(w.strip->addTile()->isVisible(), c.frames < 12);
    QMenu* menu = rightClick(w.strip->thumbs()[0]);
    ASSERT_NE(menu, nullptr) << c.frames;
    EXPECT_EQ(actionTexts(menu), c.items);
    // The menu opens at the pointer.
    const QPoint pointer = w.strip->thumbs()[0]->mapToGlobal(w.strip->thumbs()[0]->rect().center());
    EXPECT_EQ(menu->pos(), pointer);
    if (c.frames == 5) {
      ASSERT_TRUE(qvtest::saveGrab(menu, shot("frame_menu.png")));
    }
    pressEscape(&w.s.scope);
    ASSERT_TRUE(test::waitUntil([] { return openPopup() == nullptr; }));
    test::drainEvents();
    EXPECT_EQ(w.s.editor.document().frameCount(), c.frames);
  }
}

TEST(FrameStripTest, DismissingTheMenuOfAnotherTileStillSelectsIt) {
  StripWindow w(4, {84, 100}, true, true);
  ASSERT_TRUE(qvtest::showWindow(&w.s.scope));
  QPointer<QMenu> menu = rightClick(w.strip->thumbs()[2]);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(w.s.editor.frame(), 0);  // nothing happens before the menu closes
  // A click elsewhere in the window closes the menu without a choice.
  qvtest::click(&w.s.scope, QPoint(w.s.scope.width() - 5, w.s.scope.height() - 5));
  ASSERT_TRUE(test::waitUntil([&] { return w.s.editor.frame() == 2; }));
  EXPECT_EQ(w.s.editor.document().frameCount(), 4);
  EXPECT_EQ(openPopup(), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(menu.isNull());  // a closed menu does not linger
}

TEST(FrameStripTest, MenuChoicesActOnTheTilesFrame) {
  struct Case {
    const char* item;
    int tile;
    std::vector<int> durations;  // after the choice, from 100 + index before it
    int current;
    const char* step;
  };
  const Case cases[] = {
      {"Nhân bản khung", 1, {100, 101, 101, 102, 103}, 2, "Nhân bản khung"},
      {"Xoá khung", 3, {100, 101, 102}, 2, "Xoá khung"},  // the last frame went: the one before
  };
  for (const Case& c : cases) {
    StripWindow w(4, {84, 100}, true, true);
    markDurations(w.s.editor);
    ASSERT_TRUE(qvtest::showWindow(&w.s.scope));
    QMenu* menu = rightClick(w.strip->thumbs()[static_cast<std::size_t>(c.tile)]);
    ASSERT_NE(menu, nullptr);
    QAction* action = actionNamed(menu, QString::fromUtf8(c.item));
    ASSERT_NE(action, nullptr);
    qvtest::click(menu, menu->actionGeometry(action).center());
    ASSERT_TRUE(test::waitUntil([&] { return durations(w.s.editor) == c.durations; })) << c.item;
    EXPECT_EQ(w.s.editor.frame(), c.current) << c.item;
    EXPECT_EQ(test::lastLabel(w.s.editor), c.step);
    test::drainEvents();
    EXPECT_EQ(w.strip->thumbs().size(), c.durations.size());
  }
}

TEST(FrameStripTest, ALongPressOpensTheMenuWithoutTapping) {
  StripWindow w(3, {84, 100}, true, true);
  ASSERT_TRUE(qvtest::showWindow(&w.s.scope));
  FrameThumb* thumb = w.strip->thumbs()[1];
  qvtest::press(thumb);
  ASSERT_TRUE(test::waitUntil([] { return openPopup() != nullptr; }));
  QMenu* menu = openPopup();
  EXPECT_EQ(actionTexts(menu), QStringList({QStringLiteral("Nhân bản khung"), QStringLiteral("Xoá khung")}));
  qvtest::release(thumb);
  test::drainEvents();
  EXPECT_EQ(openPopup(), menu);      // the release that ends the long press picks nothing
  EXPECT_EQ(w.s.editor.frame(), 0);  // and taps nothing
  pressEscape(&w.s.scope);
  ASSERT_TRUE(test::waitUntil([&] { return w.s.editor.frame() == 1; }));
  EXPECT_EQ(w.s.editor.document().frameCount(), 3);
}

TEST(FrameStripTest, AChoiceForAFrameGoneMeanwhileTouchesNoOtherFrame) {
  StripWindow w(5, {84, 100}, true, true);
  markDurations(w.s.editor);
  ASSERT_TRUE(qvtest::showWindow(&w.s.scope));
  QMenu* menu = rightClick(w.strip->thumbs()[4]);
  ASSERT_NE(menu, nullptr);
  // Frames go while the menu is open (the controller is reachable from elsewhere).
  ASSERT_TRUE(w.s.editor.removeFrame());
  ASSERT_TRUE(w.s.editor.removeFrame());
  const std::vector<int> left = durations(w.s.editor);
  ASSERT_EQ(left.size(), 3u);
  QAction* remove = actionNamed(menu, QStringLiteral("Xoá khung"));
  ASSERT_NE(remove, nullptr);
  qvtest::click(menu, menu->actionGeometry(remove).center());
  ASSERT_TRUE(test::waitUntil([] { return openPopup() == nullptr; }));
  test::drainEvents();
  EXPECT_EQ(durations(w.s.editor), left);
  EXPECT_FALSE(FrameMenu::finish(w.s.editor, 7, FrameMenuChoice::duplicate));
  EXPECT_EQ(durations(w.s.editor), left);
}

// Last in this suite: it installs the application's theme, which styles every menu from then on.
TEST(FrameStripTest, UnderTheThemeTheMenuSitsOnTheRaisedSurface) {
  QvTheme::dark().applyTo(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  StripWindow w(3, {84, 100}, true, true);
  ASSERT_TRUE(qvtest::showWindow(&w.s.scope));
  QMenu* menu = rightClick(w.strip->thumbs()[1]);
  ASSERT_NE(menu, nullptr);
  test::drainEvents();
  ASSERT_TRUE(qvtest::saveGrab(menu, shot("frame_menu_themed.png")));
  // Below the last item, inside the menu's padding.
  EXPECT_EQ(qvtest::pixelAt(menu, QPoint(menu->width() / 2, menu->height() - 3)), QColor(QvColors::raised));
  pressEscape(&w.s.scope);
  ASSERT_TRUE(test::waitUntil([&] { return w.s.editor.frame() == 1; }));
}

}  // namespace frame_strip_test
}  // namespace quorvel
