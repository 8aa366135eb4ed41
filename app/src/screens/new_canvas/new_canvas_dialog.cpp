#include "app/src/screens/new_canvas/new_canvas_dialog.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/new_canvas/canvas_preview.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_icon_button.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

constexpr double kRadius = 14;

// A 1-pixel divider line, above or below its content.
QWidget* divider(QWidget* parent) {
  auto* line = new QWidget(parent);
  line->setFixedHeight(1);
  line->setAutoFillBackground(true);
  QPalette palette = line->palette();
  palette.setColor(QPalette::Window, QColor::fromRgba(QvColors::divider));
  line->setPalette(palette);
  return line;
}

}  // namespace

NewCanvasDialog::NewCanvasDialog(const NewCanvasForm& initial, PalettePtr catalogue, CanvasFormColumn::Actions actions,
                                 std::function<void()> onClose, std::function<void()> onCreate, bool compact,
                                 QWidget* parent)
    : QWidget(parent), onCreate_(std::move(onCreate)) {
  setFocusPolicy(Qt::StrongFocus);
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
  close->setOnPressed(onClose);
  titleRow->addWidget(close);
  layout->addWidget(title_);
  layout->addWidget(divider(this));

  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->viewport()->setAutoFillBackground(false);
  middle_ = new QWidget;
  middleLayout_ = new QBoxLayout(QBoxLayout::TopToBottom, middle_);
  column_ = new CanvasFormColumn(initial, std::move(catalogue), std::move(actions), middle_);
  preview_ = new CanvasPreview(middle_);
  preview_->setForm(initial);
  middleLayout_->addWidget(column_, 1);
  middleLayout_->addWidget(preview_);
  scroll_->setWidget(middle_);
  middle_->setAutoFillBackground(false);  // after setWidget, which turns it on: the dialog's surface shows
  layout->addWidget(scroll_, 1);

  layout->addWidget(divider(this));
  footer_ = new QWidget(this);
  auto* footerRow = new QHBoxLayout(footer_);
  footerRow->setContentsMargins(20, 12, 20, 12);
  footerRow->setSpacing(10);
  footerText_ = new QvStyledText(QString(), QvType::caption(), footer_);
  footerText_->setObjectName(QStringLiteral("nc-footer-text"));
  footerRow->addWidget(footerText_, 1, Qt::AlignVCenter);
  auto* cancel = new QvButton(QStringLiteral("Huỷ"), QvButtonVariant::secondary, QvButtonSize::regular, footer_);
  cancel->setObjectName(QStringLiteral("nc-cancel"));
  cancel->setOnPressed(std::move(onClose));
  footerRow->addWidget(cancel);
  create_ = new QvButton(QStringLiteral("Tạo canvas"), QvButtonVariant::primary, QvButtonSize::regular, footer_);
  create_->setObjectName(ScreenIds::navKey(ScreenIds::kMain));
  footerRow->addWidget(create_);
  layout->addWidget(footer_);

  setCompact(compact);
}

void NewCanvasDialog::setForm(const NewCanvasForm& form, bool syncWidth, bool syncHeight) {
  column_->setForm(form, syncWidth, syncHeight);
  preview_->setForm(form);
}

void NewCanvasDialog::setFooter(const Footer& footer) {
  if (footer.error) {
    footerText_->setStyle(QvType::caption().withColor(QColor::fromRgba(QvColors::errorText)));
    footerText_->setText(*footer.error);
  } else {
    footerText_->setStyle(QvType::caption());
    footerText_->setText(footer.location);
  }
  if (footer.canCreate == canCreate_ && create_->isTapEnabled() == canCreate_) return;
  canCreate_ = footer.canCreate;
  // A disabled button has no action, so a press while busy or invalid does nothing.
  create_->setOnPressed(canCreate_ ? onCreate_ : std::function<void()>());
}

void NewCanvasDialog::setCompact(bool compact) {
  compact_ = compact;
  const int sides = compact ? 20 : 28;
  middleLayout_->setContentsMargins(sides, 24, sides, 24);
  update();
}

int NewCanvasDialog::naturalHeight(int width) const {
  const int sides = compact_ ? 40 : 56;
  const int middleWidth = std::max(0, width - sides);
  int middle = 0;
  if (width >= kSideBySideWidth) {
    middle = std::max(column_->heightForWidth(middleWidth - kPreviewWidth - 28), column_->sizeHint().height());
    middle = std::max(middle, preview_->sizeHint().height());
  } else {
    middle = column_->sizeHint().height() + 24 + preview_->sizeHint().height();
  }
  return title_->sizeHint().height() + footer_->sizeHint().height() + middle + 48 + 2;
}

void NewCanvasDialog::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  arrangeMiddle(width());
}

void NewCanvasDialog::arrangeMiddle(int width) {
  const bool beside = width >= kSideBySideWidth;
  if (arranged_ && beside == beside_) return;
  arranged_ = true;
  beside_ = beside;
  middleLayout_->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  middleLayout_->setSpacing(beside ? 28 : 24);
  if (beside) {
    preview_->setFixedWidth(kPreviewWidth);
  } else {
    preview_->setMinimumWidth(0);
    preview_->setMaximumWidth(QWIDGETSIZE_MAX);
  }
}

void NewCanvasDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (compact_) {
    painter.fillRect(rect(), QColor::fromRgba(QvColors::popup));
    return;
  }
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
  painter.fillPath(shape, QColor::fromRgba(QvColors::popup));
  painter.strokePath(shape, QPen(QColor::fromRgba(QvColors::border), 1));
}

}  // namespace quorvel
