#pragma once
// The one value holder of the editor screen the window shows, or none; the desktop shell enables the
// editor menu items while it holds one. An editor screen puts itself here when it is shown with a
// controller and takes itself out when its page is hidden, its controller goes or it is destroyed; the
// screen shown last wins, and a shown screen takes the holder when it is left empty. Where the keyboard
// focus is does not matter: in one of the editor's text fields (which keep their own editing chords), in
// a prompt over the window, on the menu bar, or nowhere after the focused widget was rebuilt away.

#include <memory>

#include <QMetaObject>
#include <QObject>

#include "app/src/async/provider.h"

namespace quorvel {

class MenuEditor;

class MenuEditorHolder : public QObject {
  Q_OBJECT

 public:
  explicit MenuEditorHolder(QObject* parent = nullptr);
  ~MenuEditorHolder() override;

  // The shown editor, or null.
  MenuEditor* editor() const { return editor_; }
  bool hasEditor() const { return editor_ != nullptr; }

  // Holds editor (null: none). An editor that is also a QObject is let go when it is destroyed, so the
  // holder never hands out a dead editor even when the editor forgot to take itself out.
  void set(MenuEditor* editor);
  // Takes editor out when it is the one held; another editor stays.
  void release(MenuEditor* editor);

 signals:
  // The held editor changed; not emitted when the same editor is set again.
  void changed();

 private:
  MenuEditor* editor_ = nullptr;
  QMetaObject::Connection destroyedConnection_;
};

// The process-wide holder, in the provider container.
extern const Provider<std::shared_ptr<MenuEditorHolder>> menuEditorProvider;

}  // namespace quorvel
