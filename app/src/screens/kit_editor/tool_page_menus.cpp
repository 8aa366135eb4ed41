/*
 * Forwards the window's undo and redo to the document's controller and its navigation to the
 * router, while hold_ ties this object to the page and the menu holder.
 */
#include "app/src/screens/kit_editor/tool_page_menus.h"

#include "app/src/async/provider_container.h"
#include "app/src/editor/commands/menu_editor_holder.h"
#include "app/src/routing/router.h"
#include "app/src/screens/kit_editor/editor_access.h"

namespace quorvel {

ToolPageMenus::ToolPageMenus(QWidget& page, ProviderContainer& container, EditorAccess& access)
    : container_(container), access_(access), hold_(page, *this, container.read(menuEditorProvider)) {}

// Must name the same commands that run handles.
bool ToolPageMenus::runs(EditorCommand command) const {
  return command == EditorCommand::undo || command == EditorCommand::redo;
}

void ToolPageMenus::run(EditorCommand command) {
  // The controller is fetched for each command, so a replaced document is not undone through a
  // stale reference.
  if (command == EditorCommand::undo) access_.editor().undo();
  if (command == EditorCommand::redo) access_.editor().redo();
}

void ToolPageMenus::leave(const QString& route) { container_.read(routerProvider)->go(route); }

}  // namespace quorvel
