/*
 * Assembles the page's box from the form column, the preview and a footer, and moves those same
 * widgets between two arrangements. Without a hinge they sit in boxBody_, where resizeEvent leads
 * to arrangeMiddle, which picks beside or stacked by width. With a hinge setHinge moves them into
 * the panes of a QvHingeSplit and hides boxBody_, and leaveHinge moves them back. A non-null
 * split_ marks the hinged state and switches the width rule off. Form updates pass through to the
 * column and the preview in either arrangement.
 */
#include "app/src/screens/new_canvas/new_canvas_dialog.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/new_canvas/canvas_preview.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_divider.h"
#include "design/src/widgets/qv_hinge_split.h"
#include "design/src/widgets/qv_icon_button.h"
#include "design/src/widgets/qv_scroll_area.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

constexpr double kRadius = 14;

// A vertical scroll area that keeps the dialog's surface.
QvScrollArea* verticalScroll(QWidget* parent = nullptr) {
  return new QvScrollArea(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded, parent);
}

// A vertical scroll area over a padded column holding one view.
QScrollArea* scrollOf(QWidget* view, const QMargins& padding) {
  QvScrollArea* scroll = verticalScroll();
  auto* padded = new QWidget;
  auto* column = new QVBoxLayout(padded);
  column->setContentsMargins(padding);
  column->addWidget(view);
  // Takes up the spare height, so a short view stays at the top of its pane.
  column->addStretch(1);
  scroll->setContent(padded);
  return scroll;
}

constexpr int kHingeGap = 12;

}  // namespace

