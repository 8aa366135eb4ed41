#pragma once
// Options in equal columns, 8 apart both ways: the wide column count from a breakpoint width on, the
// narrow count below it.

#include <QList>
#include <QWidget>

class QGridLayout;

namespace quorvel {

class OptionGrid : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kGap = 8;

  OptionGrid(int wideColumns, int narrowColumns, int breakpoint, QWidget* parent = nullptr);

  // Appends an option (the grid takes it as its child).
  void addOption(QWidget* option);
  int columns() const { return columns_; }
  // The column count for an available width.
  int columnsFor(int width) const { return width >= breakpoint_ ? wide_ : narrow_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void arrange(int columns);

  int wide_;
  int narrow_;
  int breakpoint_;
  int columns_ = 0;
  QGridLayout* grid_ = nullptr;
  QList<QWidget*> options_;
};

}  // namespace quorvel
