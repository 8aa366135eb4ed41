#pragma once
// The editor's one table of keyboard shortcuts: the grouped, labelled rows that the shortcut reference
// shows, and the source of the key bindings that turn key presses into editor commands. A row may show
// two keys ("[" "]") while binding only the first; the second halves of such pairs and the save command
// are bound by a small extra map without rows of its own.

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "app/src/commands/editor_command.h"
#include "app/src/commands/key_bindings.h"
#include "app/src/commands/key_chord.h"

namespace quorvel {

// One row. Key caps are separate strings in display order, in macOS notation ("⌘", "⇧", "⌥"). A
// display-only row (a gesture held down on the canvas) has no command and no chords.
struct ShortcutEntry {
  QString label;
  QStringList keys;
  std::optional<EditorCommand> command;
  std::vector<KeyChord> activators;
};

struct ShortcutGroup {
  QString title;
  std::vector<ShortcutEntry> entries;
};

// The ten groups in display order, built once on first use.
const std::vector<ShortcutGroup>& shortcutGroups();

// A new map on every call: every chord of every row in table order, then the extra map's chords.
KeyBindings editorKeyBindings();

// The one chord that menus name for a command, so that no menu writes a shortcut of its own: the first
// chord bound to it (rows in table order, then the extra map), a Command shortcut in its Control form
// (Qt's Control is the Command key on macOS). None for a command without a key.
std::optional<KeyChord> menuChordOf(EditorCommand command);

// Every caption of a command's key outside the menus (tooltips, toasts, notes) is that chord's: its
// caption ("Ctrl+Shift+N") or its running-text form ("Ctrl+Z"), in the notation given. Empty without a key.
QString commandCaption(EditorCommand command, KeyNotation notation);
QString commandHint(EditorCommand command, KeyNotation notation);
// A label followed by the command's caption in brackets, as tooltips and menu items write it: "Hoàn tác
// (Ctrl+Z)"; the label alone for a command without a key.
QString labelWithKey(const QString& label, EditorCommand command, KeyNotation notation);

namespace detail {
// The chords without rows of their own, in insertion order, built once on first use.
const KeyBindings& extraBindings();
}  // namespace detail

}  // namespace quorvel
