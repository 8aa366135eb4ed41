/*
 * Lays out the export page as a card with a title, a scrolling body and a footer, and passes one
 * State on to its parts. The preview and options columns sit in a box layout whose direction
 * arrange switches between side by side and stacked. arrange runs at construction, on resize and
 * on show, since the answer depends on the width and, once visible, on the screen's hinge. The
 * view makes no export decisions; its buttons call the handlers in the State.
 */
#include "app/src/screens/export/export_view.h"

#include <QBoxLayout>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_panel/panel_card.h"
#include "design/src/qv_adaptive_info.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_divider.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_icon_button.h"
#include "design/src/widgets/qv_scroll_area.h"

namespace quorvel {

namespace {
constexpr int kStackedMargin = 10;
constexpr int kWideMargin = 40;
constexpr int kCardPadding = 20;
}  // namespace

ExportView::ExportView(int frames, QWidget* parent) : QWidget(parent) {
  page_ = new QHBoxLayout(this);
  auto* inner = new QWidget;
  auto* column = new QVBoxLayout(inner);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(16);

  auto* header = new QHBoxLayout;
  auto* titles = new QVBoxLayout;
  titles->setSpacing(4);
  title_ = new QvElidedLine(QString(), QvType::title(), inner);
  title_->setObjectName(QStringLiteral("export-title"));
  info_ = new QvElidedLine(QString(), QvType::mono12(), inner);
  info_->setObjectName(QStringLiteral("export-info"));
  titles->addWidget(title_);
  titles->addWidget(info_);
  // The stretch gives the titles the spare width and keeps the close button at the right edge.
  header->addLayout(titles, 1);
  close_ = new QvIconButton(QvIcons::close(), QStringLiteral("Đóng"), inner);
  close_->setObjectName(ScreenIds::kNavBack);
  close_->setBodySize(44);
  close_->setIconSize(22);
  header->addWidget(close_, 0, Qt::AlignTop);
  column->addLayout(header);

  // Only the two columns scroll; the header and the footer with its buttons are added outside this
  // area and stay in view.
  auto* scroll = new QvScrollArea(Qt::ScrollBarAsNeeded, Qt::ScrollBarAsNeeded, inner);
  auto* bodyWidget = new QWidget;
  body_ = new QBoxLayout(QBoxLayout::LeftToRight, bodyWidget);
  body_->setContentsMargins(0, 0, 0, 0);
  body_->setSpacing(kColumnGap);
  preview_ = new ExportPreview(bodyWidget);
  options_ = new ExportOptionsColumn(frames, bodyWidget);
  // Equal stretches share the width evenly. AlignTop leaves each column at its own height, so the
  // shorter one is not pulled apart to match the other.
  body_->addWidget(preview_, 1, Qt::AlignTop);
  body_->addWidget(options_, 1, Qt::AlignTop);
  scroll->setContent(bodyWidget);  // the card shows through
  column->addWidget(scroll, 1);

  column->addWidget(new QvDivider(Qt::Horizontal, inner));
  auto* footer = new QHBoxLayout;
  footer->setSpacing(10);
  fileName_ = new QvElidedLine(QString(), QvType::mono13(), inner);
  fileName_->setObjectName(QStringLiteral("export-file-name"));
  footer->addWidget(fileName_, 1);
  cancel_ = new QvButton(QStringLiteral("Huỷ"), QvButtonVariant::secondary, QvButtonSize::regular, inner);
  cancel_->setObjectName(QStringLiteral("export-cancel"));
  export_ = new QvButton(QStringLiteral("Xuất & chia sẻ"), QvButtonVariant::primary, QvButtonSize::regular, inner);
  export_->setObjectName(QStringLiteral("export-run"));
  export_->setIcon(QvIcons::exportIcon());
  footer->addWidget(cancel_);
  footer->addWidget(export_);
  column->addLayout(footer);

  card_ = new PanelCard(inner, QMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding),
                        QColor::fromRgba(QvColors::surface), this);
  card_->setMaximumWidth(kMaxCardWidth);
  page_->addWidget(card_);
  // Gives the layout its first margins and direction; the hinge is not asked about yet, as the
  // view is not visible.
  arrange();
}

void ExportView::setState(State state) {
  state_ = std::move(state);
  title_->setText(state_.title);
  info_->setText(state_.infoLine);
  preview_->setState(state_.preview);
  options_->setState(state_.options);
  fileName_->setText(state_.fileName);
  // The close icon and the cancel button share one handler, and both keep it while an export runs.
  close_->setOnPressed(state_.onClose);
  cancel_->setOnPressed(state_.onClose);
  // While busy the button has no handler, so a second press starts nothing. The sync after the job
  // brings it back.
  export_->setOnPressed(state_.busy ? nullptr : state_.onExport);
}

void ExportView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  arrange();
}

void ExportView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Needed although resizeEvent arranges too: isVisible() is true by now, so a vertical hinge can
  // be taken into account for the first time, even if the size has not changed.
  arrange();
}

void ExportView::arrange() {
  // A width equal to kStackedBelowWidth still counts as wide. A vertical hinge forces stacking at
  // any width, so that no row of two columns runs across it. The test uses the view's own width,
  // which the margins set below do not alter, so the choice cannot flip back and forth.
  stacked_ = width() < kStackedBelowWidth || (isVisible() && QvAdaptiveInfo::of(this).hasVerticalHinge());
  const int margin = stacked_ ? kStackedMargin : kWideMargin;
  page_->setContentsMargins(margin, margin, margin, margin);
  body_->setDirection(stacked_ ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
  // The spacing has to follow the direction: it is the gap between columns when side by side and
  // between rows when stacked.
  body_->setSpacing(stacked_ ? kStackedGap : kColumnGap);
}

}  // namespace quorvel
