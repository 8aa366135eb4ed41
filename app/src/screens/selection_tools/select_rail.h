#pragma once
// The selection screen's tool rail: one tile per tool (its key letter large, its label under it), the
// active one highlighted, 76 px wide. The tiles widen for the longest label, so that every label keeps
// clear of the focus ring.

#include <vector>

#include <QWidget>

#include "app/src/screens/selection_tools/select_state.h"

class QvTapArea;

namespace quorvel {

class SelectRail : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 76;

  explicit SelectRail(QWidget* parent = nullptr);

  void setState(SelectRailState state);
  QvTapArea* tile(SelectTool tool) const { return tiles_[static_cast<std::size_t>(tool)]; }

 private:
  class Tile;

  SelectRailState state_;
  std::vector<QvTapArea*> tiles_;
};

}  // namespace quorvel
