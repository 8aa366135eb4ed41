#pragma once
// The real file dialogs as a user answers them: found among the top-level windows by their key, closed
// with Escape, or given a path typed into the file-name field and confirmed with Return. Keys go through
// the dialog's window, as the window system delivers them.

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>

#include "app/src/platform/file_dialogs.h"
#include "app/tests/support/key_input.h"

namespace quorvel::test {

// The file dialog on screen, or null.
inline QFileDialog* shownFileDialog() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QFileDialog*>(window);
    if (dialog && dialog->objectName() == QLatin1String(FileDialogs::kDialogKey) && dialog->isVisible()) return dialog;
  }
  return nullptr;
}

// Closes the popups over the dialog (the file-name completion list) with Escape, as a user does before
// confirming what was typed.
inline void closePopups(QFileDialog* dialog) {
  for (int i = 0; i < 4 && QApplication::activePopupWidget(); ++i) sendKey(dialog, Qt::Key_Escape);
}

inline void escapeDialog(QFileDialog* dialog) {
  closePopups(dialog);
  sendKey(dialog, Qt::Key_Escape);
}

// Replaces the file-name field's text with path, typed key by key (any character, as a keyboard layout
// of the user's language gives it), and presses Return. False when the dialog has no file-name field.
inline bool typePathAndReturn(QFileDialog* dialog, const QString& path) {
  auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (!field) return false;
  field->setFocus(Qt::OtherFocusReason);
  sendKey(dialog, Qt::Key_A, Qt::ControlModifier);
  for (const QChar c : path) sendKey(dialog, Qt::Key(c.toUpper().unicode()), Qt::NoModifier, QString(c));
  drainEvents();
  closePopups(dialog);
  sendKey(dialog, Qt::Key_Return);
  return true;
}

}  // namespace quorvel::test
