/*
 * Hangs a hidden builder under a panel to pass the controller to its callback, and rejoins such
 * builders after a later change of parent.
 */
#include "app/src/editor/panels/scope_join.h"

#include <QWidget>

#include "app/src/editor/common/editor_builder.h"

namespace quorvel {

EditorBuilder* followScope(QWidget* owner, std::function<void(EditorController&)> sync) {
  auto* builder =
      new EditorBuilder([sync = std::move(sync)](EditorBuilder&, EditorController& controller) { sync(controller); });
  builder->hide();
  builder->setParent(owner);  // joins here, when owner is under a scope
  return builder;
}

void joinScopeBelow(QWidget* root) {
  // The search is recursive, so builders of nested panels join too.
  for (EditorBuilder* builder : root->findChildren<EditorBuilder*>()) builder->joinNearest();
}

}  // namespace quorvel
