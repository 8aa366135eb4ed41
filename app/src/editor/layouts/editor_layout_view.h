#pragma once
// Holds the layout view of the editor's current layout, with the canvas stack placed in it. The first
// layout view is built when the view is first shown, at its real size; from then on the layout is
// resolved again whenever the view is resized or asked to refresh; the layout view is replaced only
// when the resolved value changes, and the same canvas stack moves into the new one, so the canvas keeps
// its zoom, its pointer state and its images.

#include <functional>

#include <QPointer>
#include <QWidget>

#include "app/src/editor/common/editor_actions.h"
#include "app/src/editor/layouts/editor_layout.h"

namespace quorvel {

class EditorLayoutView final : public QWidget {
  Q_OBJECT

 public:
  using Resolve = std::function<EditorLayout()>;

  // Must be built under an editor scope. resolve is asked for the layout on the first show and then on
  // every resize and refresh.
  EditorLayoutView(QWidget* stack, EditorActions actions, Resolve resolve, QWidget* parent);

  EditorLayout layout() const { return layout_; }
  QWidget* layoutWidget() const { return current_; }
  QWidget* stack() const { return stack_; }
  // How many layout views have been built; a resize within one layout builds none.
  int builds() const { return builds_; }

  // Resolves again and replaces the layout view when the value changed.
  void refresh();
  // New actions: the layout view is built again with them.
  void setActions(EditorActions actions);
  // Takes the stack out before the view goes (a hidden interface shows it alone).
  QWidget* releaseStack();

  // The layout view that shows a layout; every layout but the fold cover places the stack.
  static QWidget* build(EditorLayout layout, QWidget* stack, const EditorActions& actions, QWidget* parent);

 signals:
  void layoutChanged(EditorLayout layout);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void rebuild();

  QPointer<QWidget> stack_;
  EditorActions actions_;
  Resolve resolve_;
  EditorLayout layout_ = EditorLayout::main;
  QPointer<QWidget> current_;
  int builds_ = 0;
};

}  // namespace quorvel
