#pragma once
// Cards in rows of equal-width columns, 16 apart both ways: the number of columns follows the grid's own
// width through the function it is given, so each card is (width − (columns − 1) × 16) / columns wide.

#include <functional>
#include <vector>

#include <QPointer>
#include <QWidget>

class QGridLayout;

namespace quorvel {

class CardGrid : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kGap = 16;
  using ColumnsFor = std::function<int(double width)>;

  explicit CardGrid(ColumnsFor columnsFor, QWidget* parent = nullptr);

  // Shows these cards in this order; the grid becomes their parent. Cards shown before and not given now
  // are hidden, not deleted: whoever made them decides when they go.
  void setCards(const std::vector<QWidget*>& cards);
  const std::vector<QPointer<QWidget>>& cards() const { return cards_; }
  int columns() const { return columns_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void place();

  ColumnsFor columnsFor_;
  QGridLayout* grid_ = nullptr;
  std::vector<QPointer<QWidget>> cards_;
  int columns_ = 0;
};

}  // namespace quorvel
