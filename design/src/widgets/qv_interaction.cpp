/*
 * Computes a control's fill for its interaction state by laying translucent white over the base
 * colour.
 */
#include "design/src/widgets/qv_interaction.h"

#include <cmath>

#include "design/src/qv_colors.h"

namespace {

// Source-over compositing of white at the given alpha onto color, channels rounded.
QColor whiteOver(const QColor& color, int alpha) {
  const double sa = alpha / 255.0;
  const double da = color.alphaF();
  const double outAlpha = sa + da * (1.0 - sa);
  const auto channel = [&](double destination) {
    // Dividing by outAlpha undoes the premultiplication. Over a fully transparent colour at alpha
    // 20, 255 * sa / sa gives 255, so the result is white at alpha 20.
    const double premultiplied = 255.0 * sa + destination * da * (1.0 - sa);
    return static_cast<int>(std::lround(premultiplied / outAlpha));
  };
  return QColor(channel(color.red()), channel(color.green()), channel(color.blue()),
                static_cast<int>(std::lround(outAlpha * 255.0)));
}

}  // namespace

QColor qvStateColor(const QColor& color, const QvInteraction& interaction) {
  if (!interaction.enabled) return color;
  if (interaction.pressed) return whiteOver(color, QvColors::pressedOverlayAlpha);
  if (interaction.hovered) return whiteOver(color, QvColors::hoverOverlayAlpha);
  return color;
}