NewCanvasDialog::NewCanvasDialog(const NewCanvasForm& initial, PalettePtr catalogue, CanvasFormColumn::Actions actions,
                                 std::function<void()> onClose, std::function<void()> onCreate, bool compact,
                                 QWidget* parent)
    : QWidget(parent), onCreate_(std::move(onCreate)) {
  // It holds the keyboard when nothing inside does (so Escape reaches the page), and a click on its
  // surface keeps it there; it is no Tab stop, as it shows no focus and does nothing of its own.
  setFocusPolicy(Qt::ClickFocus);
  setAccessibleName(QStringLiteral("Tạo canvas mới"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  title_ = new QWidget(this);
  auto* titleRow = new QHBoxLayout(title_);
  titleRow->setContentsMargins(20, 8, 8, 8);
  auto* heading = new QvStyledText(QStringLiteral("Tạo canvas mới"), QvType::titleSmall(), title_);
  heading->setHeading(true);
  titleRow->addWidget(heading, 1, Qt::AlignVCenter);
  auto* close = new QvIconButton(QvIcons::close(), QStringLiteral("Đóng"), title_);
  close->setObjectName(ScreenIds::navKey(ScreenIds::kGallery));
  close->setBodySize(44);
  close->setIconSize(22);
  // Copied here, because the cancel button below takes the original by move.
  close->setOnPressed(onClose);
  titleRow->addWidget(close);
  layout->addWidget(title_);
  layout->addWidget(new QvDivider(Qt::Horizontal, this));

  boxBody_ = new QWidget(this);
  auto* boxColumn = new QVBoxLayout(boxBody_);
  boxColumn->setContentsMargins(0, 0, 0, 0);
  boxColumn->setSpacing(0);
  scroll_ = verticalScroll(boxBody_);
  middle_ = new QWidget;
  middleLayout_ = new QBoxLayout(QBoxLayout::TopToBottom, middle_);
  // catalogue and actions are moved away here; initial is only read, and the preview uses it again
  // below.
  column_ = new CanvasFormColumn(initial, std::move(catalogue), std::move(actions), middle_);
  preview_ = new CanvasPreview(middle_);
  preview_->setForm(initial);
  middleLayout_->addWidget(column_, 1);
  middleLayout_->addWidget(preview_);
  scroll_->setContent(middle_);  // the dialog's surface shows through
  boxColumn->addWidget(scroll_, 1);

  // This divider stays in boxBody_ when the footer moves to a hinge pane, which is why setHinge
  // creates one of its own.
  boxColumn->addWidget(new QvDivider(Qt::Horizontal, boxBody_));
  footer_ = new QWidget(boxBody_);
  auto* footerRow = new QHBoxLayout(footer_);
  footerRow->setContentsMargins(20, 12, 20, 12);
  footerRow->setSpacing(10);
  footerText_ = new QvStyledText(QString(), QvType::caption(), footer_);
  footerText_->setObjectName(QStringLiteral("nc-footer-text"));
  footerText_->setMaxLines(2);  // a long failure text must not push the buttons off the dialog
  footerRow->addWidget(footerText_, 1, Qt::AlignVCenter);
  auto* cancel = new QvButton(QStringLiteral("Huỷ"), QvButtonVariant::secondary, QvButtonSize::regular, footer_);
  cancel->setObjectName(QStringLiteral("nc-cancel"));
  cancel->setOnPressed(std::move(onClose));
  footerRow->addWidget(cancel);
  // Gets no action here; setFooter installs onCreate_ once creating is allowed.
  create_ = new QvButton(QStringLiteral("Tạo canvas"), QvButtonVariant::primary, QvButtonSize::regular, footer_);
  create_->setObjectName(ScreenIds::navKey(ScreenIds::kMain));
  footerRow->addWidget(create_);
  boxColumn->addWidget(footer_);
  layout->addWidget(boxBody_, 1);

  // Sets the middle's margins, so middleLayout_ must exist. The direction is settled by the first
  // resize.
  setCompact(compact);
}

void NewCanvasDialog::setForm(const NewCanvasForm& form, bool syncWidth, bool syncHeight) {
  column_->setForm(form, syncWidth, syncHeight);
  preview_->setForm(form);
}

void NewCanvasDialog::setFooter(const Footer& footer) {
  // Style and text are set together in both branches, so the error colour goes away with the
  // error.
  if (footer.error) {
    footerText_->setStyle(QvType::caption().withColor(QColor::fromRgba(QvColors::errorText)));
    footerText_->setText(*footer.error);
  } else {
    footerText_->setStyle(QvType::caption());
    footerText_->setText(footer.location);
  }
  // Leaves the button's action alone when neither the wanted state nor the button's own state
  // differs from canCreate_.
  if (footer.canCreate == canCreate_ && create_->isTapEnabled() == canCreate_) return;
  canCreate_ = footer.canCreate;
  // A disabled button has no action, so a press while busy or invalid does nothing.
  create_->setOnPressed(canCreate_ ? onCreate_ : std::function<void()>());
}

void NewCanvasDialog::setCompact(bool compact) {
  compact_ = compact;
  // These are the margins of one side; naturalHeight subtracts both together as 40 or 56, so the
  // two places must change together.
  const int sides = compact ? 20 : 28;
  middleLayout_->setContentsMargins(sides, 24, sides, 24);
  update();
}

// Repeats the layout's arithmetic for a width the dialog need not have yet. At 900, not compact,
// the middle gets 900 - 56 = 844, and the form column 844 - 300 - 28 = 516.
int NewCanvasDialog::naturalHeight(int width) const {
  const int sides = compact_ ? 40 : 56;
  const int middleWidth = std::max(0, width - sides);
  int middle = 0;
  if (width >= kSideBySideWidth) {
    // heightForWidth returns -1 for a widget whose height does not depend on its width, so the
    // size hint serves as the lower bound.
    middle = std::max(column_->heightForWidth(middleWidth - kPreviewWidth - 28), column_->sizeHint().height());
    middle = std::max(middle, preview_->sizeHint().height());
  } else {
    middle = column_->sizeHint().height() + 24 + preview_->sizeHint().height();
  }
  // The 48 are the middle's top and bottom margins of 24 each.
  return title_->sizeHint().height() + footer_->sizeHint().height() + middle + 48 + 2;
}

void NewCanvasDialog::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  arrangeMiddle(width());
}

void NewCanvasDialog::arrangeMiddle(int width) {
  if (split_) return;  // the hinge arranges the views
  const bool beside = width >= kSideBySideWidth;
  // arranged_ lets the first call through. beside_ starts false, so a narrow first width would
  // otherwise count as already arranged and the spacing would never be set.
  if (arranged_ && beside == beside_) return;
  arranged_ = true;
  beside_ = beside;
  middleLayout_->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  middleLayout_->setSpacing(beside ? 28 : 24);
  if (beside) {
    preview_->setFixedWidth(kPreviewWidth);
  } else {
    // setFixedWidth sets the minimum and the maximum, so both are released for the stacked form.
    preview_->setMinimumWidth(0);
    preview_->setMaximumWidth(QWIDGETSIZE_MAX);
  }
}

// Covers three changes: none given leaves the split, a hinge while split only moves it, and a
// first hinge builds the panes.
void NewCanvasDialog::setHinge(std::optional<QRectF> hinge) {
  if (!hinge) {
    if (split_) leaveHinge();
    return;
  }
  if (split_) {
    split_->setHinge(hinge);
    return;
  }
  // The panes take the views out of the box; each side keeps 12 free beside the hinge.
  QScrollArea* formSide = scrollOf(column_, QMargins(24, 24, kHingeGap, 24));
  auto* previewSide = new QWidget;
  auto* previewColumn = new QVBoxLayout(previewSide);
  previewColumn->setContentsMargins(0, 0, 0, 0);
  previewColumn->setSpacing(0);
  // The fixed width from the side-by-side arrangement would keep the preview from filling its
  // pane.
  preview_->setMinimumWidth(0);
  preview_->setMaximumWidth(QWIDGETSIZE_MAX);
  previewColumn->addWidget(scrollOf(preview_, QMargins(kHingeGap, 24, 24, 24)), 1);
  previewColumn->addWidget(new QvDivider(Qt::Horizontal, previewSide));
  previewColumn->addWidget(footer_);
  // The split fills the dialog's width from x 0, so the hinge needs no other offset across it.
  split_ = new QvHingeSplit(formSide, previewSide, hinge, kHingeGap, this);
  // Kept hidden and not deleted, as leaveHinge puts the views back into it.
  boxBody_->hide();
  layout()->addWidget(split_);
  // The constructor installed a QVBoxLayout, so the cast holds. The stretch gives the split the
  // height left under the title.
  static_cast<QBoxLayout*>(layout())->setStretchFactor(split_, 1);
  update();
}

// The views must move out before the split is deleted, because Qt deletes a widget's children with
// it.
void NewCanvasDialog::leaveHinge() {
  // Index 0 puts the form ahead of the preview, as in the constructor.
  middleLayout_->insertWidget(0, column_, 1);
  middleLayout_->addWidget(preview_);
  static_cast<QBoxLayout*>(boxBody_->layout())->addWidget(footer_);
  // Qt hides a widget when its parent changes, so the moved views are shown again.
  column_->show();
  preview_->show();
  footer_->show();
  delete split_;
  // arrangeMiddle returns at once while split_ is set, so it must be cleared before the call
  // below.
  split_ = nullptr;
  boxBody_->show();
  // The preview lost its fixed width in the split while beside_ kept its value; clearing the flag
  // makes arrangeMiddle apply everything again.
  arranged_ = false;
  arrangeMiddle(width());
  update();
}

void NewCanvasDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Compact or split, the surface is a plain fill up to the edges; the rounded, bordered box is
  // for the other case.
  if (compact_ || split_) {
    painter.fillRect(rect(), QColor::fromRgba(QvColors::popup));
    return;
  }
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
  painter.fillPath(shape, QColor::fromRgba(QvColors::popup));
  painter.strokePath(shape, QPen(QColor::fromRgba(QvColors::border), 1));
}

}  // namespace quorvel
