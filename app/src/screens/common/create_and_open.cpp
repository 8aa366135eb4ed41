/*
 * Chains a draft maker and the project store's create into one future, then refreshes the project
 * list and routes to the new project if the page is still visible.
 */
#include "app/src/screens/common/create_and_open.h"

#include <QPointer>
#include <QWidget>

#include "app/src/async/future_from.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/projects/project_repository.h"
#include "app/src/data/projects/projects_notifier.h"
#include "app/src/data/store_providers.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"

namespace quorvel {

Future<ProjectSummary> createAndOpen(QWidget* page, ProviderContainer& container,
                                     const std::function<ProjectDraft()>& makeDraft) {
  // Becomes null if the page is destroyed while the creation runs, so the continuation below never
  // touches a dead widget.
  const QPointer<QWidget> shown(page);
  ProviderContainer* providers = &container;  // the container outlives every page
  // makeDraft is called inside futureFrom, not before it, so that its failure ends up in the
  // returned future.
  Future<ProjectSummary> created = futureFrom([&] {
    const ProjectDraft draft = makeDraft();
    return container.read(projectRepositoryProvider)->create(draft.spec, draft.document);
  });
  return created.then([shown, providers](const ProjectSummary& summary) {
    providers->invalidate(projectsProvider);
    // A page that still exists but is hidden does not navigate either: someone who has moved on is
    // not pulled away.
    if (shown && shown->isVisible()) providers->read(routerProvider)->go(Locations::editorLoading(summary.id()));
    return summary;
  });
}

}  // namespace quorvel
