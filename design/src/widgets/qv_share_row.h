#pragma once
// A row that gives a block a share of its width: the block at the left, percent of the row wide, the
// rest empty. For placeholder lines drawn at a fraction of their column.

#include <QWidget>

class QvShareRow : public QWidget {
  Q_OBJECT

 public:
  // Takes ownership of block; percent is held in 0..100.
  QvShareRow(QWidget* block, int percent, QWidget* parent = nullptr);
};
