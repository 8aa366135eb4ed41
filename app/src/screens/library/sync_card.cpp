/*
 * Shows one fixed snapshot of a sync: title row, progress bar and count, stacked over a painted
 * rounded box. The texts and the bar are filled from content_ in the constructor, so new numbers
 * need a new card.
 */
#include "app/src/screens/library/sync_card.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/screens/library/status_dot.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_progress_bar.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {
constexpr int kInset = 12;   // the box from the sidebar's edges
constexpr int kPadding = 12; // the column from the box's line
constexpr int kGap = 8;
constexpr double kRadius = 10;
}  // namespace

SyncCard::SyncCard(Content content, QWidget* parent) : QWidget(parent), content_(std::move(content)) {
  auto* column = new QVBoxLayout(this);
  // The box is painted, not a widget, so the layout margin covers both its distance from the edge
  // and its padding: 12 + 12 = 24.
  const int margin = kInset + kPadding;
  column->setContentsMargins(margin, margin, margin, margin);
  column->setSpacing(kGap);

  auto* title = new QHBoxLayout;
  title->setSpacing(kGap);
  title->addWidget(new StatusDot(QColor::fromRgba(QvColors::accent), this), 0, Qt::AlignVCenter);
  title->addWidget(new QvStyledText(content_.label, QvType::caption().withColor(QColor::fromRgba(QvColors::textStrong)), this), 1);
  column->addLayout(title);

  bar_ = new QvProgressBar(fraction(), this);
  bar_->setBarHeight(4);
  bar_->setColor(QColor::fromRgba(QvColors::accent));
  bar_->setTrackColor(QColor::fromRgba(QvColors::inset));
  bar_->setSemanticLabel(content_.label);
  column->addWidget(bar_);

  column->addWidget(new QvStyledText(countText(), QvType::mono12(), this));
}

double SyncCard::fraction() const {
  // The cast prevents integer division, which would turn 5 / 12 into 0 instead of about 0.417. A
  // total of 0 or less gives 0.
  return content_.total > 0 ? static_cast<double>(content_.done) / content_.total : 0.0;
}

QString SyncCard::countText() const {
  return QString::number(content_.done) + u" / "_s + QString::number(content_.total) + u" tệp · "_s + content_.size;
}

void SyncCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The extra half pixel puts the line on whole pixels: at width 200 the box runs from 12.5 to
  // 187.5.
  const QRectF box = QRectF(rect()).adjusted(kInset + 0.5, kInset + 0.5, -kInset - 0.5, -kInset - 0.5);
  painter.setPen(QPen(QColor::fromRgba(QvColors::border), 1));
  painter.setBrush(QColor::fromRgba(QvColors::raised));
  painter.drawRoundedRect(box, kRadius, kRadius);
}

}  // namespace quorvel
