#pragma once
// A key chord: one logical key plus the exact set of the modifiers Control, Shift, Alt (Option) and
// Meta (Command). A chord without Alt does not match while Alt is held; Num Lock plays no part.

#include <array>
#include <compare>

#include <QString>
#include <Qt>

class QKeyEvent;

namespace quorvel {

// How a chord is written for the user: in macOS symbols ("⇧⌘Z", Qt's Control being the Command key
// there), or by the names of the keys pressed elsewhere ("Ctrl+Shift+Z").
enum class KeyNotation { mac, pc };

struct KeyChord {
  Qt::Key key = Qt::Key_unknown;
  // The key lies on the numeric keypad: its digits, operators and Enter are other keys than the main
  // row's.
  bool keypad = false;
  bool control = false;
  bool shift = false;
  bool alt = false;
  bool meta = false;

  friend auto operator<=>(const KeyChord&, const KeyChord&) = default;

  // The chord a key press (or an auto-repeat of it) makes. Shifted symbols map back to the key that
  // carries them (Shift with "=" reports "+" and makes Shift+=), Backtab to Tab, and the keypad flag is
  // kept only for keys that also exist off the keypad.
  static KeyChord of(const QKeyEvent& event);
  static KeyChord of(Qt::Key key, Qt::KeyboardModifiers modifiers);

  // A key with neither Control nor Meta, optionally with Alt and Shift.
  static KeyChord plain(Qt::Key key, bool alt = false, bool shift = false);
  // The numeric keypad's key.
  static KeyChord keypadKey(Qt::Key key);
  // The two chords of a Command shortcut, Meta+key and Control+key, both with Shift when asked, so that
  // every Command shortcut also works with Control.
  static std::array<KeyChord, 2> command(Qt::Key key, bool shift = false);

  // The caption a menu shows beside its item, in the notation's own symbols on macOS: "Ctrl+Shift+Z",
  // "Ctrl+-", "Esc", "'".
  QString caption(KeyNotation notation) const;
  // The chord as running text writes it (hints, notes): on macOS the symbols set off from the key by a
  // space, elsewhere the caption ("Ctrl+Z").
  QString hint(KeyNotation notation) const;
  // The modifiers alone, for keys held down by themselves: "Alt", "Ctrl+Shift" (symbols on macOS).
  QString modifiersCaption(KeyNotation notation) const;
};

}  // namespace quorvel
