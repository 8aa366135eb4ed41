/*
 * Builds a layer's context menu from a table, shows it without blocking and carries out the choice
 * afterwards. open settles the selection, since items reads it for counts and enabling, then turns
 * the table into actions. The triggered action is stored in a shared value; closing the menu
 * queues a call that reads it and passes it to finish. As the document may change in between,
 * finish first checks that the node is still there.
 */
#include "app/src/editor/panels/layers/layer_menu.h"

#include <memory>

#include <QMenu>
#include <QPointer>
#include <QTimer>

#include "app/src/async/exception_boundary.h"
#include "app/src/commands/shortcut_table.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/layers/layer_prompts.h"
#include "app/src/editor/panels/layers/layer_props.h"
#include "app/src/platform/target_platform.h"
#include "core/src/model/document.h"
#include "design/src/qv_colors.h"

namespace quorvel {

namespace {

using C = LayerMenuChoice;

// Adds the count only for a multiple selection: with n = 3, "Xoá" becomes "Xoá 3 lớp".
QString counted(const QString& word, int n, bool multi) {
  return multi ? word + QLatin1Char(' ') + QString::number(n) + QStringLiteral(" lớp") : word;
}

QString withKey(const QString& label, EditorCommand command) {
  return labelWithKey(label, command, keyNotationOf(currentTargetPlatform()));
}

// True when each leaf of the group is soloed. A group without leaves counts as not soloed, so its
// menu offers "Solo".
bool groupAllSolo(const LayerGroup& group) {
  const std::vector<LayerPtr> leaves = group.leafList();
  if (leaves.empty()) return false;
  for (const LayerPtr& leaf : leaves) {
    if (!leaf->solo) return false;
  }
  return true;
}

}  // namespace

std::vector<LayerMenuItem> LayerMenu::items(EditorController& controller, const LayerNodePtr& node) {
  const PixelDocument& document = controller.document();
  const int n = static_cast<int>(controller.selectedNodes().size());
  const bool multi = n > 1;
  const bool group = node->isGroup();
  // A group has no layer index; -1 stands in for it and is not used in the group's branch.
  const int leaf = group ? -1 : document.indexOfLayer(node);
  std::vector<LayerMenuItem> out;
  out.push_back({C::rename, QStringLiteral("Đổi tên…"), !multi});
  out.push_back({C::dup, counted(QStringLiteral("Nhân bản"), n, multi)});
  out.push_back({C::del, counted(QStringLiteral("Xoá"), n, multi)});
  if (group) {
    out.push_back({C::merge, QStringLiteral("Gộp nhóm thành 1 lớp"), !multi});
  } else {
    // Merging down needs a layer beneath, so the layer at index 0 gets the item disabled, as does
    // a multiple selection.
    out.push_back({C::merge, withKey(QStringLiteral("Gộp xuống"), EditorCommand::mergeDown), leaf >= 1 && !multi});
  }
  out.push_back({C::group, withKey(QStringLiteral("Nhóm lại"), EditorCommand::groupLayers)});
  if (group) out.push_back({C::ungroup, withKey(QStringLiteral("Bỏ nhóm"), EditorCommand::ungroupLayers)});
  // A node directly under the root has no group to leave, so the item is left out.
  if (document.parentOf(node) != document.root()) out.push_back({C::out, QStringLiteral("Đưa ra khỏi nhóm")});
  out.push_back({C::none, {}});
  out.push_back({C::label, QStringLiteral("Màu nhãn…")});
  out.push_back({C::blend, QStringLiteral("Chế độ hoà trộn…")});
  out.push_back({C::opacity, QStringLiteral("Độ mờ…")});
  // isGroup decides which type the node is cast to; the static casts here and below rely on it.
  const bool soloed = group ? groupAllSolo(static_cast<const LayerGroup&>(*node)) : static_cast<const Layer&>(*node).solo;
  out.push_back({C::solo, soloed ? QStringLiteral("Bỏ solo") : QStringLiteral("Solo")});
  out.push_back({C::lock, node->locked ? QStringLiteral("Mở khoá") : QStringLiteral("Khoá")});
  out.push_back({C::hide, node->visible ? QStringLiteral("Ẩn") : QStringLiteral("Hiện")});
  if (!group) {
    const auto layer = std::static_pointer_cast<Layer>(node);
    out.push_back({C::none, {}});
    out.push_back({C::pivot, QStringLiteral("Đặt điểm khớp (K)")});
    if (layer->pivot) out.push_back({C::pivotClear, QStringLiteral("Xoá điểm khớp")});
    // Stays visible but disabled while no pixels are selected.
    out.push_back({C::extract, QStringLiteral("Cắt bộ phận ra lớp"), hasSelectedPixels(controller)});
    const bool inOnion = controller.onionLayers().contains(layer);
    out.push_back({C::onion, inOnion ? QStringLiteral("Bỏ khỏi onion skin") : QStringLiteral("Onion skin theo lớp này")});
  }
  return out;
}

QMenu* LayerMenu::open(EditorController& controller, const LayerNodePtr& node, QPoint globalPos, QWidget* context) {
  // A node that is already picked keeps the whole selection, so the menu acts on all picked nodes;
  // any other node replaces it. This must come before items, which counts the selection.
  if (!controller.isPicked(node)) controller.selectNode(node);
  auto* menu = new QMenu(context->window());
  menu->setObjectName(QStringLiteral("layer-menu-popup"));
  // The theme styles every menu as it is polished; this one sits on the raised surface instead.
  menu->ensurePolished();
  menu->setStyleSheet(menu->styleSheet() + QStringLiteral(" QMenu { background-color: %1; } QMenu::item { min-height: 40px; }")
                                               .arg(QColor(QvColors::raised).name(QColor::HexRgb)));
  for (const LayerMenuItem& item : items(controller, node)) {
    if (item.choice == C::none) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(item.text);
    action->setData(static_cast<int>(item.choice));
    action->setEnabled(item.enabled);
  }
  // QMenu hides itself before it announces the chosen action, so the choice is read one turn of the
  // event loop after the menu has started to close.
  auto choice = std::make_shared<C>(C::none);
  QObject::connect(menu, &QMenu::triggered, menu,
                   [choice](QAction* action) { *choice = static_cast<C>(action->data().toInt()); });
  // Weak pointers, because the controller or the context widget may be destroyed while the menu is
  // open.
  QPointer<EditorController> target(&controller);
  QPointer<QWidget> place(context);
  QObject::connect(menu, &QMenu::aboutToHide, menu, [menu, target, place, node, choice] {
    // The menu is still emitting its signal here, so it is deleted later from the event loop and
    // not at once.
    menu->deleteLater();
    if (!target) return;
    // With the controller as the timer's context, Qt drops the call if the controller is destroyed
    // first. If the menu is dismissed without a choice, the call still runs but finds none and
    // returns.
    QTimer::singleShot(0, target.data(),
                       guarded(target.data(), &EditorController::showNotice, [target, place, node, choice] {
                         // A choice made after the row has left the screen is dropped.
                         if (!place || target->isDisposed() || *choice == C::none) return;
                         finish(*target, node, *choice, place);
                       }));
  });
  // popup returns at once, so the caller gets the menu while it is still open.
  menu->popup(globalPos);
  return menu;
}

void LayerMenu::finish(EditorController& controller, const LayerNodePtr& node, LayerMenuChoice choice,
                       QWidget* context) {
  if (!controller.document().containsNode(node)) return;
  switch (choice) {
    case C::none: return;
    case C::rename: askRenameNode(context, controller, node); return;
    case C::dup: controller.duplicateSelected(); return;
    case C::del: controller.removeSelected(); return;
    // Groups and single layers share this call; only the item's label and enabling rule differ
    // between them.
    case C::merge: controller.mergeDown(); return;
    case C::group: controller.groupSelected(); return;
    case C::ungroup: controller.ungroupSelected(); return;
    case C::out: {
      const PixelDocument& document = controller.document();
      const LayerGroupPtr parent = document.parentOf(node);
      const LayerGroupPtr grand = parent ? document.parentOf(parent) : nullptr;
      // Without a grandparent the parent is the root or absent, and there is nowhere further out
      // to go.
      if (!grand) return;
      int at = 0;
      while (at < static_cast<int>(grand->children.size()) && grand->children[static_cast<std::size_t>(at)] != parent) ++at;
      // Places the nodes just after their old group: if the grandparent holds a, parent, b, then
      // at is 1 and the nodes go in at 2. The whole selection moves, although the place comes from
      // the clicked node alone.
      controller.moveNodes(controller.selectedNodes(), grand, at + 1);
      return;
    }
    // These three items open the same properties dialog.
    case C::label:
    case C::blend:
    case C::opacity: showLayerProps(context, controller, node); return;
    case C::solo: controller.toggleSolo(node); return;
    case C::lock: controller.toggleNodeLocked(node); return;
    case C::hide: controller.toggleNodeVisible(node); return;
    case C::pivot: controller.setTool(EditorTool::pivot); return;
    case C::pivotClear: controller.clearPivot(); return;
    case C::extract: askExtractPart(context, controller); return;
    // The cast relies on items offering this choice for layers only, not for groups.
    case C::onion: controller.toggleOnionLayer(std::static_pointer_cast<Layer>(node)); return;
  }
}

}  // namespace quorvel
