#pragma once
// How the gallery family lays out a page of two parts: without a hinge one column (the first part, a gap,
// the second part) inside the outer margin, scrolling when taller than the body if the page scrolls; with
// a hinge the two parts in the panes of a QvHingeSplit beside it, each in its own column.

#include <optional>

#include <QPointer>
#include <QRectF>
#include <QScrollArea>
#include <QWidget>

#include "design/src/widgets/qv_hinge_split.h"

class QVBoxLayout;

namespace quorvel {

class PagePanes : public QWidget {
  Q_OBJECT

 public:
  // Takes ownership of both parts. gap: the space between them in the single column. centred: the parts
  // sit in the middle of a column taller than they are, else at its top.
  PagePanes(QWidget* first, QWidget* second, int gap, bool scrolls, bool centred = false, QWidget* parent = nullptr);

  // Lays the parts out for the hinge (in this widget's coordinates) with the outer margin on every side.
  void arrange(std::optional<QRectF> hinge, int margin);
  bool isSplit() const { return split_ != nullptr; }
  // The scroll area of the single column, or null while split or when the page does not scroll.
  QScrollArea* scrollArea() const { return single_; }

 private:

  QPointer<QWidget> first_;
  QPointer<QWidget> second_;
  int gap_;
  bool scrolls_;
  bool centred_;
  QVBoxLayout* layout_ = nullptr;
  QPointer<QWidget> shown_;  // what the layout holds now
  QPointer<QScrollArea> single_;
  QPointer<QvHingeSplit> split_;
  bool arranged_ = false;
  std::optional<QRectF> hinge_;
  int margin_ = -1;
};

}  // namespace quorvel
