#pragma once
// Key input for editor and menu tests, delivered the way the platform delivers it: through the window,
// so that window shortcuts (menu items) get the first look and the focus widget gets the rest.

#include <QApplication>
// Declares qt_handleKeyEvent, Qt's own entry for synthesized key input (exported by QtGui).
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "app/src/commands/key_chord.h"
#include "app/tests/support/event_loop.h"


namespace quorvel::test {

// Shows widget's window and makes it the active window; false when the platform never activated it.
inline bool activateWindow(QWidget* widget) {
  QWidget* top = widget->window();
  top->show();
  top->activateWindow();
  QApplication::setActiveWindow(top);
  const bool active = waitUntil([top] { return top->isActiveWindow(); });
  QCoreApplication::processEvents();
  return active;
}

// A key press (and, unless it is an auto-repeat, its release) on widget's window.
inline void sendKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString& text = QString(), bool autoRepeat = false) {
  QWindow* window = widget->window()->windowHandle();
  qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text, autoRepeat);
  QCoreApplication::processEvents();
  if (!autoRepeat) {
    qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text, false);
    QCoreApplication::processEvents();
  }
}

// What Qt reports for a chord typed on a US layout: Shift with a symbol key names the shifted symbol
// (Shift with "=" reports "+"), and keypad keys carry the keypad modifier.
inline std::pair<Qt::Key, Qt::KeyboardModifiers> reportedKey(const KeyChord& chord) {
  Qt::KeyboardModifiers modifiers;
  if (chord.control) modifiers |= Qt::ControlModifier;
  if (chord.shift) modifiers |= Qt::ShiftModifier;
  if (chord.alt) modifiers |= Qt::AltModifier;
  if (chord.meta) modifiers |= Qt::MetaModifier;
  if (chord.keypad) modifiers |= Qt::KeypadModifier;
  Qt::Key key = chord.key;
  if (chord.shift && !chord.keypad) {
    switch (chord.key) {
      case Qt::Key_Equal: key = Qt::Key_Plus; break;
      case Qt::Key_Minus: key = Qt::Key_Underscore; break;
      case Qt::Key_BracketLeft: key = Qt::Key_BraceLeft; break;
      case Qt::Key_BracketRight: key = Qt::Key_BraceRight; break;
      case Qt::Key_Comma: key = Qt::Key_Less; break;
      case Qt::Key_Period: key = Qt::Key_Greater; break;
      case Qt::Key_Slash: key = Qt::Key_Question; break;
      case Qt::Key_Apostrophe: key = Qt::Key_QuoteDbl; break;
      case Qt::Key_1: key = Qt::Key_Exclam; break;
      case Qt::Key_Tab: key = Qt::Key_Backtab; break;
      default: break;
    }
  }
  return {key, modifiers};
}

inline void sendChord(QWidget* widget, const KeyChord& chord, bool autoRepeat = false) {
  const auto [key, modifiers] = reportedKey(chord);
  sendKey(widget, key, modifiers, QString(), autoRepeat);
}

}  // namespace quorvel::test
