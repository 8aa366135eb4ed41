// The layer panel apart from its drags: picking with modifier clicks, the header and multi-pick bar,
// the context menu's items and enabling rules, the toolbar's refusals in the layer note, the
// properties dialog's one step per pause, the rows' economy (a notification repaints only the rows
// that changed; a long tree scrolls over a few row widgets), and screenshots.
#include <gtest/gtest.h>

#include <QMenu>
#include <QScrollBar>

#include "app/src/editor/common/window_overlay.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/layers/layer_menu.h"
#include "app/src/editor/panels/layers/layer_props.h"
#include "app/src/editor/panels/layers/part_actions.h"
#include "app/tests/editor/panels/layers/layer_panel_fixture.h"
#include "core/src/model/document.h"
#include "design/src/widgets/qv_slider.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {
namespace layer_panel_test {

using namespace Qt::StringLiterals;
using test::ShownLayerPanel;

// Drives a shown layer panel with synthetic mouse input and compares three things: what the
// widgets show, the state of the document's nodes, and the list of undo labels. Most tests start
// from the document built here, where B and C sit inside group G, which makes four layers but five
// nodes. Taps on keyed areas go through tap(), which also drains the event loop so that the panel
// has settled before anything is read. menuOf() flattens the context menu into plain data, so its
// rules can be checked without a popup, while openProps() and slide() prepare and drag the
// properties dialog.
PixelDocumentPtr grouped() {
  PixelDocumentPtr doc = test::layerDocument({"A", "B", "C", "D"});
  test::wrap(*doc, "G", {"B", "C"});
  return doc;
}

// The lookup result is dereferenced unchecked, so the panel must already hold its note when this
// is called.
QString noteText(const ShownLayerPanel& shown) {
  return qvtest::findByKey<QvStyledText>(shown.panel, u"layer-note"_s)->text();
}

// A missing key records a failure and leaves only this helper: a gtest ASSERT returns from the
// function it stands in, so the calling test carries on.
void tap(const ShownLayerPanel& shown, const QString& key) {
  auto* area = qvtest::findByKey<QvTapArea>(shown.panel, key);
  ASSERT_NE(area, nullptr) << key.toStdString();
  qvtest::click(area);
  test::drainEvents();
}

TEST(LayerPanelTest, ModifierClicksBuildThePickedSetAndAPlainClickLeavesOne) {
  const Qt::KeyboardModifier modifiers[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::MetaModifier};
  // Each modifier gets its own panel and document, so no pick from the previous round can leak
  // into the next.
  for (Qt::KeyboardModifier modifier : modifiers) {
    SCOPED_TRACE(static_cast<int>(modifier));
    ShownLayerPanel shown(grouped());
    ASSERT_TRUE(shown.shown);
    EditorController& editor = shown.live.editor;
    // The plain click makes A the active layer. The modifier click on D then has to bring A into
    // the picked set along with D, which is why two nodes are expected from one modified click.
    qvtest::click(shown.row("A")->body(), ShownLayerPanel::kGrab);
    qvtest::click(shown.row("D")->body(), ShownLayerPanel::kGrab, Qt::LeftButton, modifier);
    test::drainEvents();
    const PixelDocument& doc = editor.document();
    EXPECT_EQ(editor.picked(), (std::unordered_set<LayerNodePtr>{test::nodeNamed(doc, "A"), test::nodeNamed(doc, "D")}));
    auto* bar = qvtest::findByKey<QWidget>(shown.panel, u"layer-pick-bar"_s);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(qvtest::findByKey<QvStyledText>(bar, u"layer-pick-count"_s)->text(), u"Đã chọn 2"_s);
    EXPECT_TRUE(shown.row("A")->view().picked && shown.row("D")->view().picked);
    qvtest::click(shown.row("A")->body(), ShownLayerPanel::kGrab);
    test::drainEvents();
    // A single choice is held as the active layer and not as a set of one, so the picked set is
    // empty here and not {A}.
    EXPECT_TRUE(editor.picked().empty());
    EXPECT_EQ(editor.activeLayer()->name, "A");
    EXPECT_FALSE(bar->isVisible()) << "one picked node shows no bar";
  }
}

TEST(LayerPanelTest, HeaderRowsAndClearPick) {
  ShownLayerPanel shown(grouped());
  EditorController& editor = shown.live.editor;
  // The group is not a layer, so the header counts 4, while the list below has 5 rows because G
  // has a row of its own.
  EXPECT_EQ(qvtest::findByKey<QvStyledText>(shown.panel, u"layer-count"_s)->text(), u"4/256 lớp"_s);
  EXPECT_EQ(shown.list().rows().size(), 5u);
  EXPECT_EQ(shown.row("G")->objectName(), u"group-G"_s);
  // Layer rows are keyed by their index counted from the bottom, so A is 0 and D is 3. Group rows
  // are keyed by name.
  EXPECT_EQ(shown.row("A")->objectName(), u"layer-0"_s);
  qvtest::click(shown.row("B")->body(), ShownLayerPanel::kGrab);
  qvtest::click(shown.row("C")->body(), ShownLayerPanel::kGrab, Qt::LeftButton, Qt::ShiftModifier);
  tap(shown, u"layer-clear-pick"_s);
  EXPECT_TRUE(editor.picked().empty());
  // Folding a group is a view change: its rows go, and no step is recorded.
  tap(shown, u"group-toggle-G"_s);
  // Folding G takes away the rows of B and C: 5 - 2 = 3, leaving A, G and D.
  EXPECT_EQ(shown.list().rows().size(), 3u);
  EXPECT_TRUE(test::undoLabels(editor).empty());
  // A hidden group dims the rows under it although their own flag is set.
  tap(shown, u"group-toggle-G"_s);
  // G was unfolded again just before, since B's row must exist for its view to be read below.
  tap(shown, u"group-eye-G"_s);
  EXPECT_FALSE(shown.row("B")->view().shownVisible);
  EXPECT_TRUE(shown.row("B")->view().visible);
  EXPECT_EQ(test::lastLabel(editor), "Ẩn lớp");
}

TEST(LayerPanelTest, TheEyeOfAPickedRowHidesEveryPickedNode) {
  ShownLayerPanel shown(grouped());
  EditorController& editor = shown.live.editor;
  qvtest::click(shown.row("A")->body(), ShownLayerPanel::kGrab);
  qvtest::click(shown.row("D")->body(), ShownLayerPanel::kGrab, Qt::LeftButton, Qt::ControlModifier);
  // Index 3 is D, one of the two picked nodes, so the tap must reach A as well.
  tap(shown, u"layer-eye-3"_s);
  const PixelDocument& doc = editor.document();
  EXPECT_FALSE(test::nodeNamed(doc, "A")->visible);
  EXPECT_FALSE(test::nodeNamed(doc, "D")->visible);
  EXPECT_TRUE(test::nodeNamed(doc, "B")->visible);
  tap(shown, u"layer-lock-1"_s);  // B, not picked: alone
  EXPECT_TRUE(test::nodeNamed(doc, "B")->locked);
  EXPECT_FALSE(test::nodeNamed(doc, "A")->locked);
  // Hiding A and D together is one entry, not two. The lock of B adds the second.
  EXPECT_EQ(test::undoLabels(editor), (std::vector<std::string>{"Ẩn lớp", "Khoá lớp"}));
}

// A context menu reduced to its texts and enabled flags. Use has() to tell whether an item is
// offered at all, because enabled() gives the same answer for a greyed item and an absent one.
struct MenuLook {
  std::vector<std::pair<QString, bool>> items;  // text, enabled; dividers left out
  bool has(const QString& text) const {
    return std::any_of(items.begin(), items.end(), [&](const auto& i) { return i.first == text; });
  }
  // The first item with this text decides. A text that is not in the menu yields false, so a
  // misspelt label would satisfy an EXPECT_FALSE; the positive checks on other menus guard the
  // labels they share.
  bool enabled(const QString& text) const {
    for (const auto& i : items) {
      if (i.first == text) return i.second;
    }
    return false;
  }
};

MenuLook menuOf(EditorController& editor, const LayerNodePtr& node) {
  MenuLook look;
  for (const LayerMenuItem& item : LayerMenu::items(editor, node)) {
    // Dividers are recognised by having no choice attached, not by an empty text.
    if (item.choice != LayerMenuChoice::none) look.items.emplace_back(item.text, item.enabled);
  }
  return look;
}

TEST(LayerPanelTest, TheContextMenuOffersWhatTheNodeAllows) {
  ShownLayerPanel shown(grouped());
  EditorController& editor = shown.live.editor;
  const PixelDocument& doc = editor.document();
  // The node pointers are taken once and reused, as selecting nodes does not replace them in the
  // document.
  const LayerNodePtr a = test::nodeNamed(doc, "A");
  const LayerNodePtr c = test::nodeNamed(doc, "C");
  const LayerNodePtr g = test::nodeNamed(doc, "G");
  // The node is selected before its menu is built, since the items are computed from the editor's
  // state as well as from the node passed in.
  editor.selectNode(a);
  MenuLook bottom = menuOf(editor, a);
  EXPECT_FALSE(bottom.enabled(u"Gộp xuống (Ctrl+E)"_s)) << "nothing below the bottom layer";
  EXPECT_FALSE(bottom.has(u"Đưa ra khỏi nhóm"_s)) << "a top-level node";
  EXPECT_FALSE(bottom.has(u"Xoá điểm khớp"_s)) << "no pivot";
  EXPECT_FALSE(bottom.enabled(u"Cắt bộ phận ra lớp"_s)) << "no selection";
  EXPECT_TRUE(bottom.enabled(u"Đổi tên…"_s));
  EXPECT_TRUE(bottom.has(u"Onion skin theo lớp này"_s));
  editor.selectNode(c);
  // Neither selectAll() nor setLayerPivot() takes a node, so C has to be the selected one first.
  // The selection enables cutting a part out, and the pivot brings in the item that removes it.
  editor.selectAll();
  editor.setLayerPivot(1, 1);
  MenuLook inner = menuOf(editor, c);
  EXPECT_TRUE(inner.has(u"Đưa ra khỏi nhóm"_s));
  EXPECT_TRUE(inner.has(u"Xoá điểm khớp"_s));
  EXPECT_TRUE(inner.enabled(u"Cắt bộ phận ra lớp"_s));
  // C can merge down because B lies under it inside the group, unlike A at the very bottom.
  EXPECT_TRUE(inner.enabled(u"Gộp xuống (Ctrl+E)"_s));
  editor.selectNode(g);
  MenuLook group = menuOf(editor, g);
  EXPECT_TRUE(group.has(u"Bỏ nhóm (Ctrl+Shift+G)"_s));
  EXPECT_TRUE(group.enabled(u"Gộp nhóm thành 1 lớp"_s));
  EXPECT_FALSE(group.has(u"Đặt điểm khớp (K)"_s));
  editor.selectNode(a);
  // Passing true adds to the pick instead of replacing it, so A, C and D end up picked together.
  editor.selectNode(c, true);
  editor.selectNode(test::nodeNamed(doc, "D"), true);
  // The menu is asked for C, one of the three picked nodes. Its duplicate and delete texts then
  // carry the number of picks, and actions meant for a single node, such as renaming, are not
  // enabled.
  MenuLook multi = menuOf(editor, c);
  EXPECT_TRUE(multi.has(u"Nhân bản 3 lớp"_s));
  EXPECT_TRUE(multi.has(u"Xoá 3 lớp"_s));
  EXPECT_FALSE(multi.enabled(u"Đổi tên…"_s));
  EXPECT_FALSE(multi.enabled(u"Gộp xuống (Ctrl+E)"_s));
}

TEST(LayerPanelTest, ARightClickOnAnUnpickedRowPicksItAloneAndTheChoiceActsAfterTheMenuCloses) {
  ShownLayerPanel shown(grouped());
  EditorController& editor = shown.live.editor;
  qvtest::click(shown.row("A")->body(), ShownLayerPanel::kGrab);
  qvtest::click(shown.row("D")->body(), ShownLayerPanel::kGrab, Qt::LeftButton, Qt::ControlModifier);
  // B lies outside the picked pair A and D, so the right click drops that pair and makes B active
  // before the menu opens.
  qvtest::click(shown.row("B")->body(), ShownLayerPanel::kGrab, Qt::RightButton);
  test::drainEvents();
  EXPECT_TRUE(editor.picked().empty());
  EXPECT_EQ(editor.activeLayer()->name, "B");
  auto* menu = shown.live.scope.findChild<QMenu*>(u"layer-menu-popup"_s);
  ASSERT_NE(menu, nullptr);
  QAction* solo = nullptr;
  for (QAction* action : menu->actions()) {
    if (action->text() == u"Solo"_s) solo = action;
  }
  ASSERT_NE(solo, nullptr);
  // Triggering only makes the choice. The action runs once the menu has been hidden and the event
  // loop has turned, hence the hide() and the wait that follow.
  solo->trigger();
  menu->hide();
  ASSERT_TRUE(test::waitUntil([&] { return !test::undoLabels(editor).empty(); }));
  EXPECT_EQ(test::undoLabels(editor), std::vector<std::string>{"Solo lớp"});
  // The solo flag belongs to Layer and not to the general node type. The unchecked cast is valid
  // because B is a layer and not a group.
  EXPECT_TRUE(std::static_pointer_cast<Layer>(test::nodeNamed(editor.document(), "B"))->solo);
}

TEST(LayerPanelTest, ToolbarRefusalsAndHintsReadInTheLayerNote) {
  // With a single layer, that layer is at once the top, the bottom and the last one left, so all
  // four buttons below have something to refuse.
  ShownLayerPanel shown(test::layerDocument({"A"}));
  EditorController& editor = shown.live.editor;
  EXPECT_EQ(noteText(shown), PartActions::kIdleNote);
  struct Case {
    const char* key;
    QString note;
  };
  const Case cases[] = {
      {"layer-up", u"Lớp đã ở trên cùng."_s},
      {"layer-down", u"Lớp đã ở dưới cùng."_s},
      {"layer-merge", u"Lớp dưới cùng không có lớp nào để gộp xuống."_s},
      {"layer-delete", u"Cần giữ ít nhất một lớp."_s},
  };
  for (const Case& c : cases) {
    tap(shown, QString::fromUtf8(c.key));
    EXPECT_EQ(noteText(shown), c.note) << c.key;
    // A refusal also raises the warning state, so the note reads as a warning and not as a hint.
    EXPECT_TRUE(editor.layerWarn());
  }
  tap(shown, u"layer-add"_s);
  EXPECT_EQ(noteText(shown), PartActions::kIdleNote) << "adding clears the note first";
  // Going from 1 to 2 also shows that none of the four refused taps changed the layer count.
  EXPECT_EQ(editor.document().layerCount(), 2);
  tap(shown, u"layer-parts"_s);
  // Only the start is compared, because the note may go on after this sentence.
  EXPECT_TRUE(noteText(shown).startsWith(u"Đã thêm 6 lớp bộ phận."_s));
  tap(shown, u"layer-parts"_s);
  // The second tap finds the part layers from the first one and answers with a different note
  // instead of adding them again.
  EXPECT_EQ(noteText(shown), u"Các lớp bộ phận đã có sẵn."_s);
  // The flag is written straight into the layer, past the controller. Clearing the note afterwards
  // removes the previous message, so the standing note for a locked layer can show.
  editor.activeLayer()->locked = true;
  editor.clearLayerNote();
  EXPECT_EQ(noteText(shown), PartActions::kLockedNote);
  EXPECT_EQ(PartActions::noteOf(editor).second, true);
  tap(shown, u"layer-nudge-trái"_s);
  EXPECT_EQ(noteText(shown), u"Lớp đang bị khoá."_s);
  tap(shown, u"layer-grab"_s);
  EXPECT_TRUE(editor.grabMode());
  // toggled() is optional. Reading an absent value as false makes a button without a toggle state
  // fail here.
  EXPECT_TRUE(qvtest::findByKey<QvTapArea>(shown.panel, u"layer-grab"_s)->toggled().value_or(false));
}

// Room for the 420-pixel dialog beside the panel.
constexpr QSize kDialogWindow{640, 900};

// The events are drained so that the dialog is laid out before its slider is measured. Callers
// check the returned pointer themselves.
LayerPropsBody* openProps(ShownLayerPanel& shown, const LayerNodePtr& node) {
  LayerPropsBody* body = showLayerProps(shown.panel, shown.live.editor, node);
  test::drainEvents();
  return body;
}

// Drags the opacity slider's track from one value to another through the window.
void slide(QvSlider* slider, double from, double to) {
  // The pointer goes to the track itself, not to the slider around it, so positions are in the
  // track's own coordinates. Multiplying by width() - 1 puts the highest value on the last pixel
  // inside the track, where width() would fall just outside.
  QWidget* track = slider->track();
  auto at = [&](double v) {
    return QPoint(static_cast<int>(slider->fractionOf(v) * (track->width() - 1)), track->height() / 2);
  };
  qvtest::press(track, at(from));
  // Six even moves stand in for a real drag: from 100 to 40 they pass 90, 80, 70, 60 and 50 and
  // end on 40.
  for (int step = 1; step <= 6; ++step) qvtest::moveMouse(track, at(from + (to - from) * step / 6));
  qvtest::release(track, at(to));
}

TEST(LayerPanelTest, ThePropertiesDialogRecordsOneStepPerPauseAndFlushesOnClose) {
  ShownLayerPanel shown(grouped(), false, kDialogWindow);
  EditorController& editor = shown.live.editor;
  const LayerNodePtr d = test::nodeNamed(editor.document(), "D");
  LayerPropsBody* body = openProps(shown, d);
  ASSERT_NE(body, nullptr);
  auto* slider = qvtest::findByKey<QvSlider>(body, u"layer-opacity"_s);
  slide(slider, 100, 40);
  EXPECT_TRUE(test::undoLabels(editor).empty()) << "nothing is written while the slider moves";
  // The opacity is written only when the slider has rested for the length of the pause, so the
  // test has to let time pass.
  ASSERT_TRUE(test::waitUntil([&] { return !test::undoLabels(editor).empty(); }));
  EXPECT_EQ(test::undoLabels(editor), std::vector<std::string>{"Độ mờ lớp"});
  // The slider runs from 0 to 100 while the node stores 0 to 1, so one slider step is 0.01. The
  // pointer lands on whole pixels, and the tolerance allows for one such step.
  EXPECT_NEAR(d->opacity, 0.4, 0.011) << "the slider's step under the pointer";
  EXPECT_DOUBLE_EQ(d->opacity, body->pendingOpacity());
  EXPECT_TRUE(qvtest::saveGrab(&shown.live.scope, test::layerShot(u"layer_props.png"_s)));

  // A label tap applies at once; the dialog follows the document.
  qvtest::click(qvtest::findByKey<QvTapArea>(body, u"label-green"_s));
  EXPECT_EQ(d->label, LayerLabel::green);
  EXPECT_TRUE(qvtest::findByKey<QvTapArea>(body, u"label-green"_s)->selected().value_or(false));

  // Closed within the pause: the last value is applied at once.
  slide(slider, 40, 70);
  // Without a value still waiting, the click on the close button would prove nothing about
  // flushing.
  ASSERT_TRUE(body->hasPendingOpacity());
  // Read before the click, because the body must not be used once the dialog has closed.
  const double pending = body->pendingOpacity();
  qvtest::click(qvtest::findByKey<QvTapArea>(body, u"layer-props-done"_s));
  EXPECT_DOUBLE_EQ(d->opacity, pending) << "applied as the dialog closes, not 250 ms later";
  EXPECT_NEAR(d->opacity, 0.7, 0.011);
  // The two opacity changes stay separate steps, with the label change recorded between them in
  // the order the user made them.
  EXPECT_EQ(test::undoLabels(editor), (std::vector<std::string>{"Độ mờ lớp", "Màu nhãn", "Độ mờ lớp"}));
}

TEST(LayerPanelTest, APendingOpacityOfARemovedNodeIsDropped) {
  ShownLayerPanel shown(grouped(), false, kDialogWindow);
  EditorController& editor = shown.live.editor;
  const LayerNodePtr d = test::nodeNamed(editor.document(), "D");
  LayerPropsBody* body = openProps(shown, d);
  ASSERT_NE(body, nullptr);
  slide(qvtest::findByKey<QvSlider>(body, u"layer-opacity"_s), 100, 20);
  // removeSelected() acts on the selection, so D is selected first. All this happens while the
  // opacity value is still waiting for its pause.
  editor.selectNode(d);
  ASSERT_TRUE(editor.removeSelected());
  // The local pointer keeps D alive after it has left the document, so the flush must notice the
  // removal by itself. Writing anyway would add an opacity step after the deletion.
  body->flush();
  EXPECT_EQ(test::undoLabels(editor), std::vector<std::string>{"Xoá lớp"});
}

// 256 layers: the list holds a handful of row widgets, a notification repaints only the row that
// changed, and a scroll step repaints the rows in view.
TEST(LayerPanelTest, ALongTreeScrollsOverFewRowsAndRepaintsOnlyWhatChanged) {
  std::vector<std::string> names;
  for (int i = 1; i <= PixelDocument::kMaxLayers; ++i) names.push_back("Lớp " + std::to_string(i));
  ShownLayerPanel shown(test::layerDocument(names, 16, 16));
  EditorController& editor = shown.live.editor;
  LayerList& list = shown.list();
  EXPECT_EQ(list.rows().size(), 256u);
  // One widget more than the rows that fit covers a scroll position between two rows, when the
  // first and the last are both cut.
  EXPECT_EQ(list.findChildren<LayerRow*>().size(), static_cast<qsizetype>(LayerPanel::kFullRows + 1));
  EXPECT_EQ(list.height(), LayerPanel::kFullRows * LayerPanel::kFullExtent);
  EXPECT_TRUE(list.scrollBar()->isVisible());
  // The repaint counter only grows, so each check compares it with a reading taken just before the
  // action.
  const int before = list.rowRepaints();
  // The last layer is the topmost row and therefore in view before any scrolling, so its change
  // must cost exactly one repaint.
  editor.toggleNodeVisible(editor.document().layers().back());
  EXPECT_EQ(list.rowRepaints() - before, 1);
  const int scrolled = list.rowRepaints();
  qvtest::turnWheel(shown.row("Lớp 256"));
  test::drainEvents();
  EXPECT_GT(list.scrollBar()->value(), 0);
  // One scroll step may repaint each row widget at most once, however many layers the tree has.
  EXPECT_LE(list.rowRepaints() - scrolled, LayerPanel::kFullRows + 1);
  EXPECT_TRUE(qvtest::saveGrab(&shown.live.scope, test::layerShot(u"layer_long_tree.png"_s)));
}

TEST(LayerPanelTest, CompactPanelScreenshot) {
  PixelDocumentPtr doc = grouped();
  ShownLayerPanel shown(doc, true, {320, 600});
  EXPECT_EQ(qvtest::findByKey<QvStyledText>(shown.panel, u"layer-count"_s)->text(), u"4 lớp"_s);
  EXPECT_NE(qvtest::findByKey<QWidget>(shown.panel, u"layer-more-0"_s), nullptr);
  // No selection was made in this document, so there is no part to cut out and the button takes no
  // tap.
  EXPECT_FALSE(qvtest::findByKey<QvTapArea>(shown.panel, u"part-extract"_s)->isTapEnabled());
  EXPECT_TRUE(qvtest::saveGrab(&shown.live.scope, test::layerShot(u"layer_panel_compact.png"_s)));
}

}  // namespace layer_panel_test
}  // namespace quorvel
