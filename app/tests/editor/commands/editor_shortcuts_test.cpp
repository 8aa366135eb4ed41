// The editor page's key bindings, driven with key events through a real window.
#include <gtest/gtest.h>

#include <vector>

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/src/editor/commands/editor_shortcuts.h"
#include "app/src/commands/shortcut_table.h"
#include "app/tests/support/key_input.h"

namespace quorvel {
namespace editor_shortcuts_test {

using test::sendChord;
using test::sendKey;

// An editor page with two focusable controls and a text field, wrapped in the bindings.
class EditorShortcutsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    button = new QPushButton(QStringLiteral("A"), page);
    other = new QPushButton(QStringLiteral("B"), page);
    field = new QLineEdit(page);
    layout->addWidget(button);
    layout->addWidget(other);
    layout->addWidget(field);
    shortcuts = new EditorShortcuts(page, [this](EditorCommand command) { commands.push_back(command); }, &window);
    auto* outer = new QVBoxLayout(&window);
    outer->addWidget(shortcuts);
    window.resize(320, 240);
    ASSERT_TRUE(test::activateWindow(&window));
  }

  QWidget window;
  EditorShortcuts* shortcuts = nullptr;
  QPushButton* button = nullptr;
  QPushButton* other = nullptr;
  QLineEdit* field = nullptr;
  std::vector<EditorCommand> commands;
};

TEST_F(EditorShortcutsTest, TakesTheFocusWhenFirstShown) {
  EXPECT_EQ(QApplication::focusWidget(), shortcuts);
  sendKey(shortcuts, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
  EXPECT_EQ(commands, std::vector<EditorCommand>{EditorCommand::pencil});
}

// Every chord of the table and the extra map, typed as Qt reports it on a US layout, runs its command
// exactly once: Meta and Control alike, keypad Enter, Shift with symbols.
TEST_F(EditorShortcutsTest, EveryBoundChordRunsItsCommandOnce) {
  const KeyBindings bindings = editorKeyBindings();
  ASSERT_EQ(bindings.size(), 112u);
  for (const auto& [chord, command] : bindings.entries()) {
    shortcuts->setFocus();
    commands.clear();
    sendChord(shortcuts, chord);
    EXPECT_EQ(commands, std::vector<EditorCommand>{command})
        << EditorCommands::name(command).toStdString() << " key " << chord.key;
  }
}

TEST_F(EditorShortcutsTest, HeldKeyRunsAgainOnEveryRepeat) {
  sendKey(shortcuts, Qt::Key_Left, Qt::NoModifier, {}, /*autoRepeat=*/false);
  sendKey(shortcuts, Qt::Key_Left, Qt::NoModifier, {}, /*autoRepeat=*/true);
  sendKey(shortcuts, Qt::Key_Left, Qt::NoModifier, {}, /*autoRepeat=*/true);
  EXPECT_EQ(commands, std::vector<EditorCommand>(3, EditorCommand::nudgeLeft));
}

TEST_F(EditorShortcutsTest, UnboundKeysAndExtraModifiersRunNothing) {
  using M = Qt::KeyboardModifier;
  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
      {Qt::Key_Z, M::MetaModifier | M::AltModifier}, {Qt::Key_Z, M::MetaModifier | M::ControlModifier},
      {Qt::Key_1, M::KeypadModifier},                {Qt::Key_Space, M::NoModifier},
      {Qt::Key_Shift, M::ShiftModifier},             {Qt::Key_Alt, M::AltModifier},
      {Qt::Key_F5, M::NoModifier},
  };
  for (const auto& [key, modifiers] : keys) sendKey(shortcuts, key, modifiers);
  EXPECT_TRUE(commands.empty());
}

// Tab hides the interface instead of moving the focus, even from a control inside the page; Shift+Tab
// is not bound and still moves the focus.
TEST_F(EditorShortcutsTest, TabIsTakenBeforeFocusTraversal) {
  button->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), button);
  sendKey(button, Qt::Key_Tab);
  EXPECT_EQ(commands, std::vector<EditorCommand>{EditorCommand::hideUi});
  EXPECT_EQ(QApplication::focusWidget(), button);

  commands.clear();
  other->setFocus();
  sendKey(other, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(commands.empty());
  EXPECT_EQ(QApplication::focusWidget(), button);
}

// A control that handles a key itself keeps it: letters type into the text field; keys it ignores
// (Escape) travel up to the bindings.
TEST_F(EditorShortcutsTest, ControlsInsideHandleTheirOwnKeysFirst) {
  field->setFocus();
  sendKey(field, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
  sendKey(field, Qt::Key_E, Qt::NoModifier, QStringLiteral("e"));
  EXPECT_EQ(field->text(), QStringLiteral("be"));
  EXPECT_TRUE(commands.empty());
  sendKey(field, Qt::Key_Escape);
  EXPECT_EQ(commands, std::vector<EditorCommand>{EditorCommand::deselect});
}

// A key outside the page is none of the bindings' business, Tab included.
TEST_F(EditorShortcutsTest, KeysOutsideThePagePassBy) {
  auto* outside = new QPushButton(QStringLiteral("outside"), &window);
  window.layout()->addWidget(outside);
  outside->show();
  outside->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), outside);
  sendKey(outside, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
  sendKey(outside, Qt::Key_Tab);
  EXPECT_TRUE(commands.empty());
  EXPECT_NE(QApplication::focusWidget(), outside);
}

TEST_F(EditorShortcutsTest, ACommandThatThrowsStopsAtTheBindings) {
  auto* page = new QWidget;
  auto* throwing = new EditorShortcuts(page, [](EditorCommand) { throw std::runtime_error("boom"); }, &window);
  window.layout()->addWidget(throwing);
  throwing->show();
  throwing->setFocus();
  sendKey(throwing, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
  EXPECT_TRUE(commands.empty());
}

}  // namespace editor_shortcuts_test
}  // namespace quorvel
