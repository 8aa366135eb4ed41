#include "app/src/commands/key_chord.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace quorvel {
namespace {

// The unshifted key of a shifted symbol on the reference (US) layout: what Qt reports with Shift held
// names the symbol, while chords name the key.
Qt::Key unshifted(Qt::Key key) {
  switch (key) {
    case Qt::Key_Plus: return Qt::Key_Equal;
    case Qt::Key_Underscore: return Qt::Key_Minus;
    case Qt::Key_BraceLeft: return Qt::Key_BracketLeft;
    case Qt::Key_BraceRight: return Qt::Key_BracketRight;
    case Qt::Key_Bar: return Qt::Key_Backslash;
    case Qt::Key_Colon: return Qt::Key_Semicolon;
    case Qt::Key_QuoteDbl: return Qt::Key_Apostrophe;
    case Qt::Key_Less: return Qt::Key_Comma;
    case Qt::Key_Greater: return Qt::Key_Period;
    case Qt::Key_Question: return Qt::Key_Slash;
    case Qt::Key_AsciiTilde: return Qt::Key_QuoteLeft;
    case Qt::Key_Exclam: return Qt::Key_1;
    case Qt::Key_At: return Qt::Key_2;
    case Qt::Key_NumberSign: return Qt::Key_3;
    case Qt::Key_Dollar: return Qt::Key_4;
    case Qt::Key_Percent: return Qt::Key_5;
    case Qt::Key_AsciiCircum: return Qt::Key_6;
    case Qt::Key_Ampersand: return Qt::Key_7;
    case Qt::Key_Asterisk: return Qt::Key_8;
    case Qt::Key_ParenLeft: return Qt::Key_9;
    case Qt::Key_ParenRight: return Qt::Key_0;
    case Qt::Key_Backtab: return Qt::Key_Tab;
    default: return key;
  }
}

// Keys that exist both on the keypad and off it. Others (arrows, Home, ...) carry the keypad modifier on
// some platforms but mean the same key wherever they are.
bool hasKeypadTwin(Qt::Key key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return true;
  switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Minus:
    case Qt::Key_Asterisk:
    case Qt::Key_Slash:
    case Qt::Key_Period:
    case Qt::Key_Comma:
    case Qt::Key_Equal:
    case Qt::Key_Enter: return true;
    default: return false;
  }
}

// The key's own name: the main row's character, or Qt's portable name for a named key ("Esc", "Tab").
QString keyName(Qt::Key key, KeyNotation notation) {
  if (notation == KeyNotation::mac) {
    switch (key) {
      case Qt::Key_Minus: return QStringLiteral("\u2212");  // the minus sign, as macOS menus write it
      case Qt::Key_Return: return QStringLiteral("\u21A9");
      case Qt::Key_Backspace: return QStringLiteral("\u232B");
      case Qt::Key_Left: return QStringLiteral("\u2190");
      case Qt::Key_Up: return QStringLiteral("\u2191");
      case Qt::Key_Right: return QStringLiteral("\u2192");
      case Qt::Key_Down: return QStringLiteral("\u2193");
      default: break;
    }
  }
  return QKeySequence(key).toString(QKeySequence::PortableText);
}

}  // namespace

QString KeyChord::modifiersCaption(KeyNotation notation) const {
  QString text;
  if (notation == KeyNotation::mac) {
    // Apple's order: Control, Option, Shift, Command.
    if (meta) text += QStringLiteral("\u2303");
    if (alt) text += QStringLiteral("\u2325");
    if (shift) text += QStringLiteral("\u21E7");
    if (control) text += QStringLiteral("\u2318");
    return text;
  }
  // Qt's order, the one the window's menu bar shows.
  const auto name = [&text](bool held, const char* word) {
    if (!held) return;
    if (!text.isEmpty()) text += QLatin1Char('+');
    text += QLatin1String(word);
  };
  name(meta, "Meta");
  name(control, "Ctrl");
  name(alt, "Alt");
  name(shift, "Shift");
  return text;
}

QString KeyChord::caption(KeyNotation notation) const {
  const QString modifiers = modifiersCaption(notation);
  const QString key = keyName(this->key, notation);
  if (notation == KeyNotation::mac || modifiers.isEmpty()) return modifiers + key;
  return modifiers + QLatin1Char('+') + key;
}

QString KeyChord::hint(KeyNotation notation) const {
  const QString modifiers = modifiersCaption(notation);
  if (notation != KeyNotation::mac || modifiers.isEmpty()) return caption(notation);
  return modifiers + QLatin1Char(' ') + keyName(key, notation);
}

KeyChord KeyChord::of(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  KeyChord chord;
  chord.control = modifiers.testFlag(Qt::ControlModifier);
  chord.shift = modifiers.testFlag(Qt::ShiftModifier);
  chord.alt = modifiers.testFlag(Qt::AltModifier);
  chord.meta = modifiers.testFlag(Qt::MetaModifier);
  // Qt reports the main Enter as Return and the keypad's as Enter, with or without the keypad flag.
  chord.keypad = key == Qt::Key_Enter || (modifiers.testFlag(Qt::KeypadModifier) && hasKeypadTwin(key));
  chord.key = chord.shift && !chord.keypad ? unshifted(key) : key;
  return chord;
}

KeyChord KeyChord::of(const QKeyEvent& event) {
  return of(static_cast<Qt::Key>(event.key()), event.modifiers());
}

KeyChord KeyChord::plain(Qt::Key key, bool alt, bool shift) {
  KeyChord chord;
  chord.key = key;
  chord.alt = alt;
  chord.shift = shift;
  return chord;
}

KeyChord KeyChord::keypadKey(Qt::Key key) {
  KeyChord chord;
  chord.key = key;
  chord.keypad = true;
  return chord;
}

std::array<KeyChord, 2> KeyChord::command(Qt::Key key, bool shift) {
  KeyChord meta = plain(key, false, shift);
  meta.meta = true;
  KeyChord control = plain(key, false, shift);
  control.control = true;
  return {meta, control};
}

}  // namespace quorvel
