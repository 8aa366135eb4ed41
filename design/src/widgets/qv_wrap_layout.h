#pragma once
// Lays its items out in rows from the start, wrapping to a new row when the next item does not fit;
// items keep their size hints. Rows of chips and buttons in screens and panels use it.

#include <QLayout>
#include <QList>

class QvWrapLayout : public QLayout {
 public:
  QvWrapLayout(int horizontalGap, int verticalGap, QWidget* parent = nullptr);
  ~QvWrapLayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int index) const override { return items_.value(index); }
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return place(QRect(0, 0, width, 0), false); }
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;

 private:
  // Places the items in rect (when apply) and returns the height they need.
  int place(const QRect& rect, bool apply) const;

  QList<QLayoutItem*> items_;
  int horizontalGap_;
  int verticalGap_;
};
