/*
 * Shows what the export will look like, or why it cannot be made, with a heading above and the
 * size below. The constructor lays the picture and the error text over each other in one box, and
 * setState fills both and decides which is visible. Nothing is rendered or measured here: the
 * image and the texts come ready in the State.
 */
#include "app/src/screens/export/export_preview.h"

#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "app/src/screens/kit_canvas/fit_pixels.h"
#include "app/src/screens/kit_panel/panel_card.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

ExportPreview::ExportPreview(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);

  auto* headingRow = new QHBoxLayout;
  headingRow->addWidget(new QvSectionLabel(QStringLiteral("Xem trước"), this));
  heading_ = new QvElidedLine(QString(), QvType::mono12(), this);
  heading_->setAlignment(Qt::AlignRight);
  headingRow->addWidget(heading_, 1);
  column->addLayout(headingRow);

  // The box: the picture, or the reason there is none, in the same place.
  auto* room = new QWidget;
  auto* stack = new QStackedLayout(room);
  // The default mode shows just the current page. StackAll leaves both in place, so setState
  // switches between them by visibility.
  stack->setStackingMode(QStackedLayout::StackAll);
  picture_ = new FitPixels({nullptr, true, QStringLiteral("Xem trước xuất")}, room);
  error_ = new QvStyledText(QString(), QvType::bodySmall().withColor(QColor::fromRgba(QvColors::errorText)), room);
  error_->setObjectName(QStringLiteral("export-preview-error"));
  error_->setAlignment(Qt::AlignHCenter);
  auto* errorBox = new QWidget(room);
  auto* errorCentre = new QVBoxLayout(errorBox);
  // The stretches above and below centre the text vertically; its own alignment does so
  // horizontally.
  errorCentre->addStretch();
  errorCentre->addWidget(error_);
  errorCentre->addStretch();
  stack->addWidget(picture_);
  stack->addWidget(errorBox);
  auto* box = new PanelCard(room, QMargins(kBoxMargin, kBoxMargin, kBoxMargin, kBoxMargin),
                            QColor::fromRgba(QvColors::inset), this);
  // A fixed height keeps the size line from moving when the picture gives way to an error. The
  // margins of 12 leave at most 440 - 2 * 12 = 416 for the content.
  box->setFixedHeight(kBoxHeight);
  column->addWidget(box);

  auto* sizeRow = new QHBoxLayout;
  sizeRow->addWidget(new QvElidedLine(QStringLiteral("Kích thước tệp xuất"), QvType::caption(), this), 1);
  size_ = new QvElidedLine(QString(), QvType::mono12().withColor(QColor::fromRgba(QvColors::textStrong)), this);
  size_->setObjectName(QStringLiteral("export-size"));
  size_->setAlignment(Qt::AlignRight);
  sizeRow->addWidget(size_, 1);
  column->addLayout(sizeRow);
}

void ExportPreview::setState(State state) {
  state_ = std::move(state);
  heading_->setText(state_.heading);
  size_->setText(state_.sizeText);
  // An error wins over an image. Both can arrive together, when the preview was drawn but the
  // export size is refused.
  picture_->setState({state_.error ? nullptr : state_.image, true, QStringLiteral("Xem trước xuất")});
  picture_->setVisible(!state_.error);
  error_->setText(state_.error.value_or(QString()));
  // Hides the wrapper and not just the text, since the wrapper lies over the whole picture.
  error_->parentWidget()->setVisible(state_.error.has_value());
}

}  // namespace quorvel
