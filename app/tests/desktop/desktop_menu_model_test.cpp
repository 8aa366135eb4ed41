// The menu bar as data: menus, groups, labels, shortcuts, and what each item does.
#include <gtest/gtest.h>

#include <set>

#include <QKeySequence>
#include <QStringList>

#include "app/src/desktop/menu_model.h"

namespace quorvel {
namespace desktop_menu_model_test {

// Builds the menus with desktopMenus and checks the result as plain data. A Recorder supplies the
// callbacks, so calling an item's action leaves a trace in its lists and counters, which the tests
// then compare. Layout tests flatten a whole menu into text lines with outline, while behaviour
// tests pick single items with find and call them. The last test reads editorMenuTable directly
// and needs no Recorder.
QString u(const char* text) { return QString::fromUtf8(text); }

// Records what the items ask for.
struct Recorder {
  std::vector<EditorCommand> runs;
  QStringList routes;
  int opens = 0;
  int savesAs = 0;
  int quits = 0;

  // The lambdas capture this, so the recorder must outlive every model whose actions are called
  // and must not be moved meanwhile. Values are matched by position, and the open, save-as and
  // quit lambdas look alike to the compiler, so their order has to be kept by hand.
  DesktopMenuActions actions(bool hasEditor) {
    return {hasEditor, [this](EditorCommand c) { runs.push_back(c); }, [this](const QString& r) { routes << r; },
            [this] { ++opens; }, [this] { ++savesAs; }, [this] { ++quits; }, {}};
  }
};

// Returns the first item whose label matches exactly, or nullptr. The pointer refers into the
// given vector, so it may be dereferenced only while that vector lives.
const DesktopMenuItem* find(const std::vector<DesktopMenu>& menus, const QString& label) {
  for (const auto& menu : menus) {
    for (const auto& group : menu.groups) {
      for (const auto& item : group) {
        if (item.label == label) return &item;
      }
    }
  }
  return nullptr;
}

// "label|K" for Command K, "label|⇧K" with Shift, "label" without a shortcut; groups joined by "--".
QStringList outline(const DesktopMenu& menu) {
  QStringList lines;
  for (const auto& group : menu.groups) {
    // An empty group in the middle would show up as two "--" lines in a row, whereas an empty
    // first group leaves no trace because nothing has been written yet.
    if (!lines.isEmpty()) lines << QStringLiteral("--");
    for (const auto& item : group) {
      // Platform items print their enum value instead of a label, so reordering the enumerators
      // changes the expected texts.
      QString line = item.platformItem ? QStringLiteral("<platform %1>").arg(static_cast<int>(*item.platformItem))
                                       : item.label;
      if (item.shortcut) {
        // Only Shift is written out. The key is converted without modifiers, so S with Shift on
        // "Lưu thành .qvl…" gives "Lưu thành .qvl…|⇧S".
        line += QStringLiteral("|") + (item.shortcut->shift ? u("⇧") : QString()) +
                QKeySequence(item.shortcut->key).toString();
      }
      lines << line;
    }
  }
  return lines;
}

TEST(DesktopMenuModelTest, SevenMenusWithEveryItemAndShortcut) {
  Recorder recorder;
  const auto menus = desktopMenus(recorder.actions(false), PlatformMenuOffer{});
  const std::vector<std::pair<const char*, QStringList>> expected = {
      {"Quorvel", {u("Cài đặt bút & bảng vẽ…|,"), u("--"), u("Thoát|Q")}},
      {"Tệp",
       {u("Canvas mới…|N"), u("Mở…|O"), u("Thư viện"), u("--"), u("Lưu|S"), u("Lưu thành .qvl…|⇧S"), u("--"),
        u("Nhập ảnh…"), u("Xuất…|⇧E")}},
      {"Sửa",
       {u("Hoàn tác|Z"), u("Làm lại|⇧Z"), u("Cắt|X"), u("Sao chép|C"), u("Dán|V"), u("Xoá vùng chọn"),
        u("Chọn tất cả|A"), u("Đảo vùng chọn|⇧I"), u("Bỏ chọn")}},
      {"Xem",
       {u("Phóng to|="), u("Thu nhỏ|-"), u("Lưới"), u("Đối xứng X"), u("Đối xứng Y"), u("Lặp ô (tiled)"),
        u("Ẩn giao diện"), u("Tất cả công cụ…|K")}},
      {"Lớp",
       {u("Lớp mới|⇧N"), u("Nhóm lớp đã chọn|G"), u("Bỏ nhóm|⇧G"), u("Gộp xuống|E"), u("Chọn lớp trên"),
        u("Chọn lớp dưới"), u("Cắt bộ phận ra lớp…|⇧J"), u("Điểm khớp (pivot)"), u("Di chuyển bộ phận"),
        u("Thêm lớp bộ phận|⇧P"), u("Gắp vùng vào lớp")}},
      {"Hoạt ảnh",
       {u("Khung trước"), u("Khung sau"), u("Phát / dừng"), u("Nhân bản khung|D"), u("Onion skin"),
        u("Mở timeline|T"), u("Hitbox|⇧H"), u("Xưởng chuyển động|⇧A"), u("Chạy thử game|R")}},
      {"Trợ giúp", {u("Phím tắt|/"), u("Bút & bảng vẽ"), u("Bố cục theo kích thước cửa sổ")}},
  };
  // Must stop the test on a mismatch, because the loop below uses the index of menus to read
  // expected.
  ASSERT_EQ(menus.size(), expected.size());
  for (std::size_t i = 0; i < menus.size(); ++i) {
    EXPECT_EQ(menus[i].title, u(expected[i].first));
    EXPECT_EQ(outline(menus[i]), expected[i].second) << expected[i].first;
  }
}

TEST(DesktopMenuModelTest, PlatformItemsAppearOnlyWhereTheyAreOffered) {
  Recorder recorder;
  const auto mac = desktopMenus(recorder.actions(false), PlatformMenuOffer{true, true, true});
  EXPECT_EQ(outline(mac.front()), (QStringList{u("<platform 0>"), u("--"), u("Cài đặt bút & bảng vẽ…|,"), u("--"),
                                               u("<platform 1>"), u("<platform 2>"), u("<platform 3>"),
                                               u("<platform 4>"), u("<platform 5>")}));
  // Turning off the first two offers removes items 0 and 1, and the separator after item 0 goes
  // too, so the menu doesn't start with "--".
  const auto noServices = desktopMenus(recorder.actions(false), PlatformMenuOffer{false, false, true});
  EXPECT_EQ(outline(noServices.front()), (QStringList{u("Cài đặt bút & bảng vẽ…|,"), u("--"), u("<platform 2>"),
                                                      u("<platform 3>"), u("<platform 4>"), u("<platform 5>")}));
}

// Without a shown editor the editor items, "Lưu" and "Lưu thành .qvl…" have no action (disabled) but
// keep their shortcuts; the rest works either way.
TEST(DesktopMenuModelTest, EditorItemsNeedAFocusedEditor) {
  Recorder recorder;
  for (bool hasEditor : {false, true}) {
    const auto menus = desktopMenus(recorder.actions(hasEditor), PlatformMenuOffer{});
    for (const auto& menu : menus) {
      const bool editorMenu = menu.title != u("Quorvel") && menu.title != u("Tệp") && menu.title != u("Trợ giúp");
      for (const auto& group : menu.groups) {
        for (const auto& item : group) {
          const bool needsEditor = editorMenu || item.label == u("Lưu") || item.label == u("Lưu thành .qvl…");
          // Without an editor, "Dán" gives false || false and must have no action, while "Thư
          // viện" gives false || true and must keep its own.
          EXPECT_EQ(static_cast<bool>(item.action), hasEditor || !needsEditor) << item.label.toStdString();
        }
      }
    }
    EXPECT_TRUE(find(menus, u("Gộp xuống"))->shortcut.has_value());
  }
}

TEST(DesktopMenuModelTest, ItemsRunTheirCommandOnceOrGoThroughTheShell) {
  Recorder recorder;
  const auto menus = desktopMenus(recorder.actions(true), PlatformMenuOffer{});
  find(menus, u("Hoàn tác"))->action();
  EXPECT_EQ(recorder.runs, std::vector<EditorCommand>{EditorCommand::undo});
  find(menus, u("Làm lại"))->action();
  find(menus, u("Lưu"))->action();
  find(menus, u("Gộp xuống"))->action();
  find(menus, u("Chọn lớp trên"))->action();
  EXPECT_EQ(recorder.runs, (std::vector<EditorCommand>{EditorCommand::undo, EditorCommand::redo, EditorCommand::save,
                                                       EditorCommand::mergeDown, EditorCommand::layerAbove}));

  const std::pair<const char*, const char*> routes[] = {
      {"Cài đặt bút & bảng vẽ…", "/tablet-settings"},
      {"Canvas mới…", "/gallery/new"},
      {"Thư viện", "/gallery"},
      {"Nhập ảnh…", "/import"},
      {"Xuất…", "/export"},
      {"Phím tắt", "/shortcuts"},
      {"Bút & bảng vẽ", "/tablet-settings"},
      {"Bố cục theo kích thước cửa sổ", "/breakpoints"},
  };
  for (const auto& [label, route] : routes) {
    // Cleared for each row so that the comparison also catches an item that navigates twice.
    recorder.routes.clear();
    find(menus, u(label))->action();
    EXPECT_EQ(recorder.routes, QStringList{u(route)}) << label;
  }
  find(menus, u("Mở…"))->action();
  find(menus, u("Lưu thành .qvl…"))->action();
  find(menus, u("Thoát"))->action();
  // Checked after all three items have run: one wired to another's callback would leave a count of
  // 0 beside a 2.
  EXPECT_EQ(recorder.opens, 1);
  EXPECT_EQ(recorder.savesAs, 1);
  EXPECT_EQ(recorder.quits, 1);
  // Where the platform has its own Quit, the application menu does not repeat it.
  EXPECT_EQ(find(desktopMenus(recorder.actions(true), PlatformMenuOffer{true, true, true}), u("Thoát")), nullptr);
}

// Every editor menu item sends the command its table names, each command at most once in the menus.
TEST(DesktopMenuModelTest, EditorMenuCommandsAreDistinct) {
  std::set<EditorCommand> seen;
  std::size_t items = 0;
  for (const EditorMenu& menu : editorMenuTable()) {
    for (const EditorMenuItem& item : menu.items) {
      seen.insert(item.command);
      ++items;
    }
  }
  // Matches the four editor menus listed in the first test: 9 in "Sửa", 8 in "Xem", 11 in "Lớp"
  // and 9 in "Hoạt ảnh".
  EXPECT_EQ(items, 37u);
  // The set drops repeats while items counts every row, so a single repeated command would give 36
  // against 37.
  EXPECT_EQ(seen.size(), items);
}

}  // namespace desktop_menu_model_test
}  // namespace quorvel
