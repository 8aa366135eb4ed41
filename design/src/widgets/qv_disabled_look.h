#pragma once
// The design system's one disabled look, for a control that paints none of its own: while its tap area
// has no action, the area's content is drawn at kOpacity (and, as for every tap area, shows no hover).
// Buttons and the other controls with a disabled look of their own keep theirs.

class QvTapArea;

class QvDisabledLook {
 public:
  QvDisabledLook() = delete;

  static constexpr double kOpacity = 0.45;

  // Follows the area from now on, whenever its action comes or goes; call it once the content is set. A
  // content that carries a graphics effect of its own is left as it is.
  static void follow(QvTapArea* area);
};
