// The desktop layout's own menus as data: every item of the seven menus with its caption and action, the
// layer menu listed top-down, and the file status the row shows for each save state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/src/editor/panels/desktop/desktop_menu_row.h"
#include "app/src/editor/panels/desktop/desktop_row_menus.h"
#include "core/src/model/document.h"

namespace quorvel {
namespace desktop_row_menus_test {

using A = RowMenuAction;
using C = EditorCommand;

// One menu item flattened to a line, with the menu title repeated on each, so nested menus can be
// compared as a single ordered list.
struct Row {
  std::string menu;
  std::string label;
  std::string caption;
  RowMenuAction action;
};

// Turns an action into text, so that a failed comparison prints something readable. The prefix
// keeps the kinds apart, and only the field that belongs to the kind is read: kind layer with
// layer 2 gives "layer 2", a route gives "go /export".
std::string describe(const RowMenuAction& action) {
  switch (action.kind) {
    case A::Kind::command:
      return "run " + EditorCommands::name(action.command).toStdString();
    case A::Kind::route:
      return "go " + action.route.toStdString();
    case A::Kind::home:
      return "home";
    case A::Kind::layer:
      return "layer " + std::to_string(action.layer);
  }
  // Reached only for a value outside the cases above. A new kind needs its own case, because two
  // different unlisted kinds would both read "?" and compare equal.
  return "?";
}

// The captions in macOS notation; the keys pressed elsewhere are in menu_shortcuts_test.
TEST(DesktopRowMenusTest, EveryMenuListsItsItemsInOrderWithCaptionsAndActions) {
  // Layer names go in bottom first, so A has index 0 and C index 2. That is why the expected layer
  // items run C, B, A with indices 2, 1, 0.
  const PixelDocument document(16, 16, DocumentOptions{.layerNames = std::vector<std::string>{"A", "B", "C"}});
  // Order counts here, since rows are matched by position. Captions are not unique: "Esc" belongs
  // to an item of the first menu and to one of the third.
  const Row expected[] = {
      {"Tệp", "Về thư viện", "Esc", A::home()},
      {"Tệp", "Lưu", "⌘S", A::run(C::save)},
      {"Tệp", "Xuất…", "", A::go(QStringLiteral("/export"))},
      {"Sửa", "Hoàn tác", "⌘Z", A::run(C::undo)},
      {"Sửa", "Làm lại", "⇧⌘Z", A::run(C::redo)},
      {"Sửa", "Sao chép", "⌘C", A::run(C::copy)},
      {"Sửa", "Cắt", "⌘X", A::run(C::cut)},
      {"Sửa", "Dán", "⌘V", A::run(C::paste)},
      {"Chọn", "Chọn tất cả", "⌘A", A::run(C::selectAll)},
      {"Chọn", "Đảo vùng chọn", "⇧⌘I", A::run(C::invertSelection)},
      {"Chọn", "Bỏ chọn", "Esc", A::run(C::deselect)},
      {"Chọn", "Chọn & biến đổi…", "", A::go(QStringLiteral("/select"))},
      {"Lớp", "C", "", A::selectLayer(2)},
      {"Lớp", "B", "", A::selectLayer(1)},
      {"Lớp", "A", "", A::selectLayer(0)},
      {"Khung", "Khung trước", ",", A::run(C::prevFrame)},
      {"Khung", "Khung sau", ".", A::run(C::nextFrame)},
      {"Khung", "Phát / dừng", "/", A::run(C::play)},
      {"Khung", "Nhân bản khung", "⌘D", A::run(C::duplicateFrame)},
      {"Khung", "Timeline…", "⌘T", A::run(C::openTimeline)},
      {"Xem", "Lưới", "'", A::run(C::grid)},
      {"Xem", "Đối xứng X", "⇧X", A::run(C::symmetryX)},
      {"Xem", "Lặp ô", "⇧T", A::run(C::tiled)},
      {"Xem", "Phóng to", "⌘+", A::run(C::zoomIn)},
      {"Xem", "Thu nhỏ", "⌘\u2212", A::run(C::zoomOut)},
      {"Xem", "Ẩn giao diện", "Tab", A::run(C::hideUi)},
      {"Trợ giúp", "Phím tắt", "", A::go(QStringLiteral("/shortcuts"))},
      {"Trợ giúp", "Bút & bảng vẽ", "", A::go(QStringLiteral("/tablet-settings"))},
  };

  std::vector<Row> actual;
  // Titles are gathered apart from the rows because a menu without items would leave no row behind
  // and go unnoticed.
  std::vector<std::string> titles;
  for (const RowMenu& menu : DesktopRowMenus::of(document, KeyNotation::mac)) {
    titles.push_back(menu.title.toStdString());
    for (const RowMenuItem& item : menu.items) {
      actual.push_back({menu.title.toStdString(), item.label.toStdString(), item.caption.toStdString(), item.action});
    }
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"Tệp", "Sửa", "Chọn", "Lớp", "Khung", "Xem", "Trợ giúp"}));
  // Must stop the test on a mismatch: the loop below indexes expected by the length of actual, and
  // a longer actual would read past the end of the array.
  ASSERT_EQ(actual.size(), std::size(expected));
  for (std::size_t i = 0; i < actual.size(); ++i) {
    const Row& e = expected[i];
    const Row& a = actual[i];
    EXPECT_EQ(a.menu, e.menu) << i;
    EXPECT_EQ(a.label, e.label) << e.menu << " " << i;
    EXPECT_EQ(a.caption, e.caption) << e.label;
    EXPECT_EQ(describe(a.action), describe(e.action)) << e.label;
  }
}

