// One home for a command's shortcut: the window's menu bar and the desktop layout's own menu row take
// their shortcuts and captions from the editor's shortcut table. Every place where a menu shows something
// else than the table binds is listed here, with its reason; a new difference fails these tests.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include <QKeySequence>

#include "app/src/desktop/menu_model.h"
#include "app/src/commands/shortcut_table.h"
#include "app/src/editor/panels/desktop/desktop_options.h"
#include "app/src/editor/panels/desktop/desktop_row_menus.h"
#include "core/src/model/document.h"

namespace quorvel {
namespace menu_shortcuts_test {

using C = EditorCommand;

TEST(MenuShortcutsTest, ChordsReadAsMacSymbolsOnMacAndAsTheKeysPressedElsewhere) {
  const auto cmd = [](Qt::Key key, bool shift = false) { return KeyChord::command(key, shift)[1]; };
  struct Case {
    KeyChord chord;
    const char* mac;
    const char* pc;
  };
  const Case cases[] = {
      {cmd(Qt::Key_Z), "⌘Z", "Ctrl+Z"},
      {cmd(Qt::Key_Z, true), "⇧⌘Z", "Ctrl+Shift+Z"},
      {cmd(Qt::Key_Minus), "⌘\u2212", "Ctrl+-"},
      {KeyChord::plain(Qt::Key_1, true), "⌥1", "Alt+1"},
      {KeyChord::plain(Qt::Key_L, true, true), "⌥⇧L", "Alt+Shift+L"},
      {KeyChord::plain(Qt::Key_X, false, true), "⇧X", "Shift+X"},
      {KeyChord::plain(Qt::Key_Escape), "Esc", "Esc"},
      {KeyChord::plain(Qt::Key_Apostrophe), "'", "'"},
      {KeyChord::plain(Qt::Key_Tab), "Tab", "Tab"},
      {KeyChord::plain(Qt::Key_Return), "↩", "Return"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.chord.caption(KeyNotation::mac).toStdString(), c.mac);
    EXPECT_EQ(c.chord.caption(KeyNotation::pc).toStdString(), c.pc);
  }
}

TEST(MenuShortcutsTest, TheMenuRowReadsCtrlAltShiftOffMac) {
  std::vector<std::string> shown;
  const PixelDocument doc(8, 8, DocumentOptions{});
  for (const RowMenu& menu : DesktopRowMenus::of(doc, KeyNotation::pc)) {
    for (const RowMenuItem& item : menu.items) {
      if (!item.caption.isEmpty()) shown.push_back((item.label + QStringLiteral(" ") + item.caption).toStdString());
    }
  }
  const std::vector<std::string> expected = {
      "Về thư viện Esc",      "Lưu Ctrl+S",         "Hoàn tác Ctrl+Z",         "Làm lại Ctrl+Shift+Z",
      "Sao chép Ctrl+C",      "Cắt Ctrl+X",         "Dán Ctrl+V",              "Chọn tất cả Ctrl+A",
      "Đảo vùng chọn Ctrl+Shift+I", "Bỏ chọn Esc",  "Khung trước ,",           "Khung sau .",
      "Phát / dừng /",        "Nhân bản khung Ctrl+D", "Timeline… Ctrl+T",     "Lưới '",
      "Đối xứng X Shift+X",   "Lặp ô Shift+T",      "Phóng to Ctrl++",         "Thu nhỏ Ctrl+-",
      "Ẩn giao diện Tab",
  };
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(keyNotationOf(TargetPlatform::macOS), KeyNotation::mac);
  for (TargetPlatform other : {TargetPlatform::linuxOS, TargetPlatform::windows}) {
    EXPECT_EQ(keyNotationOf(other), KeyNotation::pc);
  }
  EXPECT_EQ(DesktopOptions::allToolsLabel(TargetPlatform::macOS), QStringLiteral("Bảng lệnh ⌘K"));
  EXPECT_EQ(DesktopOptions::allToolsLabel(TargetPlatform::linuxOS), QStringLiteral("Bảng lệnh Ctrl+K"));
}

TEST(MenuShortcutsTest, TheMenuRowShowsWhatTheTableBindsWithTwoDeliberateDifferences) {
  // label → the caption shown and why it is not the table's chord.
  const std::map<std::string, std::string> deliberate = {
      // Display only: Esc is bound to "Bỏ chọn"; the row names the key on both items.
      {"Về thư viện", "Esc"},
      // The "=" key of zooming in, shown by the "+" on its cap, which says what it does.
      {"Phóng to", "+"},
  };
  for (KeyNotation notation : {KeyNotation::mac, KeyNotation::pc}) {
    std::set<std::string> differing;
    const PixelDocument doc(8, 8, DocumentOptions{});
    for (const RowMenu& menu : DesktopRowMenus::of(doc, notation)) {
      for (const RowMenuItem& item : menu.items) {
        const std::string label = item.label.toStdString();
        QString bound;
        if (item.action.kind == RowMenuAction::Kind::command) {
          const std::optional<KeyChord> chord = menuChordOf(item.action.command);
          if (chord) bound = chord->caption(notation);
        }
        if (item.caption == bound) continue;
        differing.insert(label);
        const auto listed = deliberate.find(label);
        ASSERT_NE(listed, deliberate.end()) << label << " shows " << item.caption.toStdString() << ", bound "
                                            << bound.toStdString();
        EXPECT_TRUE(item.caption.endsWith(QString::fromStdString(listed->second))) << label;
      }
    }
    EXPECT_EQ(differing.size(), deliberate.size()) << "a listed difference is gone: update the list";
  }
}

TEST(MenuShortcutsTest, TheWindowMenuBarOffersTheTablesCommandShortcutsAndNoPlainKeys) {
  // Commands of the four editor menus whose key the table binds without Command: the window's menu bar
  // never offers them, since a menu shortcut would take the key from every text field of the window.
  const std::set<std::string> plainKeys = {
      "Xoá vùng chọn", "Bỏ chọn",         "Lưới",        "Đối xứng X",      "Đối xứng Y",  "Lặp ô (tiled)",
      "Ẩn giao diện",  "Chọn lớp trên",   "Chọn lớp dưới", "Điểm khớp (pivot)", "Di chuyển bộ phận",
      "Gắp vùng vào lớp", "Khung trước",  "Khung sau",   "Phát / dừng",     "Onion skin",
  };
  std::set<std::string> withoutShortcut;
  for (const EditorMenu& menu : editorMenuTable()) {
    for (const EditorMenuItem& item : menu.items) {
      const std::string label = item.label.toStdString();
      const std::optional<KeyChord> chord = menuChordOf(item.command);
      ASSERT_TRUE(chord) << label << " has no key in the shortcut table";
      if (!item.shortcut) {
        withoutShortcut.insert(label);
        EXPECT_FALSE(chord->control) << label << " hides a Command shortcut";
        continue;
      }
      EXPECT_TRUE(chord->control && !chord->alt && !chord->meta) << label;
      EXPECT_EQ(item.shortcut->key, chord->key) << label;
      EXPECT_EQ(item.shortcut->shift, chord->shift) << label;
    }
  }
  EXPECT_EQ(withoutShortcut, plainKeys);
}

TEST(MenuShortcutsTest, BothMenusNameTheSameKeysAndTheShellsOwnShortcutsBindNothingInTheEditor) {
  const KeyBindings bindings = editorKeyBindings();
  std::map<std::string, EditorCommand> editorItems;
  for (const EditorMenu& menu : editorMenuTable()) {
    for (const EditorMenuItem& item : menu.items) editorItems.emplace(item.label.toStdString(), item.command);
  }
  editorItems.emplace("Lưu", C::save);

  // What the window's menu bar writes beside an item on this system (Qt's Control is Command on macOS).
  std::map<EditorCommand, QString> windowText;
  for (const DesktopMenu& menu : desktopMenus(DesktopMenuActions{})) {
    for (const auto& group : menu.groups) {
      for (const DesktopMenuItem& item : group) {
        if (!item.shortcut) continue;
        KeyChord chord = KeyChord::plain(item.shortcut->key, false, item.shortcut->shift);
        chord.control = true;
        const auto editor = editorItems.find(item.label.toStdString());
        if (editor == editorItems.end()) {
          EXPECT_FALSE(bindings.find(chord)) << item.label.toStdString() << " takes a key the editor binds";
          continue;
        }
        EXPECT_EQ(bindings.find(chord), editor->second) << item.label.toStdString();
        Qt::KeyboardModifiers modifiers = Qt::ControlModifier;
        if (item.shortcut->shift) modifiers |= Qt::ShiftModifier;
        windowText[editor->second] = QKeySequence(QKeyCombination(modifiers, item.shortcut->key)).toString(QKeySequence::NativeText);
      }
    }
  }
  // Off macOS the menu row reads as the window's menu bar does, but for zooming in (see above).
  int compared = 0;
  const PixelDocument doc(8, 8, DocumentOptions{});
  for (const RowMenu& menu : DesktopRowMenus::of(doc, KeyNotation::pc)) {
    for (const RowMenuItem& item : menu.items) {
      if (item.action.kind != RowMenuAction::Kind::command || item.action.command == C::zoomIn) continue;
      const auto text = windowText.find(item.action.command);
      if (text == windowText.end()) continue;
      EXPECT_EQ(item.caption, text->second) << item.label.toStdString();
      compared += 1;
    }
  }
  EXPECT_EQ(compared, 11);
}

}  // namespace menu_shortcuts_test
}  // namespace quorvel
