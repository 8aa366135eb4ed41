#include "app/src/app/quit_saves.h"

#include <memory>

#include <QObject>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/projects/project_repository.h"
#include "app/src/data/store_providers.h"
#include "app/src/data/versions/version_store.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"

namespace quorvel {

namespace {

// A store that is not installed has nothing queued.
template <class Store>
Future<void> idleOf(ProviderContainer& container, const Provider<std::shared_ptr<Store>>& provider) {
  return futureFrom([&] {
           const std::shared_ptr<Store>& store = container.read(provider);
           return store ? store->whenIdle() : readyFuture();
         })
      .settled();
}

}  // namespace

Future<QStringList> saveBeforeQuit(ProviderContainer& container) {
  std::shared_ptr<EditorSession> session = container.read(editorSessionProvider);
  // A controller let go while quitting reports its failed save only through the session's notice.
  auto failures = std::make_shared<QStringList>();
  auto listener = std::make_shared<QMetaObject::Connection>(
      QObject::connect(session.get(), &EditorSession::notice, [failures](const QString& text) { *failures << text; }));

  ProviderContainer* stores = &container;
  return session->settle()
      .then([stores] {
        // The editor's saves and versions are queued now; the stores finish them, and whatever else was
        // called before, in their own order.
        return idleOf(*stores, projectRepositoryProvider).then([stores] { return idleOf(*stores, versionStoreProvider); });
      })
      .then([session, failures, listener] {
        QObject::disconnect(*listener);
        QStringList unsaved = *failures;
        const EditorController* live = session->controller();
        if (live && live->hasSaver() && live->saveStatus() == SaveStatus::error) {
          unsaved << EditorSession::unsavedNotice(live->name(), live->notice());
        }
        return unsaved;
      });
}

}  // namespace quorvel
