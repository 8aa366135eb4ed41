/*
 * Holds the shared members and lets descendants reach them by walking up their parents. The child
 * has no layout: the constructor and each resize fit it to the scope by hand.
 */
#include "app/src/editor/common/editor_scope.h"

#include <stdexcept>

namespace quorvel {

EditorScope::EditorScope(EditorScopeMembers members, QWidget* child, QWidget* parent)
    : QWidget(parent), members_(std::move(members)), child_(child) {
  if (child_) {
    child_->setParent(this);
    child_->setGeometry(rect());
  }
}

EditorScope* EditorScope::find(const QWidget* context) {
  // parentWidget crosses window borders, so a dialog parented below a scope finds it too.
  for (const QWidget* w = context; w != nullptr; w = w->parentWidget()) {
    if (auto* scope = qobject_cast<EditorScope*>(const_cast<QWidget*>(w))) return scope;
  }
  return nullptr;
}

EditorScope& EditorScope::of(const QWidget* context) {
  EditorScope* scope = find(context);
  if (scope == nullptr) throw std::logic_error("EditorScope.of called outside an editor scope");
  return *scope;
}

void EditorScope::replace(EditorScopeMembers members) {
  // Compared before the move overwrites members_; the signal follows the store, so listeners read
  // the new members.
  const bool differs = !(members == members_);
  members_ = std::move(members);
  if (differs) emit membersChanged();
}

void EditorScope::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (child_) child_->setGeometry(rect());
}

}  // namespace quorvel
