#include "app/src/editor/commands/editor_shortcuts.h"

#include <exception>

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "app/src/commands/shortcut_table.h"
#include "design/src/widgets/call_copy.h"

namespace quorvel {

EditorShortcuts::EditorShortcuts(QWidget* page, OnCommand onCommand, QWidget* parent)
    : QWidget(parent), page_(page), onCommand_(std::move(onCommand)), bindings_(editorKeyBindings()) {
  setObjectName(QStringLiteral("editor-shortcuts"));
  // Clicks on parts of the page that take no focus themselves bring the focus here.
  setFocusPolicy(Qt::StrongFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (page_) layout->addWidget(page_);
  // Focus traversal happens inside the focused widget's own event handling, before a key can travel up
  // to this one, so Tab is taken from the application's event stream instead.
  qApp->installEventFilter(this);
}

EditorShortcuts::~EditorShortcuts() { qApp->removeEventFilter(this); }

bool EditorShortcuts::dispatch(const QKeyEvent& event) {
  const auto command = bindings_.find(KeyChord::of(event));
  if (!command) return false;
  try {
    callCopy(onCommand_, *command);
  } catch (const std::exception& error) {
    qWarning("Editor command %s failed: %s", qPrintable(EditorCommands::text(*command)), error.what());
  } catch (...) {
    qWarning("Editor command %s failed", qPrintable(EditorCommands::text(*command)));
  }
  return true;
}

void EditorShortcuts::keyPressEvent(QKeyEvent* event) {
  if (dispatch(*event)) {
    event->accept();
  } else {
    event->ignore();
  }
}

bool EditorShortcuts::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) return false;
  auto* target = qobject_cast<QWidget*>(watched);
  if (!target || (target != this && !isAncestorOf(target))) return false;
  return dispatch(*key);
}

void EditorShortcuts::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The bindings work without a click: the page takes the focus when it is first shown, unless
  // something inside it already holds it.
  if (!focusTaken_) {
    focusTaken_ = true;
    QWidget* focused = window()->focusWidget();
    if (!focused || (focused != this && !isAncestorOf(focused))) setFocus(Qt::OtherFocusReason);
  }
}

}  // namespace quorvel
