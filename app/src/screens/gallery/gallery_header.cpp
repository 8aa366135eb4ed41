/*
 * Creates the title block, the search control and the button once, then moves the same widgets
 * between two grid arrangements as the width crosses kOneRowWidth. resizeEvent() picks the form
 * and arrange() acts only when it changes. The subtitle is either the view passed in or a text
 * label made here.
 */
#include "app/src/screens/gallery/gallery_header.h"

#include <QGridLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "app/src/routing/screen_ids.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {
constexpr int kGap = 16;
constexpr int kNarrowButtonGap = 12;
constexpr int kTextSubtitleGap = 4;
constexpr int kViewSubtitleGap = 8;
}  // namespace

GalleryHeader::GalleryHeader(QWidget* subtitleView, QWidget* search, std::function<void()> onNewCanvas, QWidget* parent)
    : QWidget(parent), search_(search) {
  titleBlock_ = new QWidget(this);
  auto* column = new QVBoxLayout(titleBlock_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* title = new QvStyledText(u"Dự án"_s, QvType::title(), titleBlock_);
  title->setHeading(true);
  column->addWidget(title);
  if (subtitleView) {
    column->addSpacing(kViewSubtitleGap);
    subtitleView->setParent(titleBlock_);
    column->addWidget(subtitleView, 0, Qt::AlignLeft);
  } else {
    column->addSpacing(kTextSubtitleGap);
    subtitleText_ = new QvStyledText(QString(), QvType::caption(), titleBlock_);
    column->addWidget(subtitleText_);
  }

  newCanvas_ = new QvButton(u"Tạo canvas"_s, QvButtonVariant::primary, QvButtonSize::regular, this);
  newCanvas_->setObjectName(ScreenIds::navKey(ScreenIds::kNewCanvas));
  newCanvas_->setIcon(QvIcons::plus());
  newCanvas_->setOnPressed(std::move(onNewCanvas));

  // Unlike subtitleView, search may not be null: it is used here and in arrange() without a check.
  search_->setParent(this);
  grid_ = new QGridLayout(this);
  grid_->setContentsMargins(0, 0, 0, 0);
  grid_->setVerticalSpacing(kGap);
  // Starts in the narrow form until a resize tells the real width. arranged_ is still false, so
  // the call is not taken for a repeat although oneRow_ already matches.
  arrange(false);
}

// Has no effect when a subtitle view was given, as there is no text label then.
void GalleryHeader::setSubtitle(const QString& text) {
  if (subtitleText_) subtitleText_->setText(text);
}

QString GalleryHeader::subtitle() const { return subtitleText_ ? subtitleText_->text() : QString(); }

void GalleryHeader::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  arrange(width() >= kOneRowWidth);
}

void GalleryHeader::arrange(bool oneRow) {
  // Rearranging can itself lead to another resize; stopping when the form is unchanged keeps that
  // from repeating the work.
  if (arranged_ && oneRow == oneRow_) return;
  arranged_ = true;
  oneRow_ = oneRow;
  // removeWidget() only takes an item out of the layout; the widget stays a living child and is
  // added again below.
  for (QWidget* item : {titleBlock_, search_, static_cast<QWidget*>(newCanvas_)}) grid_->removeWidget(item);
  for (int c = 0; c < 3; ++c) grid_->setColumnStretch(c, 0);
  // The title block sits in column 0 in both forms and takes the spare width, which pushes the
  // rest to the right edge.
  grid_->setColumnStretch(0, 1);
  if (oneRow) {
    grid_->setHorizontalSpacing(kGap);
    search_->setFixedWidth(kSearchWidth);
    grid_->addWidget(titleBlock_, 0, 0, Qt::AlignVCenter);
    grid_->addWidget(search_, 0, 1, Qt::AlignVCenter);
    grid_->addWidget(newCanvas_, 0, 2, Qt::AlignVCenter);
  } else {
    grid_->setHorizontalSpacing(kNarrowButtonGap);
    // Undoes setFixedWidth(), which had pinned both minimum and maximum to 280.
    search_->setMinimumWidth(0);
    search_->setMaximumWidth(QWIDGETSIZE_MAX);
    grid_->addWidget(titleBlock_, 0, 0, Qt::AlignVCenter);
    grid_->addWidget(newCanvas_, 0, 1, Qt::AlignVCenter);
    // Spans both columns and has no alignment, so the search fills the row instead of keeping its
    // hinted width.
    grid_->addWidget(search_, 1, 0, 1, 2);
  }
}

}  // namespace quorvel
