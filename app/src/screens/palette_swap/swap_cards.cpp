/*
 * Lays out a scrolling grid of variant cards and ends it with a dashed add card. setState stores
 * the new state, grows or shrinks the card list to fit, pushes each entry into the card at the
 * same index and lays the grid out again only when the count changed. A resize does the same when
 * the width crosses a column threshold. Both paths end in regrid, and columns_ stays 0 until its
 * first run.
 */
#include "app/src/screens/palette_swap/swap_cards.h"

#include <QGridLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/screens/palette_swap/swap_card.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_icon.h"
#include "design/src/widgets/qv_scroll_area.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

const QString kAddLabel = QStringLiteral("Thêm biến thể");

// The dashed "add" card's look.
class AddBody : public QWidget {
 public:
  explicit AddBody(QvTapArea* area) : area_(area) {
    auto* column = new QVBoxLayout(this);
    column->addStretch();
    auto* icon = new QvIcon(QvIcons::plus(), 28);
    icon->setColor(QColor::fromRgba(QvColors::textMuted));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    auto* label = new QvStyledText(kAddLabel, QvType::body().withColor(QColor::fromRgba(QvColors::textMuted)));
    label->setAlignment(Qt::AlignHCenter);
    column->addWidget(label, 0, Qt::AlignHCenter);
    column->addStretch();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor::fromRgba(QvColors::border), 1, Qt::DashLine);
    painter.setPen(pen);
    // Hover is read at paint time, so the look is right only because the SwapCards constructor
    // ties interactionChanged to this widget's update.
    painter.setBrush(area_->interaction().hovered ? QColor::fromRgba(QvColors::raised) : Qt::transparent);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
  }

 private:
  QvTapArea* area_;
};

}  // namespace

SwapCards::SwapCards(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("swap-cards"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  scroll_ = new QvScrollArea(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded);
  outer->addWidget(scroll_);

  auto* inner = new QWidget;
  auto* column = new QVBoxLayout(inner);
  column->setContentsMargins(20, 20, 20, 20);
  column->setSpacing(kGap);
  auto* caption = new QvStyledText(
      QStringLiteral("Chọn một biến thể để chỉnh bảng đổi màu. Nét viền và điểm sáng giữ nguyên."),
      QvType::bodySmall().withColor(QColor::fromRgba(QvColors::textMuted)));
  caption->setObjectName(QStringLiteral("swap-caption"));
  column->addWidget(caption);
  grid_ = new QWidget;
  layout_ = new QGridLayout(grid_);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(kGap);
  column->addWidget(grid_);
  column->addStretch();
  scroll_->setWidget(inner);
  // The scroll area makes its widget fill its background; the cards stand on the page's own.
  inner->setAutoFillBackground(false);

  // Created without a parent: regrid adds it to the layout, and that makes grid_ its parent and
  // owner.
  addCard_ = new RatioBox(SwapCard::kHeightPerWidth);
  addCard_->setObjectName(QStringLiteral("swap-add"));
  addCard_->setSemanticLabel(kAddLabel);
  auto* body = new AddBody(addCard_);
  addCard_->setContent(body);
  connect(addCard_, &QvTapArea::interactionChanged, body, qOverload<>(&QWidget::update));
}

// Never returns 0, so regrid can divide by the result: 820 gives 3, 819 gives 2, 519 gives 1.
int SwapCards::columnsFor(int width) {
  if (width >= kThreeColumnsFrom) return 3;
  if (width >= kTwoColumnsFrom) return 2;
  return 1;
}

SwapCard* SwapCards::card(int v) const {
  for (SwapCard* card : cards_) {
    if (card->state().v == v) return card;
  }
  return nullptr;
}

void SwapCards::setState(SwapCardsState state) {
  state_ = std::move(state);
  const std::size_t wanted = state_.cards.size();
  const bool countChanged = wanted != cards_.size();
  while (cards_.size() > wanted) {
    delete cards_.back();
    cards_.pop_back();
  }
  while (cards_.size() < wanted) cards_.push_back(new SwapCard(grid_));
  for (std::size_t i = 0; i < wanted; ++i) cards_[i]->setState(state_.cards[i], state_.onSelect);
  addCard_->setOnTap(state_.onAdd);
  // columns_ is still 0 if nothing has been laid out, so the add card gets its place even when the
  // list holds no cards.
  if (countChanged || columns_ == 0) regrid();
}

void SwapCards::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (columnsFor(width()) != columns_) regrid();
}

// Deleting a layout item leaves its widget alive, so the cards keep their state while their places
// are dealt again.
void SwapCards::regrid() {
  columns_ = columnsFor(width());
  while (layout_->count() > 0) delete layout_->takeAt(0);
  std::vector<QWidget*> cells(cards_.begin(), cards_.end());
  cells.push_back(addCard_);
  // Fills row by row: with 3 columns, index 4 goes to row 1, column 1.
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) layout_->addWidget(cells[static_cast<std::size_t>(i)], i / columns_, i % columns_);
  // Covers all three possible columns because a stretch outlives the cells: going from 3 to 2 must
  // put the third back to 0, or it would keep a share of the width.
  for (int c = 0; c < 3; ++c) layout_->setColumnStretch(c, c < columns_ ? 1 : 0);
}

}  // namespace quorvel
