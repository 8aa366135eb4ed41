/*
 * Builds the palette-swap card and keeps its painted rows in step with the state it is given.
 * setState first grows or shrinks the row list to the state's length, then refreshes what is left
 * with its index, item, chosen flag and tap action, so row widgets are reused between updates. A
 * tap only calls the state's onRow with the row's index; the highlight moves when a later setState
 * brings the new lutRow.
 */
#include "app/src/screens/indexed_color/lut_row_card.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/screens/kit_panel/panel_card.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace {

constexpr int kStripHeight = 20;
constexpr int kRowHeight = 40;
constexpr int kNameWidth = 96;
constexpr int kNumberWidth = 52;
// 36 of 255, about 14 % opaque: a faint tint, because the name of a chosen row is drawn over it in
// the same accent colour.
constexpr int kChosenFillAlpha = 0x24;

}  // namespace

// One row of the table: painted from its item, its chosen state and its interaction.
class LutRowCard::Row : public QvTapArea {
 public:
  Row() {
    setMinSize({0, kRowHeight});
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* body = new Body(this);
    setContent(body);
    // The body reads the row's hover state while painting, so it has to repaint whenever that
    // state changes. qOverload picks the update() that takes no arguments.
    connect(this, &QvTapArea::interactionChanged, body, qOverload<>(&QWidget::update));
  }
  void setRow(int number, const LutRowItem& item, bool chosen) {
    number_ = number;
    item_ = item;
    chosen_ = chosen;
    setObjectName(QStringLiteral("lut-row-%1").arg(number));
    setSemanticLabel(item.name);
    setSelected(chosen);
    // The body keeps no copy of these fields and reads them through its row pointer at paint time,
    // so new values show only after a repaint.
    content()->update();
  }

 private:
  class Body : public QWidget {
   public:
    explicit Body(Row* row) : row_(row) { setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding); }

   protected:
    void paintEvent(QPaintEvent*) override {
      QPainter painter(this);
      painter.setRenderHint(QPainter::Antialiasing);
      QColor fill(Qt::transparent);
      // Chosen wins over hovered: a chosen row keeps its tint under the pointer, and a row that is
      // neither stays transparent.
      if (row_->chosen_) {
        fill = QColor::fromRgba(QvColors::accent);
        fill.setAlpha(kChosenFillAlpha);
      } else if (row_->interaction().hovered) {
        fill = QColor::fromRgba(QvColors::surface);
      }
      QvPainting::roundedBox(painter, rect(), 8, fill);
      const QRectF inner = QRectF(rect()).adjusted(10, 0, -10, 0);
      const QColor nameColor = QColor::fromRgba(row_->chosen_ ? QvColors::accent : QvColors::textStrong);
      QvText::draw(painter, QRectF(inner.left(), inner.top(), kNameWidth, inner.height()), row_->item_.name,
                   QvType::bodySmall(), nameColor, QvTextOptions::oneLine());
      QvText::draw(painter, QRectF(inner.right() - kNumberWidth, inner.top(), kNumberWidth, inner.height()),
                   QStringLiteral("hàng %1").arg(row_->number_), QvType::mono12(),
                   QColor::fromRgba(QvColors::textMuted), QvTextOptions::oneLine(Qt::AlignRight));
      // The strip takes what the name and number columns leave, with a gap of 8 beside each. In a
      // row 400 wide, inner spans 10 to 390, the strip starts at 114 and is 216 wide, ending at
      // 330, and the number starts at 338.
      const QRectF strip(inner.left() + kNameWidth + 8, (height() - kStripHeight) / 2.0,
                         inner.width() - kNameWidth - kNumberWidth - 16, kStripHeight);
      const std::vector<Color>& colors = row_->item_.colors;
      // Leaves before the division by the colour count when there are no colours, and draws no
      // strip in a row of 184 or narrower, where the fixed columns, gaps and margins use up the
      // width.
      if (colors.empty() || strip.width() <= 0) return;
      painter.setRenderHint(QPainter::Antialiasing, false);
      const double cell = strip.width() / static_cast<double>(colors.size());
      for (std::size_t i = 0; i < colors.size(); ++i) {
        const double left = strip.left() + cell * static_cast<double>(i);
        // Cell edges are often fractional: 32 colours over 216 give 6.75 each. The extra half
        // pixel closes seams between neighbours, and the next cell paints over the overlap.
        painter.fillRect(QRectF(left, strip.top(), cell + 0.5, strip.height()), QColor::fromRgba(colors[i]));
      }
    }

   private:
    Row* row_;
  };

  int number_ = 0;
  LutRowItem item_;
  bool chosen_ = false;
};

LutRowCard::LutRowCard(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("lut-row-card"));
  auto* inner = new QWidget;
  auto* column = new QVBoxLayout(inner);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  auto* header = new QHBoxLayout;
  header->addWidget(new QvStyledText(QStringLiteral("Bảng màu thay thế (palette swap)"),
                                     QvType::body().withColor(QColor::fromRgba(QvColors::textStrong))),
                    1);
  setMain_ = new QvButton(QStringLiteral("Đặt làm bảng chính"), QvButtonVariant::secondary, QvButtonSize::small);
  setMain_->setObjectName(QStringLiteral("lut-set-main"));
  header->addWidget(setMain_);
  column->addLayout(header);
  column->addWidget(new QvStyledText(
      QStringLiteral("Cùng một sprite, đổi cả không khí màn chơi chỉ bằng một hàng màu — không cần vẽ lại."),
      QvType::caption().withColor(QColor::fromRgba(QvColors::textMuted))));
  // Rows get a layout of their own, so those added later stay below the caption and keep their
  // tighter spacing.
  rowColumn_ = new QVBoxLayout;
  rowColumn_->setSpacing(2);
  column->addLayout(rowColumn_);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(new PanelCard(inner, QMargins(14, 14, 14, 14), QColor::fromRgba(QvColors::raised)));
}

void LutRowCard::setState(const CenterState& state) {
  while (rows_.size() < state.rows.size()) {
    rows_.push_back(new Row);
    rowColumn_->addWidget(rows_.back());
  }
  // Surplus rows go from the end, so the remaining indexes stay valid. Deleting a widget also
  // takes it out of its layout and its parent.
  while (rows_.size() > state.rows.size()) {
    delete rows_.back();
    rows_.pop_back();
  }
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const int number = static_cast<int>(i);
    rows_[i]->setRow(number, state.rows[i], number == state.lutRow);
    const auto onRow = state.onRow;
    // The closure holds its own copies of the callback and the index, so it does not depend on the
    // state object outliving this call. With an empty onRow the row gets no action instead of a
    // closure that would throw when tapped.
    rows_[i]->setOnTap(onRow ? std::function<void()>([onRow, number] { onRow(number); }) : nullptr);
  }
  setMain_->setOnPressed(state.lutRow != 0 ? state.onSetMain : nullptr);
}

// at() throws std::out_of_range for a bad index, a negative one included, since the cast turns it
// into a huge unsigned value.
QWidget* LutRowCard::row(int i) const { return rows_.at(static_cast<std::size_t>(i)); }

}  // namespace quorvel
