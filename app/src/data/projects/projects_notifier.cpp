/*
 * Keeps the loaded project list in step with the store without listing everything again. build
 * fetches the list through the watched repository; listCreated and listSaved then change a copy of
 * it and publish that with setState. Both need loaded data, and in any other state they invalidate
 * this notifier's own key instead.
 */
#include "app/src/data/projects/projects_notifier.h"

#include <algorithm>

#include <QPointer>

#include "app/src/async/provider_container.h"
#include "app/src/data/projects/project_repository.h"
#include "app/src/data/store_providers.h"

namespace quorvel {

const NotifierProvider<ProjectsNotifier> projectsProvider("projectsProvider");

Future<std::vector<ProjectSummary>> ProjectsNotifier::build(Ref& ref) {
  return ref.watch(projectRepositoryProvider)->list();
}

void ProjectsNotifier::listCreated(const ProjectSummary& summary) {
  if (!state().isData()) {
    container().invalidate(key());
    return;
  }
  const std::vector<ProjectSummary>& now = *state().value();
  const auto same = [&summary](const ProjectSummary& listed) { return listed.id() == summary.id(); };
  // Compares ids alone, so a project already listed keeps its place and its present summary.
  if (std::any_of(now.begin(), now.end(), same)) return;
  std::vector<ProjectSummary> list{summary};
  list.insert(list.end(), now.begin(), now.end());
  setState(AsyncValue<std::vector<ProjectSummary>>::data(std::move(list)));
}

void ProjectsNotifier::listSaved(const ProjectSummary& summary) {
  if (!state().isData()) {
    container().invalidate(key());
    return;
  }
  std::vector<ProjectSummary> list = *state().value();
  // The old entry goes first, so the id stays listed once and the search below cannot stop at it.
  std::erase_if(list, [&summary](const ProjectSummary& listed) { return listed.id() == summary.id(); });
  // Before the first one saved no later than it: the latest first, as the store lists them.
  const auto place = std::find_if(list.begin(), list.end(), [&summary](const ProjectSummary& listed) {
    return listed.updatedAt() <= summary.updatedAt();
  });
  list.insert(place, summary);
  setState(AsyncValue<std::vector<ProjectSummary>>::data(std::move(list)));
}

std::function<void(const ProjectSummary&)> ProjectsNotifier::savedListener() {
  // The QPointer turns null when the notifier is destroyed, so the callback may outlive it.
  return [list = QPointer<ProjectsNotifier>(this)](const ProjectSummary& summary) {
    if (list) list->listSaved(summary);
  };
}

}  // namespace quorvel
