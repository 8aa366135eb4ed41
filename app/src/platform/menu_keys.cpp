/*
 * Builds the list of keyboard commands for the host's menu. menuKeys() walks the shared shortcut
 * groups together with the extra ones defined here, turns each row's first usable chord into a
 * MenuKey and drops a key whose id is already taken. Group order therefore decides which command
 * keeps a contested key.
 */
#include "app/src/platform/menu_keys.h"

#include <QSet>

namespace quorvel {

namespace {

constexpr int kFirstPrintable = 33;  // "!"; the space has no character to show
constexpr int kLastPrintable = 126;  // "~"

KeyChord commandChord(Qt::Key key) {
  KeyChord chord;
  chord.key = key;
  chord.meta = true;
  return chord;
}

ShortcutEntry entry(const QString& label, QStringList keys, EditorCommand command, KeyChord chord) {
  return ShortcutEntry{label, std::move(keys), command, {chord}};
}

// The character a key shows, lower case, or none for named keys and keypad keys (whose labels are
// words such as "Escape" or "Numpad 1").
std::optional<QString> printableInput(const KeyChord& chord) {
  // Checked before the code, because a keypad digit has the same key code as the main one and
  // would pass the range test.
  if (chord.keypad) return std::nullopt;
  const int code = static_cast<int>(chord.key);
  // Qt gives named keys such as Escape codes far above this range.
  if (code < kFirstPrintable || code > kLastPrintable) return std::nullopt;
  // Qt's letter codes are the upper case ones: Key_S is 83, "S", and becomes "s".
  return QString(QChar(code)).toLower();
}

}  // namespace

const std::vector<ShortcutGroup>& extraMenuGroups() {
  static const std::vector<ShortcutGroup> groups = {
      {QStringLiteral("Tệp"),
       {entry(QStringLiteral("Lưu"), {QStringLiteral("⌘"), QStringLiteral("S")}, EditorCommand::save,
              commandChord(Qt::Key_S))}},
      {QStringLiteral("Công cụ vẽ"),
       {entry(QStringLiteral("Thu nhỏ"), {QStringLiteral("⌘"), QStringLiteral("−")}, EditorCommand::zoomOut,
              commandChord(Qt::Key_Minus)),
        entry(QStringLiteral("Tăng cỡ bút"), {QStringLiteral("+")}, EditorCommand::sizeUp,
              KeyChord::plain(Qt::Key_Equal))}},
      {QStringLiteral("Hoạt ảnh & game"),
       {entry(QStringLiteral("Khung sau"), {QStringLiteral(".")}, EditorCommand::nextFrame,
              KeyChord::plain(Qt::Key_Period))}},
      {QStringLiteral("Lớp & bộ phận"),
       {entry(QStringLiteral("Chọn lớp trên"), {QStringLiteral("⌥"), QStringLiteral("]")}, EditorCommand::layerAbove,
              KeyChord::plain(Qt::Key_BracketRight, /*alt=*/true))}},
      {QStringLiteral("Màu"),
       {entry(QStringLiteral("Màu sau"), {QStringLiteral("]")}, EditorCommand::nextColor,
              KeyChord::plain(Qt::Key_BracketRight))}},
  };
  return groups;
}

QList<MenuKey> menuKeys() {
  std::vector<const ShortcutGroup*> groups;
  const std::vector<ShortcutGroup>& extra = extraMenuGroups();
  // The first extra group goes ahead of the shared groups and the rest follow them, so its keys
  // win a clash and those of the others lose one.
  groups.push_back(&extra.front());
  for (const ShortcutGroup& group : shortcutGroups()) groups.push_back(&group);
  for (std::size_t i = 1; i < extra.size(); ++i) groups.push_back(&extra[i]);

  QList<MenuKey> keys;
  QSet<QString> taken;
  for (const ShortcutGroup* group : groups) {
    for (const ShortcutEntry& row : group->entries) {
      if (!row.command) continue;
      for (const KeyChord& chord : row.activators) {
        // MenuKey has no field for Control; without this skip the chord would be offered as a
        // different shortcut.
        if (chord.control) continue;
        const std::optional<QString> input = printableInput(chord);
        if (!input) continue;
        MenuKey key{group->title, row.label, *row.command, *input, chord.meta, chord.shift, chord.alt};
        // A taken id drops the whole row, since the break below runs either way and no later chord
        // is tried.
        if (!taken.contains(key.id())) {
          taken.insert(key.id());
          keys.append(std::move(key));
        }
        break;  // only the first usable chord of a row is offered
      }
    }
  }
  return keys;
}

}  // namespace quorvel
