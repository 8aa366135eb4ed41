/*
 * Draws an on/off switch from one number, position_, which is 0 for off and 1 for on. setOn either
 * jumps it or starts slide_, whose ticks write it back and ask for a repaint. paintEvent takes
 * both the fill colour and the knob's place from it.
 */
#include "design/src/widgets/qv_switch_mark.h"

#include <QPainter>

#include "design/src/qv_colors.h"
#include "design/src/qv_motion.h"
#include "design/src/widgets/qv_painting.h"

QvSwitchMark::QvSwitchMark(bool on, QWidget* parent) : QWidget(parent), on_(on), position_(on ? 1 : 0) {
  setFixedSize(40, 24);
  slide_.setDuration(kAnimationMs);
  connect(&slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    position_ = value.toDouble();
    update();
  });
}

void QvSwitchMark::setOn(bool on) {
  if (on == on_) return;
  on_ = on;
  slide_.stop();
  if (QvMotion::reduceMotion()) {
    position_ = on ? 1 : 0;
    update();
    return;
  }
  // Starting from position_ lets a change made mid-slide turn back without a jump: at 0.4 on the
  // way up, it runs from 0.4 to 0.
  slide_.setStartValue(position_);
  slide_.setEndValue(on ? 1.0 : 0.0);
  slide_.start();
}

void QvSwitchMark::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor off = QColor::fromRgba(QvColors::border);
  const QColor onColor = QColor::fromRgba(QvColors::accent);
  const double t = position_;
  const QColor fill = QColor::fromRgbF(off.redF() + (onColor.redF() - off.redF()) * t,
                                       off.greenF() + (onColor.greenF() - off.greenF()) * t,
                                       off.blueF() + (onColor.blueF() - off.blueF()) * t);
  QvPainting::roundedBox(painter, QRectF(rect()), height() / 2.0, fill);
  constexpr double kPadding = 3;
  constexpr double kKnob = 18;
  // The knob travels 40 - 6 - 18 = 16 px, so left is 3 when off, 11 halfway and 19 when on.
  const double left = kPadding + (width() - 2 * kPadding - kKnob) * t;
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgba(QvColors::inset));
  painter.drawEllipse(QRectF(left, kPadding, kKnob, kKnob));
}
