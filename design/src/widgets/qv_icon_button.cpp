/*
 * Builds a tap area whose content, a nested Body widget, paints a rounded box with the icon
 * centred in it. The setters store their value and call refresh(), which updates the toggled
 * state, layout and painting together. Body keeps no state of its own: at each paint it asks the
 * button for look(), which turns the active flag, the custom colour and the current interaction
 * into colours.
 */
#include "design/src/widgets/qv_icon_button.h"

#include <QPainter>
#include <cmath>

#include "design/src/qv_colors.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/widgets/qv_painting.h"

namespace {
constexpr double kRadius = 8;
}

class QvIconButton::Body : public QWidget {
 public:
  explicit Body(QvIconButton* button) : button_(button) { setAttribute(Qt::WA_TranslucentBackground); }

  QSize sizeHint() const override {
    const int side = static_cast<int>(std::ceil(button_->bodySize_));
    return {side, side};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const Look look = button_->look();
    QPainter painter(this);
    QvPainting::roundedBox(painter, rect(), kRadius, look.fill, look.border);
    if (!button_->icon_) return;
    const double s = button_->iconSize_;
    // Half of the leftover space goes on each side: a 22 px icon in a 44 px body starts at 11.
    painter.translate((width() - s) / 2.0, (height() - s) / 2.0);
    QvIconPainter(button_->icon_, look.icon, button_->icon_->strokeWidth()).paint(painter, {s, s});
  }

 private:
  QvIconButton* button_;
};

QvIconButton::QvIconButton(QvIconDataPtr icon, const QString& tooltip, QWidget* parent)
    : QvTapArea(parent), icon_(std::move(icon)) {
  // The body has to exist before refresh() runs, because refresh() uses body_ without a null
  // check.
  body_ = new Body(this);
  setContent(body_);
  setBorderRadius(kRadius);
  setMinSize({44, 44});
  setSemanticLabel(tooltip);
  setTooltip(tooltip);
  refresh();
}

void QvIconButton::setIcon(QvIconDataPtr icon) {
  icon_ = std::move(icon);
  refresh();
}

void QvIconButton::setBodySize(double size) {
  bodySize_ = size;
  refresh();
}

void QvIconButton::setIconSize(double size) {
  iconSize_ = size;
  refresh();
}

void QvIconButton::setActive(bool active) {
  active_ = active;
  refresh();
}

void QvIconButton::setColor(std::optional<QColor> color) {
  color_ = color;
  refresh();
}

QvIconButton::Look QvIconButton::look() const {
  const QvInteraction state = interaction();
  Look look;
  if (active_) {
    look.fill = QvColors::withAlpha(QvColors::accent, QvColors::accentTintAlpha);
    look.border = QvColors::withAlpha(QvColors::accent, QvColors::accentOutlineAlpha);
    look.icon = QColor(QvColors::accent);
  } else {
    look.fill = qvStateColor(QColor(Qt::transparent), state);
    look.icon = color_ ? *color_ : QColor(QvColors::text);
  }
  // Tested last so that the disabled colour replaces both the accent and a custom colour; an
  // active button still keeps its accent fill and border.
  if (!state.enabled) look.icon = QColor(QvColors::textDisabled);
  return look;
}

void QvIconButton::refresh() {
  setToggled(active_ ? std::optional<bool>(true) : std::nullopt);
  body_->updateGeometry();
  body_->update();
  updateGeometry();
}
