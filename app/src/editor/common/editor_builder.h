#pragma once
// A view that follows the controller of the nearest editor scope: its build function runs when the
// builder joins a scope, every time that controller notifies, and when the scope's members change (a
// new controller among them). The function updates the builder's content in place. Panels do not build
// one themselves: they call followScope (scope_join.h), which places one for them.

#include <functional>

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace quorvel {

class EditorController;
class EditorScope;

class EditorBuilder final : public QWidget {
  Q_OBJECT

 public:
  using Build = std::function<void(EditorBuilder& self, EditorController& controller)>;

  // With a parent, the builder joins the nearest scope above it at once (std::logic_error where there
  // is none); without, it joins when it is given a parent under a scope.
  explicit EditorBuilder(Build build, QWidget* parent = nullptr);

  // Joins the nearest scope above the builder when there is one and it is not the current one; for
  // owners that are given a parent after building the builder.
  void joinNearest();
  int builds() const { return builds_; }

 protected:
  bool event(QEvent* event) override;

 private:
  void join(EditorScope& scope);
  void follow();
  void rebuild();

  Build build_;
  QPointer<EditorScope> scope_;
  QMetaObject::Connection controllerConnection_;
  int builds_ = 0;
};

}  // namespace quorvel
