#include "app/src/editor/session/project_saver.h"

#include "app/src/data/projects/project_repository.h"

namespace quorvel {

DocumentSaver projectSaver(std::shared_ptr<ProjectRepository> repository, QString projectId) {
  return [repository = std::move(repository), projectId = std::move(projectId)](std::shared_ptr<PixelDocument> snapshot) {
    return repository->save(projectId, std::move(snapshot)).then([](const ProjectSummary&) {});
  };
}

}  // namespace quorvel
