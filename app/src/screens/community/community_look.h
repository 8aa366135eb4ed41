#pragma once
// The look the community and phone pages share: the tones they name by role (the design tokens, and the
// danger red and remix tints of their own) and the deep thumbnail area rounded at the top like its card.

#include <QColor>
#include <QRgb>

#include "design/src/qv_colors.h"

class QPainter;
class QRectF;

namespace quorvel {

class CommunityTones {
 public:
  CommunityTones() = delete;

  static constexpr QRgb kAccent = QvColors::accent;
  static constexpr QRgb kSuccess = QvColors::success;
  static constexpr QRgb kWarning = QvColors::warning;
  static constexpr QRgb kDanger = QvColors::errorText;
  static constexpr QRgb kRemix = QvColors::secondary;
  static constexpr QRgb kRemixLight = 0xFFD7A1E8;
  static constexpr QRgb kBorderHover = QvColors::textDisabled;
  static constexpr int kTintAlpha = 36;           // tinted fills of chips and badges
  static constexpr int kAccentBorderAlpha = 115;  // the accent border of a selected chip

  static QColor accent() { return QColor::fromRgba(QvColors::accent); }
  static QColor text() { return QColor::fromRgba(QvColors::textStrong); }
  static QColor soft() { return QColor::fromRgba(QvColors::text); }
  static QColor muted() { return QColor::fromRgba(QvColors::textMuted); }
  static QColor border() { return QColor::fromRgba(QvColors::border); }
  static QColor card() { return QColor::fromRgba(QvColors::raised); }
  static QColor deep() { return QColor::fromRgba(QvColors::inset); }
  static QColor bar() { return QColor::fromRgba(QvColors::popup); }
  // The role colour at alpha / 255.
  static QColor at(QRgb role, int alpha = kTintAlpha) { return QvColors::withAlpha(role, alpha); }
};

// Fills area in colour with its top corners rounded by radius and its bottom corners square: the
// thumbnail area at the top of a rounded card.
void fillRoundedTop(QPainter& painter, const QRectF& area, double radius, const QColor& colour);

}  // namespace quorvel
