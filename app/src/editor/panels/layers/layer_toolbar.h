#pragma once
// The seven buttons of the full layer panel, of equal width: add, duplicate, up, down, merge down,
// rename and delete, each one controller operation on the active node. Refusals appear in the layer
// note. Stateless: the buttons find the controller when tapped.

#include <QWidget>

namespace quorvel {

class LayerToolbar final : public QWidget {
  Q_OBJECT

 public:
  explicit LayerToolbar(QWidget* parent = nullptr);
};

}  // namespace quorvel
