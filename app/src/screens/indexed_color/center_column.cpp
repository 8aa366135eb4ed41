/*
 * Shows a text card, a row of pictures with names and the table's row chooser, all filled from one
 * CenterState. The constructor builds the fixed parts and leaves the picture row empty. setState
 * then grows that row on demand, refills it and passes the same state on to the row chooser.
 * Heights are set apart from content: sizePreviews runs after each setState and each resize, since
 * both can leave a picture with a stale height.
 */
#include "app/src/screens/indexed_color/center_column.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/src/screens/indexed_color/lut_row_card.h"
#include "app/src/screens/kit_canvas/fit_pixels.h"
#include "app/src/screens/kit_panel/panel_card.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

constexpr int kMargin = 16;

}  // namespace

CenterColumn::CenterColumn(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("indexed-center"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->setSpacing(16);
  explanation_ = new QvStyledText(QString(), QvType::bodySmall().withColor(QColor::fromRgba(QvColors::text)));
  explanation_->setObjectName(QStringLiteral("indexed-explanation"));
  column->addWidget(new PanelCard(explanation_, QMargins(14, 12, 14, 12), QColor::fromRgba(QvColors::inset)));
  previewRow_ = new QHBoxLayout;
  previewRow_->setSpacing(kPreviewGap);
  column->addLayout(previewRow_);
  rows_ = new LutRowCard;
  column->addWidget(rows_);
  column->addStretch(1);
}

void CenterColumn::setState(const CenterState& state) {
  shown_ = state;
  explanation_->setText(state.explanation);
  // Holders are only added, so previews_ and names_ stay parallel and may be longer than the
  // state's list; the surplus is hidden below, not deleted.
  while (previews_.size() < state.previews.size()) {
    auto* holder = new QWidget;
    auto* stack = new QVBoxLayout(holder);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(6);
    holder->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* picture = new FitPixels({nullptr, true, std::nullopt});
    // The row shares its width out equally; the height follows it in sizePreviews.
    picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    picture->setObjectName(QStringLiteral("indexed-preview-%1").arg(previews_.size()));
    stack->addWidget(picture);
    auto* name = new QvElidedLine(QString(), QvType::mono12().withColor(QColor::fromRgba(QvColors::textMuted)));
    stack->addWidget(name);
    previewRow_->addWidget(holder, 1);
    previews_.push_back(picture);
    names_.push_back(name);
  }
  for (std::size_t i = 0; i < previews_.size(); ++i) {
    const bool shown = i < state.previews.size();
    // The holder is hidden rather than the picture, so that the name beneath goes with it and the
    // row gives up the space.
    previews_[i]->parentWidget()->setVisible(shown);
    if (!shown) continue;
    const PreviewItem& item = state.previews[i];
    previews_[i]->setState({item.pixels, true, item.name});
    names_[i]->setText(item.name);
  }
  rows_->setState(state);
  // Pictures made above have no fixed height until this runs.
  sizePreviews();
}

void CenterColumn::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  sizePreviews();
}

// Each preview is square, a quarter of the row less its gaps.
void CenterColumn::sizePreviews() {
  const int available = width() - 2 * kMargin;
  // Four columns are assumed however many previews are shown: at width 900, available is 868 and
  // the side (868 - 36) / 4 = 208. The lower bound of 1 keeps a very narrow column from asking for
  // a negative height.
  const int side = std::max(1, (available - 3 * kPreviewGap) / 4);
  for (FitPixels* preview : previews_) preview->setFixedHeight(side);
}

}  // namespace quorvel
