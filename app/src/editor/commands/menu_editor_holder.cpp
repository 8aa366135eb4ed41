/*
 * Tracks which editor is shown through a plain, non-owning pointer, paired with a connection to
 * that editor's destroyed() signal. The two change together, and changed() goes out last, so
 * listeners already see the new state.
 */
#include "app/src/editor/commands/menu_editor_holder.h"

#include "app/src/editor/commands/menu_editor.h"

namespace quorvel {

const Provider<std::shared_ptr<MenuEditorHolder>> menuEditorProvider(
    "menuEditorProvider", [](Ref&) { return std::make_shared<MenuEditorHolder>(); });

MenuEditorHolder::MenuEditorHolder(QObject* parent) : QObject(parent) {}

MenuEditorHolder::~MenuEditorHolder() { disconnect(destroyedConnection_); }

void MenuEditorHolder::set(MenuEditor* editor) {
  if (editor == editor_) return;
  // Otherwise the later destruction of the previous editor would clear the new one.
  disconnect(destroyedConnection_);
  editor_ = editor;
  // MenuEditor is not itself a QObject, so this is tested at run time; a null editor gives null
  // and makes no connection.
  if (auto* object = dynamic_cast<QObject*>(editor)) {
    // By the time destroyed() is emitted the editor part is gone: only the pointer is dropped.
    destroyedConnection_ = connect(object, &QObject::destroyed, this, [this] {
      editor_ = nullptr;
      disconnect(destroyedConnection_);
      emit changed();
    });
  }
  emit changed();
}

void MenuEditorHolder::release(MenuEditor* editor) {
  if (editor && editor == editor_) set(nullptr);
}

}  // namespace quorvel
