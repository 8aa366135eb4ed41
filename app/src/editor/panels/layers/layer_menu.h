#pragma once
// The context menu of a layer row (and of the panel headers' "Tuỳ chọn lớp" buttons): what can be done
// to the picked nodes, as a table of items with their enabling rules, and the popup that shows it. The
// popup is awaited without a nested event loop; once it has closed, the chosen item acts on the
// controller as it is then.

#include <vector>

#include <QPoint>
#include <QString>

#include "core/src/model/layers.h"

class QMenu;
class QWidget;

namespace quorvel {

class EditorController;

enum class LayerMenuChoice {
  none, rename, dup, del, merge, group, ungroup, out,
  label, blend, opacity, solo, lock, hide, pivot, pivotClear, extract, onion,
};

struct LayerMenuItem {
  LayerMenuChoice choice = LayerMenuChoice::none;  // none: a divider
  QString text;
  bool enabled = true;
};

class LayerMenu {
 public:
  LayerMenu() = delete;

  // The items for node as the controller stands (node already picked): dividers included, items that
  // are not shown left out.
  static std::vector<LayerMenuItem> items(EditorController& controller, const LayerNodePtr& node);

  // Picks node first when it is not picked (as a plain tap), then opens the menu at globalPos. The
  // menu is a child of window and deletes itself once closed; context is where prompts and dialogs
  // open, and a choice made after context has gone is dropped.
  static QMenu* open(EditorController& controller, const LayerNodePtr& node, QPoint globalPos, QWidget* context);

  // What choosing an item does, for a node still in the document.
  static void finish(EditorController& controller, const LayerNodePtr& node, LayerMenuChoice choice,
                     QWidget* context);
};

}  // namespace quorvel
