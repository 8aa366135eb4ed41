/*
 * Builds the session from the store and clock that ref supplies and hands out shared ownership, so
 * a holder keeps it alive.
 */
#include "app/src/editor/session/editor_session_provider.h"

#include "app/src/async/provider_container.h"
#include "app/src/data/store_providers.h"
#include "app/src/editor/session/editor_session.h"

namespace quorvel {

const Provider<std::shared_ptr<EditorSession>> editorSessionProvider("editorSessionProvider", [](Ref& ref) {
  return std::make_shared<EditorSession>(ref.watch(versionStoreProvider), ref.watch(clockProvider));
});

}  // namespace quorvel
