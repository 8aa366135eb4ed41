#pragma once

#include <vector>

#include "app/src/async/notifier.h"
#include "app/src/data/projects/project_summary.h"

namespace quorvel {

// The project list of the gallery, most recently updated first. Screens that import or save a project
// invalidate projectsProvider to have it listed again; a project made through createAndOpen is taken in
// with listCreated.
class ProjectsNotifier : public AsyncNotifier<std::vector<ProjectSummary>> {
 public:
  // Takes in a project the store has just made (or a stored namesake opened in its place): a loaded
  // list puts it first at once, unless it is listed already. A list still loading may have been read
  // before the project existed, and a failed one has nothing to add to: either loads again.
  void listCreated(const ProjectSummary& summary);

 protected:
  // The project repository's list (watched).
  Future<std::vector<ProjectSummary>> build(Ref& ref) override;
};

extern const NotifierProvider<ProjectsNotifier> projectsProvider;

}  // namespace quorvel