TEST(DesktopRowMenusTest, TheLayerMenuFollowsTheDocumentAndIsNeverEmpty) {
  PixelDocument document(8, 8, DocumentOptions{.layerNames = std::vector<std::string>{"Nền"}});
  // Builds the menus again on each call, so it shows the document as it is at that moment. The
  // items are returned as a copy and stay valid after the menus are gone.
  auto layerMenu = [&] {
    for (RowMenu& menu : DesktopRowMenus::of(document, KeyNotation::pc)) {
      if (menu.title == QStringLiteral("Lớp")) return menu.items;
    }
    // No menu with that title gives an empty list, which the size assertions catch before anything
    // is indexed.
    return std::vector<RowMenuItem>{};
  };
  ASSERT_EQ(layerMenu().size(), 1u);
  EXPECT_EQ(layerMenu()[0].label, QStringLiteral("Nền"));
  EXPECT_EQ(layerMenu()[0].action, A::selectLayer(0));

  // The added layer lands on top with index 1, so it is listed first and pushes the older layer to
  // second place.
  document.addLayer("Viền");
  const std::vector<RowMenuItem> items = layerMenu();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].label, QStringLiteral("Viền"));
  EXPECT_EQ(items[0].action, A::selectLayer(1));
  EXPECT_EQ(items[1].label, QStringLiteral("Nền"));
}

// Compares the whole text for each status. The name is passed without an extension, so fileStatus
// itself must append ".qvl", and the demo text has to end in "chưa lưu" (not saved).
TEST(DesktopRowMenusTest, TheFileStatusNeverCallsADemoSaved) {
  struct Case {
    SaveStatus status;
    const char* shown;
  };
  const Case cases[] = {
      {SaveStatus::demo, "knight_idle.qvl — bản minh hoạ — chưa lưu"},
      {SaveStatus::saved, "knight_idle.qvl — đã lưu trên máy"},
      {SaveStatus::dirty, "knight_idle.qvl — có thay đổi chưa lưu"},
      {SaveStatus::saving, "knight_idle.qvl — đang lưu…"},
      {SaveStatus::error, "knight_idle.qvl — lưu thất bại"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DesktopMenuRow::fileStatus(QStringLiteral("knight_idle"), c.status).toStdString(), c.shown);
  }
  EXPECT_EQ(DesktopMenuRow::platformWord(TargetPlatform::macOS), QStringLiteral("macOS"));
  // Linux and Windows share one word; only macOS has its own.
  for (TargetPlatform other : {TargetPlatform::linuxOS, TargetPlatform::windows}) {
    EXPECT_EQ(DesktopMenuRow::platformWord(other), QStringLiteral("Windows Ink"));
  }
}

}  // namespace desktop_row_menus_test
}  // namespace quorvel
