/*
 * Shows the progress of an open as a spinner, centred texts, a bar and a bottom row, and holds the
 * surface painting used by both cards. The constructor creates empty widgets, and setState pushes
 * one OpenLoading into all of them. Formatting of stage, frame and percentage is left to
 * OpenLoading, so the visible texts and the spoken line draw on the same values.
 */
#include "app/src/screens/editor_loading/loading_card.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/screens/editor_loading/loading_spinner.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_progress_bar.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {
constexpr int kPadding = 28;
constexpr int kGap = 12;
constexpr double kRadius = 14;

// Text inside the card is read as the card's one spoken line instead.
QvStyledText* silentText(const QvTextStyle& style, QWidget* parent) {
  auto* text = new QvStyledText(QString(), style, parent);
  text->setAccessibleName(QString());
  return text;
}
}  // namespace

// Opens its own painter on the card, so it has to be called from that card's paintEvent, with no
// other painter active on it.
void paintLoadingCardSurface(QWidget& card) {
  QPainter painter(&card);
  QvPainting::roundedBox(painter, card.rect(), kRadius, QColor::fromRgba(QvColors::raised), QColor::fromRgba(QvColors::border));
}

LoadingCard::LoadingCard(QWidget* parent) : QWidget(parent) {
  setMaximumWidth(kMaxWidth);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
  column->setSpacing(kGap);
  spinner_ = new LoadingSpinner(this);
  column->addWidget(spinner_, 0, Qt::AlignHCenter);
  heading_ = silentText(QvType::body().withWeight(600).withColor(QColor::fromRgba(QvColors::textStrong)), this);
  heading_->setAlignment(Qt::AlignHCenter);
  column->addWidget(heading_);
  stage_ = silentText(QvType::caption(), this);
  stage_->setAlignment(Qt::AlignHCenter);
  column->addWidget(stage_);
  bar_ = new QvProgressBar(0.0, this);
  bar_->setBarHeight(6);
  bar_->setColor(QColor::fromRgba(QvColors::accent));
  bar_->setTrackColor(QColor::fromRgba(QvColors::inset));
  column->addWidget(bar_);
  auto* row = new QHBoxLayout;
  frames_ = silentText(QvType::mono12(), this);
  percent_ = silentText(QvType::mono12(), this);
  percent_->setAlignment(Qt::AlignRight);
  // The frame text takes all spare width, which keeps the percentage at the right edge at its
  // natural width.
  row->addWidget(frames_, 1);
  row->addWidget(percent_, 0);
  column->addLayout(row);
}

// A progress of 0.47 ends the line with "47%", the same rounded number the card displays.
QString LoadingCard::spokenLine(const QString& title, const OpenLoading& state) {
  return u"Đang mở "_s + title + u", "_s + state.stageLabel() + u", "_s + QString::number(state.percent()) + u"%"_s;
}

void LoadingCard::setState(const QString& title, const OpenLoading& state) {
  heading_->setText(u"Đang mở "_s + title);
  stage_->setText(state.stageLabel());
  bar_->setValue(state.progress);
  frames_->setText(state.frameInfo());
  percent_->setText(QString::number(state.percent()) + u"%"_s);
  setAccessibleName(spokenLine(title, state));
}

QString LoadingCard::stageText() const { return stage_->text(); }
QString LoadingCard::frameText() const { return frames_->text(); }
QString LoadingCard::percentText() const { return percent_->text(); }

// Only the width is replaced; the height still comes from the layout. The hint equals the maximum
// width, so a layout may give less but not more.
QSize LoadingCard::sizeHint() const { return {kMaxWidth, QWidget::sizeHint().height()}; }

void LoadingCard::paintEvent(QPaintEvent*) { paintLoadingCardSurface(*this); }

}  // namespace quorvel
