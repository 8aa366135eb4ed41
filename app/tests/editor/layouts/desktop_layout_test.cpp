// The desktop layout: its regions and their sizes, the menu row handing every item's action on, the file
// status through a save, the brush sizes against pressure sizing, and the readouts that follow their own
// notifiers without the layout being brought up to date.
#include <gtest/gtest.h>

#include <cmath>

#include <QScrollArea>

#include "app/src/editor/panels/colors/color_chip.h"
#include "app/src/editor/panels/colors/desktop_colors.h"
#include "app/src/editor/panels/desktop/desktop_menu_row.h"
#include "app/src/editor/panels/desktop/desktop_options.h"
#include "app/src/editor/panels/desktop/desktop_row_menus.h"
#include "app/src/editor/panels/desktop/desktop_status_bar.h"
#include "app/src/editor/panels/preview/frame_preview.h"
#include "app/src/editor/panels/tools/tool_button.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/tests/editor/layouts/desktop_layout_fixture.h"
#include "core/src/model/rgba.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_overflow_menu.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {
namespace desktop_layout_test {

using test::await;
using test::drainEvents;

// Every helper finds its widget by key at the moment of the call, so none of them holds a pointer
// that build() could leave stale when a test lays the editor out again.
class DesktopLayoutViewTest : public test::DesktopLayoutTest {
 protected:
  // Looks for a styled text first and then for an elided line, as the readouts use either kind.
  // With neither, the marker string makes the comparison fail with a readable message where a null
  // pointer would crash the test.
  QString text(const QString& key) const {
    if (auto* label = find<QvStyledText>(key)) return label->text();
    if (auto* line = find<QvElidedLine>(key)) return line->text();
    return QStringLiteral("<missing>");
  }
  // Null when no tap area carries the key. Most tests use the result at once, so a renamed key
  // shows up as a crash and not as a failed expectation.
  QvTapArea* area(const QString& key) const { return find<QvTapArea>(key); }
  // False also while no settings are loaded, so false alone does not prove that the setting was
  // stored as off.
  bool pressureSize() { return settings().current() && settings().current()->pressureSize(); }
  // Changes one field on a copy of the current settings and waits for the update to finish. The
  // drain afterwards lets the widgets take the new value before the test reads them.
  void setPressureSize(bool on) {
    await(settings().updateSettings([on](const AppSettings& s) {
      AppSettings::Changes change;
      change.pressureSize = on;
      return s.copyWith(change);
    }));
    drainEvents();
  }
  // A short mouse stroke across the canvas, dy below its middle: one undo step.
  void drawStroke(int dy = 0) {
    // The middle of the canvas is the common start; dy moves the whole stroke down in widget
    // pixels, not in picture cells, so callers multiply by the zoom to move by cells.
    const QPoint from = canvas->rect().center() + QPoint(0, dy);
    qvtest::press(canvas, from);
    qvtest::moveMouse(canvas, from + QPoint(30, 0));
    qvtest::release(canvas, from + QPoint(30, 0));
    drainEvents();
  }
  // Opens the menu by tapping its button and chooses the item at that position by tapping it.
  void choose(const QString& menu, int item) {
    qvtest::click(area(QStringLiteral("menu-") + menu));
    // The ASSERTs here end only this helper, not the test that called it. After a failure the
    // caller runs on to its own expectations, which then fail as well.
    QvOverflowMenu* open = layout()->menuRow()->openedMenu();
    ASSERT_TRUE(open) << menu.toStdString();
    // An entry's key is made of its menu's title and its position from 0, so the third entry of
    // Xem is menu-Xem-2.
    auto* entry = qvtest::findByKey<QvTapArea>(open, QStringLiteral("menu-%1-%2").arg(menu).arg(item));
    ASSERT_TRUE(entry) << menu.toStdString() << " " << item;
    qvtest::click(entry);
    drainEvents();
  }
};

TEST_F(DesktopLayoutViewTest, OnlyTheCanvasAreaGrowsWithTheWindow) {
  ASSERT_TRUE(layout());
  const auto shot = QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/desktop_layout_1600.png");
  EXPECT_TRUE(qvtest::saveGrab(window.get(), shot));

  // An empty width or height means that the region stretches in that direction and its size there
  // is not checked.
  struct Region {
    const char* key;
    std::optional<int> width;
    std::optional<int> height;
  };
  const Region fixed[] = {
      {"desktop-menu-row", std::nullopt, 36},
      {"desktop-options", std::nullopt, 46},
      {"desktop-status-bar", std::nullopt, 28},
      {"desktop-side-scroll", 300, std::nullopt},
      {"desktop-rail", 52, std::nullopt},
  };
  QWidget* canvasArea = layout()->canvasArea();
  // The height stays at 1000 while the width shrinks by 360, so any fixed region that took a share
  // of the width would show a different size in the second round.
  for (const int width : {1600, 1240}) {
    window->resize(width, 1000);
    drainEvents();
    for (const Region& r : fixed) {
      QWidget* w = find(QString::fromLatin1(r.key));
      ASSERT_TRUE(w) << r.key;
      // For an empty optional value_or() gives back the widget's own size, which makes the
      // comparison hold trivially.
      EXPECT_EQ(w->width(), r.width.value_or(w->width())) << r.key;
      EXPECT_EQ(w->height(), r.height.value_or(w->height())) << r.key;
    }
    // Three 1-pixel lines part the rows; two part the canvas from the rail and the side panel.
    EXPECT_EQ(canvasArea->height(), 1000 - 36 - 46 - 28 - 3) << width;
    EXPECT_EQ(canvasArea->width(), width - 52 - 1 - 300 - 1) << width;
    // A widget's geometry is given in its parent's coordinates, so equality with the area's own
    // rect means that the canvas starts at its corner and fills it.
    EXPECT_EQ(canvas->geometry(), canvasArea->rect());
  }
}

TEST_F(DesktopLayoutViewTest, TheRailThePaletteAndThePreview) {
  // The rail: six tools by their shortcut letters, 40-pixel faces 4 apart, the colour chip at the bottom.
  QWidget* rail = find(QStringLiteral("desktop-rail"));
  ASSERT_TRUE(rail);
  const char* tools[] = {"pencil", "eraser", "fill", "picker", "line", "selectRect"};
  // A negative value marks that no button has been measured yet.
  int lastFaceTop = -1;
  for (const char* name : tools) {
    auto* button = qvtest::findByKey<ToolButton>(rail, QStringLiteral("rail-") + QLatin1String(name));
    ASSERT_TRUE(button) << name;
    EXPECT_TRUE(button->letter()) << name;
    EXPECT_EQ(button->boxSize(), QSizeF(40, 40)) << name;
    // The face is the content rect, which may be smaller than the widget that takes the tap, so
    // its corner is mapped to the rail before two faces are compared.
    const int faceTop = button->mapTo(rail, button->contentRect().topLeft()).y();
    // For the first button both sides are faceTop + 1, so nothing is tested. Each later face must
    // start 44 below the one before: 40 for the face and 4 for the gap.
    EXPECT_EQ(faceTop - lastFaceTop, lastFaceTop < 0 ? faceTop + 1 : 44) << name;
    lastFaceTop = faceTop;
  }
  qvtest::click(qvtest::findByKey<ToolButton>(rail, QStringLiteral("rail-fill")));
  EXPECT_EQ(controller->tool(), EditorTool::fill);
  auto* chip = qvtest::findByKey<ColorChip>(rail, QStringLiteral("rail-color"));
  ASSERT_TRUE(chip);
  EXPECT_EQ(chip->boxSize(), QSizeF(36, 36));
  EXPECT_GT(chip->mapTo(rail, QPoint(0, 0)).y(), rail->height() / 2) << "at the bottom";

  // The palette: eight 30-pixel-high swatches a row, 4 apart; a tap makes the colour primary.
  auto* first = find<QvTapArea>(QStringLiteral("palette-0"));
  auto* second = find<QvTapArea>(QStringLiteral("palette-1"));
  auto* nextRow = find<QvTapArea>(QStringLiteral("palette-8"));
  ASSERT_TRUE(first && second && nextRow);
  // The three swatches are brought into window coordinates, so their distances are right whatever
  // widgets they sit in.
  const QRect a(first->mapTo(window.get(), first->contentRect().topLeft()), first->contentRect().size());
  const QRect b(second->mapTo(window.get(), second->contentRect().topLeft()), second->contentRect().size());
  const QRect c(nextRow->mapTo(window.get(), nextRow->contentRect().topLeft()), nextRow->contentRect().size());
  EXPECT_EQ(a.height(), 30);
  // QRect::right() is the last pixel inside, one less than left plus width. A swatch at 0 that is
  // 30 wide ends at 29; with the next one at 34 the gap is 34 - 29 - 1 = 4.
  EXPECT_EQ(b.left() - a.right() - 1, 4);
  EXPECT_EQ(c.top() - a.bottom() - 1, 4);
  // Swatch 8 lines up with swatch 0, which shows that a row holds eight.
  EXPECT_EQ(c.left(), a.left());
  qvtest::click(second);
  // The number in a swatch's key is its index in the document's palette.
  EXPECT_EQ(controller->primary(), controller->document().palette->colors()[1]);

  // The preview: the frame in a 78-pixel box, and two fixed notes.
  QWidget* block = find(QStringLiteral("desktop-preview"));
  ASSERT_TRUE(block);
  auto* preview = block->findChild<FramePreview*>();
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->size(), QSize(64, 64));
  EXPECT_EQ(preview->parentWidget()->size(), QSize(78, 78));
  // A margin of 7 on each side centres the frame: 7 + 64 + 7 = 78.
  EXPECT_EQ(preview->geometry().topLeft(), QPoint(7, 7));
  QStringList notes;
  for (auto* text : block->findChildren<QvStyledText*>()) notes << text->text();
  // The whole list is compared, so an additional styled text in the block, or the two notes in the
  // other order, fails here too.
  EXPECT_EQ(notes, (QStringList{QStringLiteral("Xem trước 4×"), QStringLiteral("màn hình phụ: tắt")}));
}

