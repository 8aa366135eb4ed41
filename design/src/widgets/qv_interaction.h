#pragma once
// The interaction state a tap area hands to its content, and the state colour controls fill with.

#include <QColor>

struct QvInteraction {
  bool hovered = false;  // the mouse is over the area (only while enabled)
  bool pressed = false;  // a pointer is down on the area and has not been lifted or cancelled
  bool enabled = false;  // the area has a tap action

  friend bool operator==(const QvInteraction&, const QvInteraction&) = default;
};

// The colour to paint for a state: unchanged when disabled or idle; white at alpha 0x14 composited
// over it when pressed, at 0x0D when hovered (pressed wins).
QColor qvStateColor(const QColor& color, const QvInteraction& interaction);
