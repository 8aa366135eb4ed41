#pragma once
// Options in equal columns, 8 apart both ways: the wide column count from a breakpoint width on, the
// narrow count below it. The grid places its options itself and fixes its own height to the rows its
// width needs, so the layout around it makes room when it wraps to more rows.

#include <QList>
#include <QWidget>

namespace quorvel {

class OptionGrid : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kGap = 8;

  OptionGrid(int wideColumns, int narrowColumns, int breakpoint, QWidget* parent = nullptr);

  // Appends an option (the grid takes it as its child); its height is its size hint's.
  void addOption(QWidget* option);
  // The column count for an available width.
  int columnsFor(int width) const { return width >= breakpoint_ ? wide_ : narrow_; }

  QSize sizeHint() const override { return {breakpoint_, height()}; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The top of each row and the total height for a column count.
  int rowsHeight(int columns, QList<int>* rowTops = nullptr) const;

  int wide_;
  int narrow_;
  int breakpoint_;
  QList<QWidget*> options_;
};

}  // namespace quorvel
