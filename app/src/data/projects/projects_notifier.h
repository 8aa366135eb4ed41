#pragma once

#include <functional>
#include <vector>

#include "app/src/async/notifier.h"
#include "app/src/data/projects/project_summary.h"

namespace quorvel {

// The project list of the gallery, most recently updated first. Screens that import a project invalidate
// projectsProvider to have it listed again; a project made through createAndOpen is taken in with
// listCreated, and every save of an edited project with listSaved.
class ProjectsNotifier : public AsyncNotifier<std::vector<ProjectSummary>> {
 public:
  // Takes in a project the store has just made (or a stored namesake opened in its place): a loaded
  // list puts it first at once, unless it is listed already. A list still loading may have been read
  // before the project existed, and a failed one has nothing to add to: either loads again.
  void listCreated(const ProjectSummary& summary);
  // Takes in the summary the store gave back for a save (new size, time and thumbnail): a loaded list
  // shows it in place of the project's old one, moved to its place by time. A list still loading may
  // have been read before the save, and a failed one has nothing to change: either loads again.
  void listSaved(const ProjectSummary& summary);
  // listSaved as a callback for a project's saver: it does nothing once this notifier is gone.
  std::function<void(const ProjectSummary&)> savedListener();

 protected:
  // The project repository's list (watched).
  Future<std::vector<ProjectSummary>> build(Ref& ref) override;
};

extern const NotifierProvider<ProjectsNotifier> projectsProvider;

}  // namespace quorvel
