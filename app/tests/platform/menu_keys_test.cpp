// The editor's commands as the tablet host's menu receives them.
#include <gtest/gtest.h>

#include <QSet>

#include "app/src/platform/menu_keys.h"

namespace quorvel {
namespace menu_keys_test {

TEST(MenuKeysTest, StartsWithSaveAndEndsWithTheExtraGroups) {
  const QList<MenuKey> keys = menuKeys();
  ASSERT_FALSE(keys.isEmpty());
  EXPECT_EQ(keys.front(), (MenuKey{"Tệp", "Lưu", EditorCommand::save, "s", true, false, false}));
  EXPECT_EQ(keys.front().id(), "cs");
  // The last extra group comes last: "Màu sau" on "]".
  EXPECT_EQ(keys.back().command, EditorCommand::nextColor);
  EXPECT_EQ(keys.back().menu, "Màu");
  EXPECT_EQ(keys.back().id(), "]");
}

TEST(MenuKeysTest, EveryKeyIsOnePrintableCharacterWithAUniqueId) {
  QSet<QString> ids;
  for (const MenuKey& key : menuKeys()) {
    ASSERT_EQ(key.input.size(), 1) << key.toString().toStdString();
    const char16_t c = key.input.front().unicode();
    EXPECT_TRUE(c >= 33 && c <= 126) << key.toString().toStdString();
    EXPECT_EQ(key.input, key.input.toLower());
    EXPECT_FALSE(ids.contains(key.id())) << key.toString().toStdString();
    ids.insert(key.id());
  }
}

TEST(MenuKeysTest, FollowsTheShortcutTableRowByRow) {
  // Every row with a command either yields exactly one key from its first usable chord, or none when
  // that chord's id was taken or no chord is usable.
  QSet<QString> taken{"cs"};  // the first extra group's save
  QList<MenuKey> expected{MenuKey{"Tệp", "Lưu", EditorCommand::save, "s", true, false, false}};
  for (const ShortcutGroup& group : shortcutGroups()) {
    for (const ShortcutEntry& row : group.entries) {
      if (!row.command) continue;
      for (const KeyChord& chord : row.activators) {
        const int code = static_cast<int>(chord.key);
        if (chord.control || chord.keypad || code < 33 || code > 126) continue;
        MenuKey key{group.title, row.label, *row.command, QString(QChar(code)).toLower(), chord.meta, chord.shift, chord.alt};
        if (!taken.contains(key.id())) {
          taken.insert(key.id());
          expected << key;
        }
        break;
      }
    }
  }
  const QList<MenuKey> keys = menuKeys();
  ASSERT_GE(keys.size(), expected.size());
  EXPECT_EQ(keys.mid(0, expected.size()), expected);
}

TEST(MenuKeysTest, NamedKeysModifiersAndDuplicates) {
  const QList<MenuKey> keys = menuKeys();
  auto find = [&keys](EditorCommand command) -> const MenuKey* {
    for (const MenuKey& key : keys) {
      if (key.command == command) return &key;
    }
    return nullptr;
  };
  // Bound to Escape only, Enter only: never offered.
  EXPECT_EQ(find(EditorCommand::deselect), nullptr);
  EXPECT_EQ(find(EditorCommand::drop), nullptr);
  // Shift U.
  ASSERT_NE(find(EditorCommand::ellipse), nullptr);
  EXPECT_EQ(find(EditorCommand::ellipse)->input, "u");
  EXPECT_TRUE(find(EditorCommand::ellipse)->shift);
  EXPECT_FALSE(find(EditorCommand::ellipse)->cmd);
  // Command Shift I: the Command chord, not its Control twin.
  ASSERT_NE(find(EditorCommand::invertSelection), nullptr);
  EXPECT_EQ(find(EditorCommand::invertSelection)->id(), "csi");
  // Option 1.
  ASSERT_NE(find(EditorCommand::inkNormal), nullptr);
  EXPECT_EQ(find(EditorCommand::inkNormal)->id(), "a1");
  // Two entries with one chord: only the first in group order yields a key.
  int saves = 0;
  for (const MenuKey& key : keys) saves += key.id() == "cs" ? 1 : 0;
  EXPECT_EQ(saves, 1);
}

}  // namespace menu_keys_test
}  // namespace quorvel
