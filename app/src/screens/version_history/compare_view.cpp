/*
 * Builds the whole widget tree once, in the constructor, and afterwards only pushes values into
 * it. setState stores the State and hands each part to the widget that shows it, so no widget is
 * created or deleted between updates. makeLapseCard has to run during construction, because it
 * fills the pointers for the player, the export buttons and the card's row that setState,
 * lapseWrapped and resizeEvent use without a check. The one layout decision taken later is in
 * resizeEvent, which stacks the card's parts when the view is narrow.
 */
#include "app/src/screens/version_history/compare_view.h"

#include <QBoxLayout>
#include <QResizeEvent>

#include "app/src/screens/kit_canvas/fit_pixels.h"
#include "app/src/screens/kit_panel/panel_card.h"
#include "app/src/screens/version_history/diff_picture.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_icon.h"
#include "design/src/widgets/qv_icon_button.h"
#include "design/src/widgets/qv_slider.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

constexpr int kCaptionGap = 8;
constexpr int kSectionGap = 16;
constexpr int kPadding = 20;

// fromRgba keeps the alpha byte; the QColor constructor that takes a QRgb would drop it and make
// the colour opaque.
QColor color(QRgb rgb) { return QColor::fromRgba(rgb); }

// The line has no parent yet: the layout it is added to gives it one. Its text stays empty until
// setState fills it, and key is the object name it can be found by.
QvElidedLine* monoLine(const QString& key) {
  auto* line = new QvElidedLine(QString(), QvType::mono12().withColor(color(QvColors::textMuted)));
  line->setObjectName(key);
  return line;
}

// No callback is attached here; setState supplies one on each update.
QvButton* button(const QString& label, QvButtonVariant variant, const QString& key) {
  auto* made = new QvButton(label, variant, QvButtonSize::small);
  made->setObjectName(key);
  return made;
}

}  // namespace

CompareView::CompareView(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
  column->setSpacing(0);

  auto* heading = new QHBoxLayout;
  // Title and note both get stretch 1, so they share the row's width by halves.
  auto* title = new QvElidedLine(kHeading, QvType::titleSmall().withColor(color(QvColors::textStrong)));
  heading->addWidget(title, 1);
  headingNote_ = monoLine(QStringLiteral("history-diff-note"));
  headingNote_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  heading->addWidget(headingNote_, 1);
  column->addLayout(heading);
  column->addSpacing(12);

  auto* shots = new QWidget;
  // DiffPicture has an Expanding size policy, so the row's height is fixed to keep the pictures
  // from growing with the window.
  shots->setFixedHeight(kShotRowHeight);
  auto* shotRow = new QHBoxLayout(shots);
  shotRow->setContentsMargins(0, 0, 0, 0);
  shotRow->setSpacing(12);
  old_ = new DiffPicture;
  oldCaption_ = monoLine(QStringLiteral("history-old-caption"));
  QWidget* oldShot = makeShot(old_, oldCaption_);
  oldShot->setObjectName(QStringLiteral("history-old"));
  // Both shots get stretch 1 and the chevron 0, which makes the two picture areas equally wide, so
  // that versions of the same size are drawn at the same scale.
  shotRow->addWidget(oldShot, 1);
  auto* chevron = new QvIcon(QvIcons::chevronRight(), 22);
  chevron->setColor(color(QvColors::textMuted));
  shotRow->addWidget(chevron, 0, Qt::AlignVCenter);
  current_ = new DiffPicture;
  currentCaption_ = monoLine(QStringLiteral("history-current-caption"));
  QWidget* currentShot = makeShot(current_, currentCaption_);
  currentShot->setObjectName(QStringLiteral("history-current"));
  shotRow->addWidget(currentShot, 1);
  column->addWidget(shots);
  column->addSpacing(12);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  copy_ = button(kCopyLabel, QvButtonVariant::secondary, QStringLiteral("history-copy"));
  restore_ = button(kRestoreLabel, QvButtonVariant::primary, QStringLiteral("history-restore"));
  buttons->addWidget(copy_);
  buttons->addSpacing(8);
  buttons->addWidget(restore_);
  column->addLayout(buttons);
  column->addSpacing(kSectionGap);

  column->addWidget(makeLapseCard());
  // The closing stretch takes the spare height and keeps everything above it packed at the top.
  column->addStretch(1);
}

// Stacks a picture over its caption. The picture takes the height the caption and the gap leave,
// and both widgets become children of the returned one, while the caller keeps its pointers to
// them.
QWidget* CompareView::makeShot(DiffPicture* picture, QvElidedLine* caption) {
  auto* shot = new QWidget;
  auto* column = new QVBoxLayout(shot);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(kCaptionGap);
  column->addWidget(picture, 1);
  column->addWidget(caption);
  return shot;
}

