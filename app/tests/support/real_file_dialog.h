#pragma once
// Qt's own file dialog driven directly (beside file_dialog_input.h, which types as the window system
// delivers keys): a path set in its name field, Return and Escape pressed there, and the message box Qt
// opens inside the dialog's own accept() answered.

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/tests/support/file_dialog_input.h"

namespace quorvel::test {

inline QLineEdit* nameField(QFileDialog* dialog) {
  return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// A key pressed in the dialog's file-name field; what the field ignores goes on to the dialog.
inline void pressKey(QFileDialog* dialog, Qt::Key key) {
  QWidget* target = nameField(dialog);
  if (!target) target = dialog;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(target, &release);
}

// Chooses the path as a user would: the whole path pasted into the file-name field, then Enter.
inline void choose(QFileDialog* dialog, const QString& path) {
  ASSERT_NE(nameField(dialog), nullptr);
  nameField(dialog)->setText(path);
  pressKey(dialog, Qt::Key_Return);
}

// Answers the next message box with the given button (or, when the box has none such, closes it). The
// box runs its own event loop inside the dialog's accept(), so a timer watches for it from within that
// loop; nothing is answered, and nothing fails, when no box comes.
class MessageBoxAnswer {
 public:
  explicit MessageBoxAnswer(QMessageBox::StandardButton answer) {
    QObject::connect(&watch_, &QTimer::timeout, &watch_, [this, answer] {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (!box || !box->isVisible()) continue;
        watch_.stop();
        asked_ = true;
        text_ = box->text();
        for (QAbstractButton* button : box->buttons()) buttons_ << button->text();
        buttons_.sort();
        if (QAbstractButton* chosen = box->button(answer)) {
          chosen->click();
        } else {
          box->reject();
        }
        return;
      }
    });
    watch_.start(5);
  }

  bool asked() const { return asked_; }
  // What the box said, and its buttons' texts in sorted order.
  QString text() const { return text_; }
  QStringList buttons() const { return buttons_; }

 private:
  QTimer watch_;
  bool asked_ = false;
  QString text_;
  QStringList buttons_;
};

}  // namespace quorvel::test
