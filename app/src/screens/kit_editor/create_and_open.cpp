/*
 * Both overloads first obtain a future of the stored project, then share openOnceStored for what
 * follows. On success it updates the project list, settles the returned future and only then posts
 * the navigation, an order the page's own continuations depend on. On failure it passes the error
 * on and does nothing else.
 */
#include "app/src/screens/kit_editor/create_and_open.h"

#include <vector>

#include <QPointer>
#include <QWidget>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/projects/project_repository.h"
#include "app/src/data/projects/projects_notifier.h"
#include "app/src/data/store_providers.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/screens/kit_notice/toast.h"

namespace quorvel {

namespace {

// With reuseSameName, the first listed project whose name equals the requested one exactly is
// returned and the draft's document goes unused; without a match the project is created as usual.
// The continuation holds the repository and a copy of the draft, because the listing may finish
// after this function has returned.
Future<ProjectSummary> store(ProviderContainer& container, const ProjectDraft& draft) {
  const std::shared_ptr<ProjectRepository> repository = container.read(projectRepositoryProvider);
  if (!draft.reuseSameName) return repository->create(draft.spec, draft.document);
  return repository->list().then([repository, draft](const std::vector<ProjectSummary>& projects) {
    for (const ProjectSummary& project : projects) {
      if (project.name() == draft.spec.name) return readyFuture(project);
    }
    return repository->create(draft.spec, draft.document);
  });
}

// The page is held by a guarded pointer since it may be deleted while the project is being stored;
// the list update does not depend on it.
Future<ProjectSummary> openOnceStored(QWidget* page, ProviderContainer& container, Future<ProjectSummary> stored) {
  const QPointer<QWidget> shown(page);
  ProviderContainer* providers = &container;  // the container outlives every page
  Promise<ProjectSummary> settled;
  stored.whenDone([shown, providers, settled](const Future<ProjectSummary>& done) mutable {
    if (done.hasError()) return settled.reject(done.error());
    const ProjectSummary summary = done.result();
    // A list someone holds takes the project in; one nobody has read yet lists it from the store.
    if (ProjectsNotifier* list = providers->readExisting(projectsProvider)) list->listCreated(summary);
    // The page's own continuations (its busy flag) are queued now; the way out comes after them.
    settled.resolve(summary);
    // Visibility is tested when the posted call runs, not when it is queued, so a page that was
    // closed or hidden in between does not pull the user into the editor. The project stays stored
    // either way.
    detail::postToUiThread([shown, providers, id = summary.id()] {
      if (!shown || !shown->isVisible()) return;
      runGuarded(shown.data(), [](QWidget& widget, const QString& text) { showToast(&widget, text); },
                 [&] { providers->read(routerProvider)->go(Locations::editorLoading(id)); });
    });
  });
  return settled.future();
}

}  // namespace

Future<ProjectSummary> createAndOpen(QWidget* page, ProviderContainer& container,
                                     const std::function<ProjectDraft()>& makeDraft) {
  // Calling makeDraft inside futureFrom turns an exception it throws into a failed future. The
  // lambda refers to this function's parameters, so it must run before the function returns.
  return openOnceStored(page, container, futureFrom([&] { return store(container, makeDraft()); }));
}

Future<ProjectSummary> createAndOpen(QWidget* page, ProviderContainer& container,
                                     const std::function<Future<ProjectDraft>()>& makeDraft) {
  ProviderContainer* providers = &container;
  // A failed draft skips the continuation, so nothing is created and the error reaches
  // openOnceStored as a failed store would.
  Future<ProjectSummary> stored =
      futureFrom(makeDraft).then([providers](const ProjectDraft& draft) { return store(*providers, draft); });
  return openOnceStored(page, container, std::move(stored));
}

}  // namespace quorvel
