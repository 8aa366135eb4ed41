#pragma once
// A placeholder of a project card while the list loads: the card's thumbnail area with a 160 × 160
// shimmering block, and two shimmering lines (55 % and 80 % of the width) under it.

#include "design/src/widgets/qv_card.h"

namespace quorvel {

class SkeletonCard : public QvCard {
  Q_OBJECT

 public:
  explicit SkeletonCard(QWidget* parent = nullptr);
};

}  // namespace quorvel