// Returns the finished card and, on the way, sets the members for the timelapse box, the player,
// the statistics and the export buttons.
QWidget* CompareView::makeLapseCard() {
  auto* content = new QWidget;
  lapseRow_ = new QBoxLayout(QBoxLayout::LeftToRight, content);
  lapseRow_->setContentsMargins(0, 0, 0, 0);
  lapseRow_->setSpacing(kLapseGap);
  lapse_ = new FitPixels({nullptr, true, QStringLiteral("Timelapse")});
  lapse_->setObjectName(QStringLiteral("history-lapse"));
  lapse_->setFixedSize(kLapseSide, kLapseSide);
  lapseRow_->addWidget(lapse_, 0, Qt::AlignTop | Qt::AlignLeft);

  auto* details = new QWidget;
  // The least width is also a term in resizeEvent's threshold, so both must use the same constant.
  // The greatest width leaves surplus room empty at the right of the card.
  details->setMinimumWidth(kLapseColumnMin);
  details->setMaximumWidth(kLapseColumnMax);
  auto* column = new QVBoxLayout(details);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  column->addWidget(new QvElidedLine(kLapseTitle, QvType::titleSmall().withColor(color(QvColors::textStrong))));
  column->addWidget(new QvStyledText(kLapseCaption, QvType::bodySmall().withColor(color(QvColors::textMuted))));

  auto* player = new QHBoxLayout;
  player->setSpacing(8);
  play_ = new QvIconButton(QvIcons::play(), kPlayTooltip);
  play_->setObjectName(QStringLiteral("history-play"));
  player->addWidget(play_, 0, Qt::AlignVCenter);
  // The position is a fraction from 0 to 1, like State::lapseValue, so one step is 1/1200 of the
  // length. The formatter returns no text because time_ writes the position out beside the slider.
  slider_ = new QvSlider(QString(), 0, 0, 1, kSliderDivisions, [](double) { return QString(); });
  slider_->setObjectName(QStringLiteral("history-slider"));
  slider_->setAccessibleName(kLapseTitle);
  player->addWidget(slider_, 1, Qt::AlignVCenter);
  time_ = monoLine(QStringLiteral("history-time"));
  // Reserving the width keeps the slider's end still while shorter time texts change during
  // playback.
  time_->setMinimumWidth(96);
  time_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  player->addWidget(time_, 0, Qt::AlignVCenter);
  column->addLayout(player);

  stats_ = monoLine(QStringLiteral("history-stats"));
  column->addWidget(stats_);
  auto* exports = new QHBoxLayout;
  video_ = button(kVideoLabel, QvButtonVariant::secondary, QStringLiteral("history-video"));
  video_->setTooltip(kVideoTooltip);
  gif_ = button(kGifLabel, QvButtonVariant::secondary, QStringLiteral("history-gif"));
  exports->addWidget(video_);
  exports->addSpacing(8);
  exports->addWidget(gif_);
  exports->addStretch(1);
  column->addLayout(exports);
  lapseRow_->addWidget(details, 1, Qt::AlignTop | Qt::AlignLeft);

  auto* card = new PanelCard(content, QMargins(16, 16, 16, 16), color(QvColors::raised));
  card->setObjectName(QStringLiteral("history-lapse-card"));
  return card;
}

// Everything below reads state_, since the argument has been moved from. The screen calls this on
// every animation tick, so each step has to be cheap when its value has not changed.
void CompareView::setState(State state) {
  state_ = std::move(state);
  headingNote_->setText(state_.headingNote);
  old_->setPicture(state_.old, state_.diff);
  // No difference is passed here: the changed pixels are outlined on the old picture only.
  current_->setPicture(state_.current);
  oldCaption_->setText(state_.oldCaption);
  currentCaption_->setText(state_.currentCaption);
  copy_->setOnPressed(state_.onCopy);
  restore_->setOnPressed(state_.onRestore);

  lapse_->setState({state_.lapsePicture, true, QStringLiteral("Timelapse")});
  // The button is touched only when playing flips, not on every tick. shownPlaying_ starts as
  // false and so matches a first state that is not playing; the tooltip test makes that first call
  // set the texts if there are none yet.
  if (state_.playing != shownPlaying_ || play_->toolTip().isEmpty()) {
    shownPlaying_ = state_.playing;
    play_->setIcon(state_.playing ? QvIcons::pause() : QvIcons::play());
    play_->setTooltip(state_.playing ? kPauseTooltip : kPlayTooltip);
    // Read back from the tooltip just set, so the spoken label and the visible one cannot differ.
    play_->setSemanticLabel(play_->toolTip());
  }
  play_->setOnPressed(state_.onTogglePlay);
  slider_->setValue(state_.lapseValue);
  slider_->setOnChanged(state_.onScrub);
  time_->setText(state_.timeText);
  stats_->setText(state_.statsLine);
  // The State has no callback for video, so this button is given an empty one every time.
  video_->setOnPressed({});
  gif_->setOnPressed(state_.onGif);
}

// The layout's direction is the only record of the wrapping; it reads false until a resize has
// found the view too narrow.
bool CompareView::lapseWrapped() const { return lapseRow_->direction() == QBoxLayout::TopToBottom; }

void CompareView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The card's inner padding and the picture box leave the column its least width, or it goes under.
  constexpr int kCardPadding = 2 * 16 + 2 * kPadding;
  // The sum is 72 + 180 + 20 + 300 = 572: a width of 571 stacks the column under the picture,
  // while 572 keeps them side by side.
  const bool wrap = event->size().width() < kCardPadding + kLapseSide + kLapseGap + kLapseColumnMin;
  lapseRow_->setDirection(wrap ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

}  // namespace quorvel
