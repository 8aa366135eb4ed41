#pragma once
// The one value holder of the editor screen that has the keyboard focus, or none. An editor screen puts
// itself here when it gains the focus (and no text field inside it has it) and takes itself out when it
// loses the focus or goes away; the desktop shell enables the editor menu items while it holds one.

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

  // The focused editor, or null.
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
