#pragma once
// The rounded card that groups controls in a tool screen's panel: the child inside its padding, a 1 px
// `border` line, corner radius 12, filled with the given colour (tool screens use `raised`, and `inset`
// for notes) or not at all.

#include <optional>

#include <QColor>
#include <QMargins>

#include "design/src/widgets/qv_card.h"

namespace quorvel {

class PanelCard : public QvCard {
  Q_OBJECT

 public:
  // Takes ownership of child.
  PanelCard(QWidget* child, const QMargins& padding, std::optional<QColor> color = std::nullopt,
            QWidget* parent = nullptr);
};

}  // namespace quorvel
