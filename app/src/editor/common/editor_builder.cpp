/*
 * Maintains two connections: one to the joined scope for member changes, one to that scope's
 * current controller. join swaps the first and follow the second, and both paths end in rebuild,
 * so a switch refreshes the content at once.
 */
#include "app/src/editor/common/editor_builder.h"

#include <QEvent>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/controller/editor_controller.h"

namespace quorvel {

EditorBuilder::EditorBuilder(Build build, QWidget* parent) : QWidget(parent), build_(std::move(build)) {
  if (parent != nullptr) join(EditorScope::of(parent));
}

bool EditorBuilder::event(QEvent* event) {
  // Qt sends ParentChange only to the widget that was itself reparented; when an ancestor moves,
  // joinNearest has to be called from outside.
  if (event->type() == QEvent::ParentChange) joinNearest();
  return QWidget::event(event);
}

void EditorBuilder::joinNearest() {
  EditorScope* scope = EditorScope::find(parentWidget());
  if (scope != nullptr && scope != scope_) join(*scope);
}

void EditorBuilder::join(EditorScope& scope) {
  if (scope_) disconnect(scope_, nullptr, this, nullptr);
  scope_ = &scope;
  connect(&scope, &EditorScope::membersChanged, this, [this] { follow(); });
  follow();
}

void EditorBuilder::follow() {
  // Otherwise a replaced controller that is still alive would keep triggering rebuilds. On the
  // first call the connection is empty and this does nothing.
  disconnect(controllerConnection_);
  controllerConnection_ = connect(&scope_->controller(), &EditorController::changed, this, [this] { rebuild(); });
  rebuild();
}

void EditorBuilder::rebuild() {
  if (!scope_) return;
  builds_ += 1;
  build_(*this, scope_->controller());
}

}  // namespace quorvel
