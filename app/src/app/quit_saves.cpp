#include "app/src/app/quit_saves.h"

#include <memory>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/projects/project_repository.h"
#include "app/src/data/store_providers.h"
#include "app/src/data/versions/version_store.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/save_status.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"

namespace quorvel {

namespace {

// The store the container holds, read now: the waits below may outlive the container (a window
// destroyed with its application). A store that is not installed has nothing queued.
template <class Store>
std::shared_ptr<Store> storeOf(ProviderContainer& container, const Provider<std::shared_ptr<Store>>& provider) {
  try {
    return container.read(provider);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
    return nullptr;
  }
}

template <class Store>
Future<void> idleOf(const std::shared_ptr<Store>& store) {
  return store ? futureFrom([&] { return store->whenIdle(); }).settled() : readyFuture();
}

}  // namespace

Future<QStringList> saveBeforeQuit(ProviderContainer& container) {
  std::shared_ptr<EditorSession> session = container.read(editorSessionProvider);
  std::shared_ptr<ProjectRepository> projects = storeOf(container, projectRepositoryProvider);
  std::shared_ptr<VersionStore> versions = storeOf(container, versionStoreProvider);
  return session->settle()
      .then([projects, versions] {
        // The editor's saves and versions are queued now; the stores finish them, and whatever else was
        // called before, in their own order.
        return idleOf(projects).then([versions] { return idleOf(versions); });
      })
      .then([session] {
        // A controller let go whose save failed, before quitting or while, is held: it asks as the live
        // one does.
        QStringList unsaved;
        for (const EditorController* kept : session->held()) {
          unsaved << EditorSession::unsavedNotice(kept->name(), kept->notice());
        }
        const EditorController* live = session->controller();
        if (live && live->hasSaver() && live->saveStatus() == SaveStatus::error) {
          unsaved << EditorSession::unsavedNotice(live->name(), live->notice());
        }
        return unsaved;
      });
}

}  // namespace quorvel
