/*
 * Lays out an icon beside a text that takes the remaining width, and paints the tinted rounded box
 * behind them from the same warning colour.
 */
#include "app/src/screens/gallery/offline_banner.h"

#include <QHBoxLayout>
#include <QPainter>

#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_icon.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {
constexpr int kFillAlpha = 36;
constexpr int kLineAlpha = 89;
constexpr double kRadius = 10;
}  // namespace

OfflineBanner::OfflineBanner(QWidget* parent) : QWidget(parent) {
  const QColor amber = QColor::fromRgba(QvColors::warning);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(16, 12, 16, 12);
  row->setSpacing(12);
  auto* icon = new QvIcon(QvIcons::wifiOff(), 18, this);
  icon->setColor(amber);
  row->addWidget(icon, 0, Qt::AlignTop);
  row->addWidget(new QvStyledText(kText, QvType::bodySmall().withColor(amber), this), 1);
  setAccessibleName(kText);
}

void OfflineBanner::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QvColors::withAlpha(QvColors::warning, kLineAlpha), 1));
  painter.setBrush(QvColors::withAlpha(QvColors::warning, kFillAlpha));
  // The half-pixel inset centres the 1-pixel outline inside the widget: at width 300 it runs from
  // 0.5 to 299.5, so the stroke covers whole pixels and is not cut off at the edges.
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
}

}  // namespace quorvel
