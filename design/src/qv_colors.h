#pragma once
// The colour tokens of the dark design. Every control and screen takes its colours from here.

#include <QColor>
#include <QRgb>

class QvColors {
 public:
  QvColors() = delete;

  static constexpr QRgb accent = 0xFF61AFEF;
  static constexpr QRgb accentHover = 0xFF8CC4F4;
  static constexpr QRgb accentPressed = 0xFF529BD6;
  static constexpr QRgb secondary = 0xFFC678DD;
  static constexpr QRgb error = 0xFFE06C75;
  static constexpr QRgb background = 0xFF121212;
  static constexpr QRgb surface = 0xFF282C34;
  static constexpr QRgb raised = 0xFF2C313A;
  static constexpr QRgb popup = 0xFF21252B;
  static constexpr QRgb inset = 0xFF1B1F24;
  static constexpr QRgb border = 0xFF3E4451;
  static constexpr QRgb divider = 0xFF353B45;
  static constexpr QRgb textDisabled = 0xFF5C6370;
  static constexpr QRgb text = 0xFFABB2BF;
  static constexpr QRgb textStrong = 0xFFE6E9EF;
  static constexpr QRgb textMuted = 0xFF949BAB;
  static constexpr QRgb shimmer = 0xFF383E49;
  static constexpr QRgb checker = 0xFF323842;
  static constexpr QRgb white = 0xFFFFFFFF;
  // Colours with a meaning that screens share.
  static constexpr QRgb warning = 0xFFE5C07B;    // work in progress, unsaved or locked states
  static constexpr QRgb success = 0xFF98C379;    // saved, done
  static constexpr QRgb errorText = 0xFFEF8F97;  // error messages written on dark surfaces
  static constexpr QRgb focusHalo = 0xFF000000;  // the dark line a focus ring keeps between it and the edge

  // Alphas of the translucent forms the controls use.
  static constexpr int accentTintAlpha = 0x24;      // active icon-button fill, slider press halo
  static constexpr int accentGlowAlpha = 0x59;      // focus glow of text fields
  static constexpr int accentSelectionAlpha = 0x73; // text selection
  static constexpr int accentOutlineAlpha = 0x8C;   // active icon-button border
  static constexpr int pressedOverlayAlpha = 0x14;  // white over a pressed control
  static constexpr int hoverOverlayAlpha = 0x0D;    // white over a hovered control
  static constexpr int badgeFillAlpha = 0x24;       // fill of a status pill in its colour
  static constexpr int badgeLineAlpha = 0x59;       // outline of a status pill in its colour

  // The token with its alpha replaced (0..255).
  static QColor withAlpha(QRgb token, int alpha) {
    return QColor::fromRgba(qRgba(qRed(token), qGreen(token), qBlue(token), alpha));
  }
};
