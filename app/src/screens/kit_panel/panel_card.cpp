/*
 * Hands the child to QvCard with a fixed corner radius; without a colour the fill is transparent.
 */
#include "app/src/screens/kit_panel/panel_card.h"

namespace quorvel {

PanelCard::PanelCard(QWidget* child, const QMargins& padding, std::optional<QColor> color, QWidget* parent)
    : QvCard(child, parent) {
  setPadding(padding);
  setRadius(12);
  setColor(color.value_or(QColor(Qt::transparent)));
}

}  // namespace quorvel