TEST_F(DesktopLayoutViewTest, EveryMenuItemHandsItsActionOn) {
  // The expected items come from the same builder of menus that the test reads labels and actions
  // from, so this test checks that a tap hands on the right action, not what the menus contain.
  const std::vector<RowMenu> menus =
      DesktopRowMenus::of(controller->document(), keyNotationOf(currentTargetPlatform()));
  int chosen = 0;
  for (const RowMenu& menu : menus) {
    for (int i = 0; i < static_cast<int>(menu.items.size()); ++i) {
      const RowMenuItem& item = menu.items[static_cast<std::size_t>(i)];
      SCOPED_TRACE(item.label.toStdString());
      // The records are emptied before each item, so what is found afterwards comes from this one
      // tap.
      commands.clear();
      routes.clear();
      homes = 0;
      // Another layer is made active first, as choosing the layer that is already active would
      // change nothing and prove nothing. For layer 0 the start is layer 2, for the others it is
      // layer 0.
      if (item.action.kind == RowMenuAction::Kind::layer) controller->selectLayer(item.action.layer == 0 ? 2 : 0);
      choose(menu.title, i);
      chosen += 1;
      EXPECT_FALSE(layout()->menuRow()->openedMenu()) << "choosing closes the menu";
      switch (item.action.kind) {
        case RowMenuAction::Kind::command:
          // Comparing the whole vector also catches a command that was handed on twice.
          EXPECT_EQ(commands, std::vector<EditorCommand>{item.action.command});
          EXPECT_TRUE(routes.empty());
          break;
        case RowMenuAction::Kind::route:
          EXPECT_EQ(routes, std::vector<QString>{item.action.route});
          EXPECT_TRUE(commands.empty());
          break;
        case RowMenuAction::Kind::home:
          EXPECT_EQ(homes, 1);
          EXPECT_TRUE(commands.empty() && routes.empty());
          break;
        case RowMenuAction::Kind::layer:
          EXPECT_EQ(controller->layer(), item.action.layer);
          EXPECT_TRUE(commands.empty() && routes.empty());
          break;
      }
    }
  }
  // The loops would pass with no items at all, so the total guards against a menu that came out
  // empty or lost an entry. Adding a menu item means changing this number.
  EXPECT_EQ(chosen, 28);
}

