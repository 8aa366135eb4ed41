#pragma once
// The grid of the all-tools sheet: as many equal columns as fit cells of at least cellWidth with 6 px
// gaps (at least one), or a fixed number of columns; every child takes a column's width and children
// flow left to right in rows 6 px apart. A row is as high as its tallest child.

#include <optional>

#include <QLayout>
#include <QList>

namespace quorvel {

class SheetGrid final : public QLayout {
 public:
  static constexpr int kGap = 6;

  // Columns for a minimum cell width.
  explicit SheetGrid(double cellWidth, QWidget* parent = nullptr);
  // A fixed number of columns.
  static SheetGrid* withColumns(int columns, QWidget* parent = nullptr);
  ~SheetGrid() override;

  // max(1, floor((width + gap) / (cellWidth + gap))), or the fixed number.
  int columnsFor(double width) const;
  // (width − (columns − 1) × gap) / columns.
  double cellWidthFor(double width) const;

  void addItem(QLayoutItem* item) override;
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int index) const override { return items_.value(index); }
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return place(QRect(0, 0, width, 0), false); }
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;

 private:
  int place(const QRect& rect, bool apply) const;

  double cellWidth_ = 0;
  std::optional<int> columns_;
  QList<QLayoutItem*> items_;
};

}  // namespace quorvel
