/*
 * Resolves the session and the controller lazily and caches both: the controller comes from the
 * session, and so does the location backToEditor goes to.
 */
#include "app/src/screens/kit_editor/editor_access.h"

#include "app/src/async/provider_container.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"
#include "app/src/routing/router.h"
#include "app/src/screens/kit_editor/tool_page_menus.h"

namespace quorvel {

EditorAccess::EditorAccess(ProviderContainer& container, DemoDoc demoDoc) : container_(container), demoDoc_(demoDoc) {}

EditorAccess::~EditorAccess() = default;

EditorSession& EditorAccess::session() {
  if (!session_) session_ = container_.read(editorSessionProvider);
  return *session_;
}

EditorController& EditorAccess::editor() {
  // The guarded pointer reads null before first use and again once the controller is deleted, so
  // one test covers both. Callers should ask again rather than keep the reference.
  if (!editor_) editor_ = DemoDocs::currentOr(session(), demoDoc_);
  return *editor_;
}

void EditorAccess::backToEditor() { container_.read(routerProvider)->go(session().editorLocation()); }

void EditorAccess::offerUndo(QWidget& page) { menus_ = std::make_unique<ToolPageMenus>(page, container_, *this); }

}  // namespace quorvel
