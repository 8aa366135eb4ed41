#include "app/src/editor/common/scope_join.h"

#include <QEvent>
#include <QWidget>

#include "app/src/async/exception_boundary.h"
#include "app/src/editor/common/editor_builder.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/controller/editor_controller.h"

namespace quorvel {

namespace {

// Watches a panel for the moments it may have come under another scope. A panel given a parent hands
// that on to every builder below it, its pieces' included (they see no event of their own); a panel
// shown joins at the latest then (a bar built apart and placed under a scope).
class ScopePlacement final : public QObject {
 public:
  ScopePlacement(QWidget* owner, EditorBuilder* builder) : QObject(builder), owner_(owner), builder_(builder) {
    owner->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == owner_) {
      if (event->type() == QEvent::ParentChange) joinScopeBelow(owner_);
      if (event->type() == QEvent::Show) builder_->joinNearest();
    }
    return false;
  }

 private:
  QWidget* owner_;
  EditorBuilder* builder_;
};

}  // namespace

EditorBuilder* followScope(QWidget* owner, std::function<void(EditorController&)> sync) {
  auto* builder =
      new EditorBuilder([sync = std::move(sync)](EditorBuilder&, EditorController& controller) { sync(controller); });
  builder->hide();
  builder->setParent(owner);  // joins here, when owner is under a scope
  new ScopePlacement(owner, builder);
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
