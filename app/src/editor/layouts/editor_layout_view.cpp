#include "app/src/editor/layouts/editor_layout_view.h"

#include "app/src/editor/layouts/android_tab_layout.h"
#include "app/src/editor/layouts/desktop_layout.h"
#include "app/src/editor/layouts/fold_cover_layout.h"
#include "app/src/editor/layouts/fold_open_layout.h"
#include "app/src/editor/layouts/fold_tabletop_layout.h"
#include "app/src/editor/layouts/main_layout.h"
#include "app/src/editor/layouts/mini_layout.h"
#include "app/src/editor/layouts/phone_landscape_layout.h"
#include "app/src/editor/layouts/phone_layout.h"
#include "app/src/editor/layouts/portrait_layout.h"

namespace quorvel {

EditorLayoutView::EditorLayoutView(QWidget* stack, EditorActions actions, Resolve resolve, QWidget* parent)
    : QWidget(parent), stack_(stack), actions_(std::move(actions)), resolve_(std::move(resolve)) {
  setObjectName(QStringLiteral("editor-layout-view"));
  // The layout is built when the view is first shown: until it is placed, its size (and so the layout
  // the size resolves to) is a guess, and a layout built for the guess would be thrown away at once.
  if (stack_) stack_->setParent(this);
}

QWidget* EditorLayoutView::build(EditorLayout layout, QWidget* stack, const EditorActions& actions, QWidget* parent) {
  switch (layout) {
    case EditorLayout::portrait:
      return new PortraitLayout(stack, actions, parent);
    case EditorLayout::mini:
      return new MiniLayout(stack, actions, parent);
    case EditorLayout::phone:
      return new PhoneLayout(stack, actions, parent);
    case EditorLayout::phoneLandscape:
      return new PhoneLandscapeLayout(stack, actions, parent);
    case EditorLayout::fold:
      return new FoldOpenLayout(stack, actions, parent);
    case EditorLayout::foldTabletop:
      return new FoldTabletopLayout(stack, actions, parent);
    case EditorLayout::foldCover:
      // The cover shows no canvas: the stack stays, hidden, with the layout view.
      if (stack) stack->hide();
      return new FoldCoverLayout(actions, parent);
    case EditorLayout::androidTab:
      return new AndroidTabLayout(stack, actions, parent);
    case EditorLayout::main:
      return new MainLayout(stack, actions, parent);
    case EditorLayout::desktop:
      return new DesktopLayout(stack, actions, parent);
  }
  return new MainLayout(stack, actions, parent);
}

void EditorLayoutView::refresh() {
  if (!current_ && !isVisible()) return;
  const EditorLayout next = resolve_();
  if (next == layout_ && current_) return;
  layout_ = next;
  rebuild();
  emit layoutChanged(layout_);
}

void EditorLayoutView::setActions(EditorActions actions) {
  actions_ = std::move(actions);
  if (current_) rebuild();
}

QWidget* EditorLayoutView::releaseStack() {
  QWidget* stack = stack_;
  if (stack) stack->setParent(nullptr);
  stack_ = nullptr;
  return stack;
}

void EditorLayoutView::rebuild() {
  QPointer<QWidget> old = current_;
  // The stack leaves the old view first, so deleting that view never takes the canvas with it.
  if (stack_) stack_->setParent(this);
  current_ = build(layout_, stack_, actions_, this);
  ++builds_;
  current_->setGeometry(rect());
  current_->show();
  delete old.data();
}

void EditorLayoutView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!current_) refresh();
}

void EditorLayoutView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (current_) current_->setGeometry(rect());
  refresh();
}

}  // namespace quorvel
