#include "app/src/editor/common/scope_join.h"

#include <QWidget>

#include "app/src/async/exception_boundary.h"
#include "app/src/editor/common/editor_builder.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/controller/editor_controller.h"

namespace quorvel {

EditorBuilder* followScope(QWidget* owner, std::function<void(EditorController&)> sync) {
  auto* builder =
      new EditorBuilder([sync = std::move(sync)](EditorBuilder&, EditorController& controller) { sync(controller); });
  builder->hide();
  builder->setParent(owner);  // joins here, when owner is under a scope
  return builder;
}

std::function<void()> scopeAction(QWidget* control, std::function<void(EditorScope&)> act) {
  return [control, act = std::move(act)] {
    EditorScope* scope = EditorScope::find(control);
    if (scope == nullptr) return;
    runGuarded(&scope->controller(), &EditorController::showNotice, [&] { act(*scope); });
  };
}

void joinScopeBelow(QWidget* root) {
  for (EditorBuilder* builder : root->findChildren<EditorBuilder*>()) builder->joinNearest();
}

}  // namespace quorvel
