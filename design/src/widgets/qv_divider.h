#pragma once
// A 1-pixel line in the divider colour between two regions: as wide as its place and 1 high when
// horizontal, as high as its place and 1 wide when vertical.

#include <Qt>
#include <QWidget>

namespace quorvel {

class QvDivider : public QWidget {
 public:
  explicit QvDivider(Qt::Orientation orientation, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorvel
