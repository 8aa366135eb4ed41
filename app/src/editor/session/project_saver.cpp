/*
 * Adapts the repository's save to the callback a controller saves through, keeping the summary for
 * onStored.
 */
#include "app/src/editor/session/project_saver.h"

#include "app/src/data/projects/project_repository.h"

namespace quorvel {

DocumentSaver projectSaver(std::shared_ptr<ProjectRepository> repository, QString projectId,
                           std::function<void(const ProjectSummary&)> onStored) {
  return [repository = std::move(repository), projectId = std::move(projectId),
          onStored = std::move(onStored)](std::shared_ptr<PixelDocument> snapshot) {
    // onStored is copied into the continuation, since the save may finish after the saver is
    // destroyed.
    return repository->save(projectId, std::move(snapshot)).then([onStored](const ProjectSummary& summary) {
      if (onStored) onStored(summary);
    });
  };
}

}  // namespace quorvel
