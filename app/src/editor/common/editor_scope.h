#pragma once
// How the editor screen hands its live objects to everything below it: the controller, the canvas
// view, the image cache and two callbacks, run for editor commands and go for leaving the editor for a
// route (the editor screen saves first). Layouts, panels and sheets find the nearest scope above them
// with EditorScope::of. Sheets that live outside the editor's widget tree wrap their content in a scope
// of their own with the same members.
//
// Replacing the members tells the dependents (membersChanged) only when the controller, the view or the
// image cache is another object, or run or go is another callback (the same method of the same object
// counts as the same). UI thread only.

#include <QPointer>
#include <QString>
#include <QWidget>

#include "app/src/commands/editor_command.h"
#include "app/src/editor/common/scope_action.h"

namespace quorvel {

class CanvasView;
class EditorController;
class EditorImages;

struct EditorScopeMembers {
  EditorController* controller = nullptr;
  CanvasView* view = nullptr;
  EditorImages* images = nullptr;
  ScopeAction<EditorCommand> run;
  ScopeAction<const QString&> go;

  friend bool operator==(const EditorScopeMembers&, const EditorScopeMembers&) = default;
};

class EditorScope final : public QWidget {
  Q_OBJECT

 public:
  // Takes ownership of child (may be null) and lays it over the whole scope. The objects named by
  // members must outlive the scope or be replaced before they go.
  explicit EditorScope(EditorScopeMembers members, QWidget* child = nullptr, QWidget* parent = nullptr);

  // The nearest scope above context (context itself included). Asking where there is none is a
  // programming error: std::logic_error at once.
  static EditorScope& of(const QWidget* context);
  // The same, or null where there is none.
  static EditorScope* find(const QWidget* context);

  EditorController& controller() const { return *members_.controller; }
  CanvasView& view() const { return *members_.view; }
  EditorImages& images() const { return *members_.images; }
  void run(EditorCommand command) const { members_.run(command); }
  void go(const QString& path) const { members_.go(path); }
  const EditorScopeMembers& members() const { return members_; }

  // Takes the new members; emits membersChanged when they differ from the old ones.
  void replace(EditorScopeMembers members);

 signals:
  void membersChanged();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  EditorScopeMembers members_;
  QPointer<QWidget> child_;
};

}  // namespace quorvel
