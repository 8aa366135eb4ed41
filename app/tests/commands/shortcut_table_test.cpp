// The shortcut table: its groups and rows as the reference screen shows them, and the key bindings that
// turn chords into editor commands.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include <QKeyEvent>

#include "app/src/commands/shortcut_table.h"

namespace quorvel {
namespace shortcut_table_test {

// Two sides of one table are checked: shortcutGroups(), the rows and key caps a user reads, and
// editorKeyBindings(), the lookup from chord to command. Key presses take the route of a real one:
// a QKeyEvent becomes a KeyChord through KeyChord::of, and find gives a command or nothing. The
// counts tie the sides together, because the chords of the rows and those of
// detail::extraBindings() must add up to the size of the bindings. The last test fills a
// KeyBindings of its own to pin what put does with a chord it already holds.
QString u(const char* text) { return QString::fromUtf8(text); }

// The event is built by hand, so no window or focus is needed. An empty result means that no
// binding matches the key with exactly these modifiers.
std::optional<EditorCommand> commandFor(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  const QKeyEvent event(QEvent::KeyPress, key, modifiers);
  return editorKeyBindings().find(KeyChord::of(event));
}

TEST(ShortcutTableTest, GroupsAndRowsAsCountedFromTheTable) {
  struct Case {
    const char* title;
    std::size_t rows;
    // Chords and rows differ in both directions: a row may bind several chords, as in the group
    // with 6 rows and 12 chords, and a row that only shows a gesture binds none, as in the one
    // with 7 rows and 6 chords.
    std::size_t chords;
  };
  const Case expected[] = {
      {"Công cụ vẽ", 7, 7},      {"Ink & nét", 7, 6},        {"Chọn vùng", 7, 10},
      {"Biến đổi", 6, 6},        {"Chỉnh sửa", 6, 12},       {"Hiển thị", 7, 9},
      {"Hoạt ảnh & game", 7, 11}, {"Lớp & bộ phận", 8, 13}, {"Màu", 6, 5},
      {"Ánh sáng & lớp bộ phận", 8, 11},
  };
  const auto& groups = shortcutGroups();
  ASSERT_EQ(groups.size(), std::size(expected));
  // rows counts each row and bindingRows just those with a command. The totals of 69 and 66 leave
  // 3 rows without one, the three listed in the next test.
  std::size_t rows = 0, bindingRows = 0, chords = 0;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    EXPECT_EQ(groups[i].title, u(expected[i].title));
    EXPECT_EQ(groups[i].entries.size(), expected[i].rows) << expected[i].title;
    std::size_t groupChords = 0;
    for (const ShortcutEntry& entry : groups[i].entries) {
      // A row binds chords exactly when it names a command.
      EXPECT_EQ(entry.command.has_value(), !entry.activators.empty()) << entry.label.toStdString();
      groupChords += entry.activators.size();
      bindingRows += entry.command ? 1 : 0;
    }
    EXPECT_EQ(groupChords, expected[i].chords) << expected[i].title;
    rows += groups[i].entries.size();
    chords += groupChords;
  }
  EXPECT_EQ(rows, 69u);
  EXPECT_EQ(bindingRows, 66u);
  // The rows bind 90 chords (the prose total of 91 counts one too many); the extra map adds 22.
  EXPECT_EQ(chords, 90u);
  EXPECT_EQ(detail::extraBindings().size(), 22u);
  // 90 + 22 = 112 holds only if no chord occurs twice, because put replaces an equal chord instead
  // of adding an entry; one clash would give 111.
  EXPECT_EQ(editorKeyBindings().size(), 112u) << "no chord is bound twice";
}

TEST(ShortcutTableTest, DisplayOnlyRowsShowGesturesAndBindNothing) {
  // Collected in table order, which the expected list must follow.
  std::vector<std::pair<QString, QStringList>> shown;
  for (const ShortcutGroup& group : shortcutGroups()) {
    for (const ShortcutEntry& entry : group.entries) {
      if (!entry.command) shown.emplace_back(entry.label, entry.keys);
    }
  }
  const std::vector<std::pair<QString, QStringList>> expected = {
      {u("Đổ bóng tối hơn"), {u("⇧"), u("giữ")}},
      {u("Kéo canvas"), {u("Space")}},
      {u("Hút màu tạm"), {u("⌥"), u("giữ")}},
  };
  EXPECT_EQ(shown, expected);
  // The keys of those gestures, pressed alone, must find no command, so that holding one does not
  // set off an edit.
  for (Qt::Key alone : {Qt::Key_Space, Qt::Key_Shift, Qt::Key_Alt}) {
    EXPECT_FALSE(commandFor(alone, Qt::NoModifier)) << alone;
  }
}

TEST(ShortcutTableTest, KeyCapsAreSeparateStringsInMacNotation) {
  // Keyed by label, so a later row with the same label would replace an earlier one.
  std::map<QString, QStringList> caps;
  for (const ShortcutGroup& group : shortcutGroups()) {
    for (const ShortcutEntry& entry : group.entries) caps[entry.label] = entry.keys;
  }
  const std::pair<const char*, QStringList> cases[] = {
      {"Cỡ bút \u2212 / +", {u("-"), u("=")}},
      {"Chọn nhanh màu", {u("1\u20138")}},
      {"Đảo vùng chọn", {u("⇧"), u("⌘"), u("I")}},
      {"Phóng to / nhỏ", {u("⌘"), u("±")}},
      {"Xoay hướng sáng ngược / theo kim đồng hồ", {u("⌥"), u(", / .")}},
      {"Đổ sáng cả khung", {u("⇧"), u("⌥"), u("L")}},
      {"Chọn lớp dưới / trên", {u("⌥"), u("["), u("]")}},
      {"Dịch 8 px", {u("⇧"), u("←↑↓→")}},
      {"Đặt xuống", {u("↩")}},
      {"Xoá vùng chọn", {u("Del")}},
      {"Di chuyển bộ phận (mũi tên: 1 px)", {u("N")}},
  };
  for (const auto& [label, keys] : cases) {
    // The label is looked up first because operator[] would insert an empty list for a missing one
    // and report wrong caps instead of a wrong label.
    ASSERT_TRUE(caps.count(u(label))) << label;
    EXPECT_EQ(caps[u(label)], keys) << label;
  }
}

// Key presses as Qt reports them, and the command they run (none: the key passes on).
TEST(ShortcutTableTest, ChordsMatchExactModifiersAndLogicalKeys) {
  using M = Qt::KeyboardModifier;
  struct Case {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::optional<EditorCommand> command;
  };
  // Meta and Control each run a command shortcut, but both together, or an added Alt, match
  // nothing. Shift counts as well: Control+Z is undo and Control+Shift+Z is redo, while a plus
  // reported for Shift and = still zooms in. The keypad flag separates digits, so keypad 1 picks
  // no colour, but it is ignored for the arrows, and keypad Enter drops like Return.
  const Case cases[] = {
      {"Meta+Z", Qt::Key_Z, M::MetaModifier, EditorCommand::undo},
      {"Control+Z", Qt::Key_Z, M::ControlModifier, EditorCommand::undo},
      {"Meta+Control+Z", Qt::Key_Z, M::MetaModifier | M::ControlModifier, std::nullopt},
      {"Meta+Alt+Z", Qt::Key_Z, M::MetaModifier | M::AltModifier, std::nullopt},
      {"Z alone", Qt::Key_Z, M::NoModifier, std::nullopt},
      {"Control+Shift+Z", Qt::Key_Z, M::ControlModifier | M::ShiftModifier, EditorCommand::redo},
      {"Meta+=", Qt::Key_Equal, M::MetaModifier, EditorCommand::zoomIn},
      {"Meta+Shift+= reported as +", Qt::Key_Plus, M::MetaModifier | M::ShiftModifier, EditorCommand::zoomIn},
      {"Control+Shift+= reported as +", Qt::Key_Plus, M::ControlModifier | M::ShiftModifier, EditorCommand::zoomIn},
      {"Meta+-", Qt::Key_Minus, M::MetaModifier, EditorCommand::zoomOut},
      {"=", Qt::Key_Equal, M::NoModifier, EditorCommand::sizeUp},
      {"-", Qt::Key_Minus, M::NoModifier, EditorCommand::sizeDown},
      {"Alt+1", Qt::Key_1, M::AltModifier, EditorCommand::inkNormal},
      {"1", Qt::Key_1, M::NoModifier, EditorCommand::quickColor1},
      {"keypad 1", Qt::Key_1, M::KeypadModifier, std::nullopt},
      {"keypad 5", Qt::Key_5, M::KeypadModifier, std::nullopt},
      {"8", Qt::Key_8, M::NoModifier, EditorCommand::quickColor8},
      {"Return", Qt::Key_Return, M::NoModifier, EditorCommand::drop},
      {"keypad Enter", Qt::Key_Enter, M::KeypadModifier, EditorCommand::drop},
      {"Backspace", Qt::Key_Backspace, M::NoModifier, EditorCommand::deleteSelection},
      {"Delete", Qt::Key_Delete, M::NoModifier, EditorCommand::deleteSelection},
      {"Left", Qt::Key_Left, M::NoModifier, EditorCommand::nudgeLeft},
      {"keypad-flagged Left (macOS arrows)", Qt::Key_Left, M::KeypadModifier, EditorCommand::nudgeLeft},
      {"Shift+Left", Qt::Key_Left, M::ShiftModifier, EditorCommand::nudgeLeft8},
      {"Shift+Down", Qt::Key_Down, M::ShiftModifier, EditorCommand::nudgeDown8},
      {"Meta+S", Qt::Key_S, M::MetaModifier, EditorCommand::save},
      {"Control+S", Qt::Key_S, M::ControlModifier, EditorCommand::save},
      {"Alt+[", Qt::Key_BracketLeft, M::AltModifier, EditorCommand::layerBelow},
      {"Alt+]", Qt::Key_BracketRight, M::AltModifier, EditorCommand::layerAbove},
      {"]", Qt::Key_BracketRight, M::NoModifier, EditorCommand::nextColor},
      {"Alt+.", Qt::Key_Period, M::AltModifier, EditorCommand::lightNext},
      {"Shift+Alt+L", Qt::Key_L, M::ShiftModifier | M::AltModifier, EditorCommand::lightFrame},
      {"Alt+L", Qt::Key_L, M::AltModifier, std::nullopt},
      {"Shift+U", Qt::Key_U, M::ShiftModifier, EditorCommand::ellipse},
      {"Shift+C", Qt::Key_C, M::ShiftModifier, EditorCommand::addColor},
      {"'", Qt::Key_Apostrophe, M::NoModifier, EditorCommand::grid},
      {"Tab", Qt::Key_Tab, M::NoModifier, EditorCommand::hideUi},
      {"Shift+Tab (Backtab)", Qt::Key_Backtab, M::ShiftModifier, std::nullopt},
      {"Escape", Qt::Key_Escape, M::NoModifier, EditorCommand::deselect},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(commandFor(c.key, c.modifiers), c.command) << c.what;
  }
}

TEST(ShortcutTableTest, BindingsKeepTableOrderThenTheExtraMap) {
  const KeyBindings bindings = editorKeyBindings();
  const auto& entries = bindings.entries();
  // front() and back() need entries, and two are the least that a pair of twins can have.
  ASSERT_GE(entries.size(), 2u);
  EXPECT_EQ(entries.front().first, KeyChord::plain(Qt::Key_B));
  EXPECT_EQ(entries.front().second, EditorCommand::pencil);
  EXPECT_EQ(entries.back().first, KeyChord::plain(Qt::Key_Period, true));
  EXPECT_EQ(entries.back().second, EditorCommand::lightNext);
  // Every Command chord comes with its Control twin, Meta first.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The Control twin has meta unset, so the loop passes over it on the next round.
    if (!entries[i].first.meta) continue;
    // A Meta chord at the very end would have no twin after it, and reading i + 1 would leave the
    // list.
    ASSERT_LT(i + 1, entries.size());
    // Only the two flags are changed, so key, Shift and Alt must agree: Meta+Z is followed
    // directly by Control+Z, both for undo.
    KeyChord twin = entries[i].first;
    twin.meta = false;
    twin.control = true;
    EXPECT_EQ(entries[i + 1].first, twin);
    EXPECT_EQ(entries[i + 1].second, entries[i].second);
  }
}

TEST(ShortcutTableTest, PutReplacesAnEqualChordInItsPlace) {
  KeyBindings bindings;
  bindings.put(KeyChord::plain(Qt::Key_A), EditorCommand::undo);
  bindings.put(KeyChord::plain(Qt::Key_B), EditorCommand::redo);
  // The third put finds A already bound: the size stays 2, A keeps index 0 and its command changes
  // from undo to save.
  bindings.put(KeyChord::plain(Qt::Key_A), EditorCommand::save);
  ASSERT_EQ(bindings.size(), 2u);
  EXPECT_EQ(bindings.entries()[0].second, EditorCommand::save);
  EXPECT_EQ(bindings.find(KeyChord::plain(Qt::Key_A)), EditorCommand::save);
  // The same key with the second argument set is another chord, so the lookup finds nothing.
  EXPECT_FALSE(bindings.find(KeyChord::plain(Qt::Key_A, true)));
}

}  // namespace shortcut_table_test
}  // namespace quorvel
