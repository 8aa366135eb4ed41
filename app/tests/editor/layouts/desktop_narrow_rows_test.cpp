// The desktop layout's menu row and options strip in the narrowest windows that show the layout: no two
// titles or groups overlap, a real click at the right end of each title opens that title's own menu, and
// every title shows whole at desktop sizes, and in a narrower window the menu row scrolls sideways, by a
// plain wheel too, to show the titles that do not fit.
#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>

#include "app/src/commands/editor_tool.h"
#include "app/src/editor/panels/desktop/desktop_menu_row.h"
#include "app/src/editor/panels/desktop/desktop_options.h"
#include "app/tests/editor/layouts/desktop_layout_fixture.h"
#include "design/src/widgets/qv_overflow_menu.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {
namespace desktop_narrow_rows_test {

using test::drainEvents;

// Kept in the row's order from left to right, which the overlap check relies on. Each title is
// also part of its button's key and of its entries' keys.
const QStringList kTitles = {QStringLiteral("Tệp"),  QStringLiteral("Sửa"), QStringLiteral("Chọn"),
                             QStringLiteral("Lớp"),  QStringLiteral("Khung"), QStringLiteral("Xem"),
                             QStringLiteral("Trợ giúp")};
const int kWidths[] = {1024, 1060, 1100};

class DesktopNarrowRowsTest : public test::DesktopLayoutTest {
 protected:
  // Maps only the corner and keeps the size, which holds because widgets are moved but not scaled
  // on the way to the window.
  QRect inWindow(QWidget* widget, const QRect& rect) const {
    return QRect(widget->mapTo(window.get(), rect.topLeft()), rect.size());
  }
  // Where the title is drawn, in window coordinates.
  QRect faceOf(const QString& title) const {
    QvTapArea* button = find<QvTapArea>(QStringLiteral("menu-") + title);
    return button ? inWindow(button->content(), button->content()->rect()) : QRect();
  }
  void resizeTo(int width) {
    window->resize(width, 800);
    drainEvents();
  }
  // The scroll area around the titles; its viewport is the part of the row that can be seen.
  QScrollArea* menus() const { return find<QScrollArea>(QStringLiteral("desktop-menus")); }
};

TEST_F(DesktopNarrowRowsTest, MenuTitlesNeverOverlapAndAClickAtTheEndOfEachOpensItsOwnMenu) {
  for (const int width : kWidths) {
    SCOPED_TRACE(width);
    resizeTo(width);
    QScrollArea* scroll = menus();
    ASSERT_TRUE(scroll);
    EXPECT_TRUE(qvtest::saveGrab(window.get(), QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/desktop_rows_%1.png").arg(width)));

    // Side by side in order, each title inside its own button.
    QRect previous;
    for (const QString& title : kTitles) {
      QvTapArea* button = find<QvTapArea>(QStringLiteral("menu-") + title);
      ASSERT_TRUE(button) << title.toStdString();
      // If the content stuck out of its button, the end of a title could lie over the neighbour
      // and a tap there would open the wrong menu.
      EXPECT_TRUE(button->rect().contains(button->content()->geometry())) << title.toStdString();
      const QRect face = faceOf(title);
      // The first title has nothing to its left to be compared with.
      if (!previous.isNull()) {
        EXPECT_LT(previous.right(), face.left()) << title.toStdString();
      }
      previous = face;
    }

    // Every title, scrolled into view when needed, opens its own menu from the last pixels of its text.
    for (const QString& title : kTitles) {
      QvTapArea* button = find<QvTapArea>(QStringLiteral("menu-") + title);
      // Margins of 0 scroll the row just far enough to show the button, and not at all when it is
      // visible already.
      scroll->ensureWidgetVisible(button, 0, 0);
      drainEvents();
      const QRect visible = inWindow(scroll->viewport(), scroll->viewport()->rect());
      // Measured again after the scrolling, since the title has moved in the window while the
      // viewport has not.
      const QRect face = faceOf(title);
      ASSERT_TRUE(visible.contains(face)) << title.toStdString() << ": the row scrolls to show it";
      // Two pixels in from the last one: a title from 100 that is 40 wide ends at 139 and is
      // tapped at 137.
      const QPoint end(face.right() - 2, face.center().y());
      // The point is known in window coordinates and the click wants the button's own, hence the
      // mapping back.
      qvtest::click(button, button->mapFrom(window.get(), end));
      QvOverflowMenu* open = layout()->menuRow()->openedMenu();
      ASSERT_TRUE(open) << title.toStdString();
      // The entry's key contains the menu's title, so finding it proves whose menu was opened.
      EXPECT_TRUE(qvtest::findByKey<QvTapArea>(open, QStringLiteral("menu-%1-0").arg(title)))
          << "the click at the end of " << title.toStdString() << " opened another menu";
      // The menu has to be gone before the next title is tapped, or that tap would meet an open
      // menu.
      open->dismiss();
      drainEvents();
    }
    // Puts the row back to its start so that the next width does not begin with a scrolled row.
    scroll->horizontalScrollBar()->setValue(0);
  }
}

TEST_F(DesktopNarrowRowsTest, EveryMenuTitleShowsWholeWithoutScrollingAtDesktopSizes) {
  for (const int width : {1024, 1280, 1440}) {
    SCOPED_TRACE(width);
    resizeTo(width);
    QScrollArea* scroll = menus();
    ASSERT_TRUE(scroll);
    // A maximum of 0 means that there is nothing to scroll, so the titles fit as they are.
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
    const QRect visible = inWindow(scroll->viewport(), scroll->viewport()->rect());
    for (const QString& title : kTitles) EXPECT_TRUE(visible.contains(faceOf(title))) << title.toStdString();
    QWidget* status = find(QStringLiteral("file-status"));
    ASSERT_TRUE(status);
    EXPECT_LE(inWindow(status, status->rect()).right(), window->width()) << "the file status elides inside the window";
  }
}

TEST_F(DesktopNarrowRowsTest, AWheelScrollsTheMenuRowToItsLastTitle) {
  // Narrower than any desktop window, so the titles cannot all fit.
  resizeTo(700);
  QScrollArea* scroll = menus();
  ASSERT_TRUE(scroll);
  QScrollBar* bar = scroll->horizontalScrollBar();
  // Without room to scroll the loop below would not run and the final comparison would be 0 with
  // 0, a pass that proves nothing.
  ASSERT_GT(bar->maximum(), 0) << "at 700 px the seven titles do not all fit";
  EXPECT_EQ(bar->value(), 0);
  QvTapArea* first = find<QvTapArea>(QStringLiteral("menu-Tệp"));
  // Limits the loop to 50 turns, so a wheel that moves nothing ends in a failed expectation and
  // not in an endless test.
  int turns = 0;
  while (bar->value() < bar->maximum() && turns++ < 50) qvtest::turnWheel(first);
  EXPECT_EQ(bar->value(), bar->maximum());
  const QRect visible = inWindow(scroll->viewport(), scroll->viewport()->rect());
  EXPECT_TRUE(visible.contains(faceOf(QStringLiteral("Trợ giúp"))));
  EXPECT_TRUE(qvtest::saveGrab(window.get(), QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/desktop_rows_700_scrolled.png")));
}

TEST_F(DesktopNarrowRowsTest, TheOptionsGroupKeepsEveryPartWholeAndApart) {
  // Listed from left to right, as each part is compared with the one before it.
  const char* parts[] = {"desktop-tool", "brush-sizes", "pressure-size", "mirror-x"};
  for (const int width : {700, 1024, 1060, 1100}) {
    SCOPED_TRACE(width);
    resizeTo(width);
    QScrollArea* group = layout()->options()->scrollingGroup();
    // Starts at -1 so that a first part at position 0 still counts as being to the right of it.
    int right = -1;
    for (const char* key : parts) {
      QWidget* part = find(QString::fromLatin1(key));
      ASSERT_TRUE(part) << key;
      EXPECT_GE(part->width(), part->minimumSizeHint().width()) << key;
      // Measured in the coordinates of the scrolled content, so parts that lie outside the visible
      // piece at 700 are compared as well.
      const QRect at(part->mapTo(group->widget(), QPoint(0, 0)), part->size());
      // right() is the last pixel of the part before, so a strictly greater left edge means that
      // the two share no pixel.
      EXPECT_GT(at.left(), right) << key << " overlaps the part before it";
      right = at.right();
    }
    EXPECT_LE(right, group->widget()->width()) << "the last part lies inside the scrolling group";
  }
}

TEST_F(DesktopNarrowRowsTest, EveryToolNameShowsWholeInTheOptionsStrip) {
  auto* tool = find<QvSectionLabel>(QStringLiteral("desktop-tool"));
  ASSERT_TRUE(tool);
  // Taken once, before any tool is set, as the width that every tool's name has to live with.
  const int boxWidth = tool->width();
  for (EditorTool each : kEditorTools) {
    controller->setTool(each);
    drainEvents();
    // The size hint is the room the current name asks for; asking for more than the box has would
    // mean a shortened name.
    EXPECT_LE(tool->sizeHint().width(), tool->width()) << tool->shownText().toStdString() << " is cut";
    EXPECT_EQ(tool->width(), boxWidth) << "the box keeps one width, so nothing beside it moves";
  }
  controller->setTool(EditorTool::selectRect);
  drainEvents();
  EXPECT_TRUE(qvtest::saveGrab(layout()->options(), QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/desktop_options_select_rect.png")));
}

}  // namespace desktop_narrow_rows_test
}  // namespace quorvel