TEST_F(DesktopLayoutViewTest, AnOpenMenuHangsUnderItsButtonWithItsCaptions) {
  QvTapArea* button = area(QStringLiteral("menu-Xem"));
  EXPECT_EQ(button->semanticLabel(), QStringLiteral("Menu Xem"));
  qvtest::click(button);
  QvOverflowMenu* open = layout()->menuRow()->openedMenu();
  ASSERT_TRUE(open);
  // The panel's corner is expected at the button's left edge, one row height below the button's
  // top.
  const QPoint under = button->mapTo(window.get(), QPoint(0, layout()->menuRow()->height()));
  EXPECT_EQ(open->panel()->geometry().topLeft(), under);
  EXPECT_TRUE(qvtest::saveGrab(window.get(), QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/desktop_layout_view_menu.png")));
  open->dismiss();
}

TEST_F(DesktopLayoutViewTest, TheLayerMenuListsLayersTopDownAndMakesTheChosenOneActive) {
  qvtest::click(area(QStringLiteral("menu-Lớp")));
  QvOverflowMenu* open = layout()->menuRow()->openedMenu();
  ASSERT_TRUE(open);
  QStringList labels;
  for (int i = 0; i < 3; ++i) {
    auto* entry = qvtest::findByKey<QvTapArea>(open, QStringLiteral("menu-Lớp-%1").arg(i));
    ASSERT_TRUE(entry);
    labels << entry->semanticLabel();
  }
  // The menu runs against the document's order: entry 0 is the top layer C, which is the last
  // index, 2, in layers().
  EXPECT_EQ(labels, (QStringList{"C", "B", "A"}));
  // Tapping the menu's button again while it is open closes it.
  qvtest::click(area(QStringLiteral("menu-Lớp")));
  drainEvents();
  EXPECT_FALSE(layout()->menuRow()->openedMenu());

  // Fills the multi-selection first; without it the check after the choice that picked() is empty
  // would hold from the start.
  controller->selectNode(controller->document().layers()[2], true);
  ASSERT_FALSE(controller->picked().empty());
  choose(QStringLiteral("Lớp"), 1);
  // With three layers, entry 1 and layer 1 are the same one, so this choice alone would not tell
  // the two orders apart; the labels above do that.
  EXPECT_EQ(controller->layer(), 1) << "B, the middle layer";
  EXPECT_TRUE(controller->picked().empty()) << "the layer panel's multi-selection is cleared";

  // A layer added later (just above the active B) is listed at once.
  ASSERT_TRUE(controller->addLayer(QStringLiteral("D")));
  drainEvents();
  qvtest::click(area(QStringLiteral("menu-Lớp")));
  // The menu has to be opened anew, since the earlier pointer belongs to a menu that is closed by
  // now.
  open = layout()->menuRow()->openedMenu();
  ASSERT_TRUE(open);
  labels.clear();
  for (int i = 0; i < 4; ++i) {
    auto* entry = qvtest::findByKey<QvTapArea>(open, QStringLiteral("menu-Lớp-%1").arg(i));
    ASSERT_TRUE(entry);
    labels << entry->semanticLabel();
  }
  EXPECT_EQ(labels, (QStringList{"C", "D", "B", "A"}));
  open->dismiss();
}

TEST_F(DesktopLayoutViewTest, TheFileStatusFollowsTheSaveState) {
  EXPECT_EQ(text(QStringLiteral("file-status")), QStringLiteral("hiep_si.qvl — bản minh hoạ — chưa lưu"));

  test::RecordingSaver saver;
  // Holds each save open until completeNext(), so that the text shown during a save can be read.
  saver.autoComplete = false;
  build(saver.saver());
  EXPECT_EQ(text(QStringLiteral("file-status")), QStringLiteral("hiep_si.qvl — đã lưu trên máy"));
  drawStroke();
  EXPECT_EQ(text(QStringLiteral("file-status")), QStringLiteral("hiep_si.qvl — có thay đổi chưa lưu"));
  controller->save();
  // Read with no event drain after save(), so the status has to change within the call itself.
  EXPECT_EQ(text(QStringLiteral("file-status")), QStringLiteral("hiep_si.qvl — đang lưu…"));
  saver.completeNext();
  EXPECT_EQ(text(QStringLiteral("file-status")), QStringLiteral("hiep_si.qvl — đã lưu trên máy"));

  saver.failText = "disk full";
  // A second stroke gives the document unsaved changes again, so the failing save starts from the
  // same state as the one that succeeded.
  drawStroke();
  controller->save();
  saver.completeNext();
  EXPECT_EQ(text(QStringLiteral("file-status")), QStringLiteral("hiep_si.qvl — lưu thất bại"));
}

TEST_F(DesktopLayoutViewTest, PressureSizingAndTheBrushSizes) {
  // Gathers every size that shows as selected instead of the first one, so two sizes lit at once
  // are caught. A button without a selected state counts as not selected.
  auto selectedSizes = [this] {
    std::vector<int> on;
    for (int size = 1; size <= 3; ++size) {
      if (area(QStringLiteral("size-%1").arg(size))->selected().value_or(false)) on.push_back(size);
    }
    return on;
  };
  EXPECT_EQ(area(QStringLiteral("size-2"))->semanticLabel(), QStringLiteral("Cỡ 2 px"));
  EXPECT_GE(area(QStringLiteral("size-2"))->height(), 44);
  EXPECT_EQ(selectedSizes(), std::vector<int>{1});

  setPressureSize(true);
  EXPECT_TRUE(selectedSizes().empty()) << "the pen's pressure chooses the size";
  EXPECT_EQ(area(QStringLiteral("pressure-size"))->toggled(), std::optional(true));

  // Tapping a size while pressure sizing is on does two things: it sets the size and turns the
  // setting off. The setting is stored asynchronously, so the test waits for it and then drains
  // events for the widgets.
  qvtest::click(area(QStringLiteral("size-2")));
  ASSERT_TRUE(test::waitUntil([this] { return !pressureSize(); }));
  drainEvents();
  EXPECT_EQ(controller->brushSize(), 2);
  EXPECT_EQ(selectedSizes(), std::vector<int>{2});
  EXPECT_EQ(area(QStringLiteral("pressure-size"))->toggled(), std::optional(false));

  // With pressure sizing off a size only sets the size; the chip stores the opposite setting.
  qvtest::click(area(QStringLiteral("size-3")));
  EXPECT_EQ(controller->brushSize(), 3);
  EXPECT_FALSE(pressureSize());
  qvtest::click(area(QStringLiteral("pressure-size")));
  ASSERT_TRUE(test::waitUntil([this] { return pressureSize(); }));

  qvtest::click(area(QStringLiteral("mirror-x")));
  EXPECT_TRUE(controller->symmetryX());
  // The controller has the new value at once; the chip is read only after pending events have run.
  drainEvents();
  EXPECT_EQ(area(QStringLiteral("mirror-x"))->toggled(), std::optional(true));
}

TEST_F(DesktopLayoutViewTest, TheCellAndZoomReadoutsUpdateWithoutRebuildingTheLayout) {
  // Both build counters are taken before anything moves and compared at the end, so a rebuild
  // caused by any hover or zoom in between is noticed.
  const int layoutBuilds = layout()->builds();
  const int viewBuilds = layoutView->builds();
  EXPECT_EQ(text(QStringLiteral("desktop-coord")), QStringLiteral("x —, y —"));

  controller->setHover(PixelPoint{3, 7});
  EXPECT_EQ(text(QStringLiteral("desktop-coord")), QStringLiteral("x 3, y 7"));
  // A real pointer over the canvas.
  const QRectF cell = view->canvasRect();
  // Aims at the middle of cell 10, 20, so that rounding to a whole pixel stays inside the cell. At
  // a zoom of 8 the cell spans 80 to 88 pixels from the picture's left edge and the pointer lands
  // at 84.
  qvtest::moveMouse(canvas, QPointF(cell.left() + 10.5 * view->zoom(), cell.top() + 20.5 * view->zoom()).toPoint());
  EXPECT_EQ(text(QStringLiteral("desktop-coord")), QStringLiteral("x 10, y 20"));
  // No hovered cell brings the dashes back.
  controller->setHover(std::nullopt);
  EXPECT_EQ(text(QStringLiteral("desktop-coord")), QStringLiteral("x —, y —"));

  struct Zoom {
    double zoom;
    const char* shown;
  };
  // The percentage is rounded to a whole number, so a third shows as 33%. The 32 × 32 is the
  // picture's size and stays the same at every zoom.
  const Zoom zooms[] = {
      {0.5, "zoom 50% · 32 × 32"},
      {1.0 / 3, "zoom 33% · 32 × 32"},
      {8, "zoom 800% · 32 × 32"},
      {24, "zoom 2400% · 32 × 32"},
  };
  for (const Zoom& z : zooms) {
    view->zoomTo(std::nullopt, z.zoom);
    // The texts hold characters outside Latin-1's single-byte reading of the source, so they are
    // decoded as UTF-8.
    EXPECT_EQ(text(QStringLiteral("zoom-readout")), QString::fromUtf8(z.shown));
  }
  EXPECT_EQ(layout()->builds(), layoutBuilds) << "hover and zoom never reach the layout's builder";
  EXPECT_EQ(layoutView->builds(), viewBuilds);
}

TEST_F(DesktopLayoutViewTest, TheStatusBarCountsStepsAndShowsTheClock) {
  EXPECT_EQ(text(QStringLiteral("desktop-history")), QStringLiteral("lịch sử 0 bước"));
  EXPECT_EQ(text(QStringLiteral("desktop-sync")), QStringLiteral("iCloud · Google Drive · đồng bộ 09:05"));
  drawStroke();
  // Four cells lower, turned into widget pixels by the zoom, so the second stroke paints cells
  // that the first one left alone and counts as a step of its own.
  drawStroke(static_cast<int>(4 * view->zoom()));
  EXPECT_EQ(text(QStringLiteral("desktop-history")), QStringLiteral("lịch sử 2 bước"));
  controller->undo();
  // Only steps that can still be undone are counted: two strokes less one undo leave 1.
  EXPECT_EQ(text(QStringLiteral("desktop-history")), QStringLiteral("lịch sử 1 bước"));
  // Only the hour and minute appear in the text; the date passed in leaves no trace.
  EXPECT_EQ(DesktopStatusBar::syncText(QDateTime(QDate(2026, 1, 2), QTime(23, 0))),
            QStringLiteral("iCloud · Google Drive · đồng bộ 23:00"));
}

TEST_F(DesktopLayoutViewTest, TheOptionsStripShowsTheToolAndLeadsOn) {
  auto* tool = find<QvSectionLabel>(QStringLiteral("desktop-tool"));
  ASSERT_TRUE(tool);
  EXPECT_EQ(tool->shownText(), QStringLiteral("BÚT CHÌ"));
  // At least the 106 of the layout; wider where the longest tool name needs it to show whole.
  EXPECT_GE(tool->width(), DesktopOptions::kToolBoxWidth);
  controller->setTool(EditorTool::fill);
  // There is no drain after setTool(), so the label has to follow the tool within that call.
  EXPECT_EQ(tool->shownText(), QStringLiteral("ĐỔ MÀU"));

  qvtest::click(area(QStringLiteral("all-tools")));
  EXPECT_EQ(commands, std::vector<EditorCommand>{EditorCommand::allTools});
  qvtest::click(area(ScreenIds::navKey(ScreenIds::kExport)));
  qvtest::click(area(ScreenIds::navKey(ScreenIds::kTabletSettings)));
  // The records are not emptied between the two taps, so both routes must be there, in the order
  // of the taps.
  EXPECT_EQ(routes, (std::vector<QString>{Locations::of(ScreenIds::kExport), Locations::of(ScreenIds::kTabletSettings)}));
  EXPECT_EQ(area(ScreenIds::navKey(ScreenIds::kTabletSettings))->semanticLabel(),
            QStringLiteral("Bút và bảng vẽ: Wacom Intuos Pro M"));

  // The colour block follows the primary colour.
  EXPECT_EQ(text(QStringLiteral("primary-hex")), QString::fromStdString(Rgba::toHex(controller->primary())));
  controller->setPrimary(0xFF38B764u);
  // The leading FF byte of the colour is its alpha and is left out; the remaining six digits are
  // shown in lower case.
  EXPECT_EQ(text(QStringLiteral("primary-hex")), QStringLiteral("#38b764"));

  // Too narrow for everything: only the first group scrolls; the readout and the buttons stay whole.
  window->resize(700, 800);
  drainEvents();
  DesktopOptions* strip = layout()->options();
  for (const char* key : {"zoom-readout", "all-tools", "nav-Export"}) {
    QWidget* w = find(QString::fromLatin1(key));
    // Brought into the strip's coordinates, as the widgets may sit in nested containers.
    const QRect inStrip(w->mapTo(strip, QPoint(0, 0)), w->size());
    EXPECT_TRUE(strip->rect().contains(inStrip)) << key;
    // Lying inside the strip is not enough, since a squeezed widget would too; the width must also
    // reach what its content asks for.
    EXPECT_GE(w->width(), w->sizeHint().width()) << key;
  }
  // The group's visible part is narrower than its content, which confirms that 700 is narrow
  // enough to put the strip under pressure.
  EXPECT_LT(strip->scrollingGroup()->width(), strip->scrollingGroup()->widget()->sizeHint().width());
}

}  // namespace desktop_layout_test
}  // namespace quorvel
