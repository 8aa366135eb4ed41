#pragma once

#include <vector>

#include "app/src/async/notifier.h"
#include "app/src/data/projects/new_project_spec.h"
#include "app/src/data/projects/project_summary.h"

namespace quorvel {

// The project list of the gallery, most recently updated first. Screens that create, import or save a
// project invalidate projectsProvider to have it listed again.
class ProjectsNotifier : public AsyncNotifier<std::vector<ProjectSummary>> {
 public:
  // Creates the project; on success the list becomes the new summary followed by the current list. A
  // failure reaches the caller and leaves the list as it was.
  Future<ProjectSummary> create(const NewProjectSpec& spec);
  // Creates the gallery's knight sample from its ready document; the list is updated as for create.
  Future<ProjectSummary> createKnightSample();

 protected:
  // The project repository's list (watched).
  Future<std::vector<ProjectSummary>> build(Ref& ref) override;

 private:
  Future<ProjectSummary> createWith(const NewProjectSpec& spec, std::shared_ptr<PixelDocument> document);
};

extern const NotifierProvider<ProjectsNotifier> projectsProvider;

}  // namespace quorvel
