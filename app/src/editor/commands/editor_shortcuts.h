#pragma once
// The editor page's key bindings: wraps the page, takes the keyboard focus when first shown, and turns
// every key press that matches a chord of the shortcut table into a command. A bound chord pressed while
// the focus is on the page, or on a control inside it that does not handle the key itself, reaches the
// command callback and goes no further up; a key that matches no chord passes on.

#include <functional>

#include <QWidget>

#include "app/src/commands/editor_command.h"
#include "app/src/commands/key_bindings.h"

namespace quorvel {

class EditorShortcuts : public QWidget {
  Q_OBJECT

 public:
  using OnCommand = std::function<void(EditorCommand)>;

  // page becomes the only child, filling this widget. onCommand must not throw: an exception that
  // escapes it is stopped here (and logged) so that it never reaches the event loop.
  EditorShortcuts(QWidget* page, OnCommand onCommand, QWidget* parent = nullptr);
  ~EditorShortcuts() override;

  QWidget* page() const { return page_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Sees Tab before the focused widget turns it into focus traversal.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Runs the command bound to the event's chord; false when none is.
  bool dispatch(const QKeyEvent& event);

  QWidget* page_;
  OnCommand onCommand_;
  KeyBindings bindings_;
  bool focusTaken_ = false;
};

}  // namespace quorvel
