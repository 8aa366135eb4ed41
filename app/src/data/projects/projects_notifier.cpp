#include "app/src/data/projects/projects_notifier.h"

#include "app/src/async/future_from.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/projects/project_repository.h"
#include "app/src/data/samples/sample_sprites.h"
#include "app/src/data/store_providers.h"

namespace quorvel {

const NotifierProvider<ProjectsNotifier> projectsProvider("projectsProvider");

Future<std::vector<ProjectSummary>> ProjectsNotifier::build(Ref& ref) {
  return ref.watch(projectRepositoryProvider)->list();
}

Future<ProjectSummary> ProjectsNotifier::create(const NewProjectSpec& spec) { return createWith(spec, nullptr); }

Future<ProjectSummary> ProjectsNotifier::createKnightSample() {
  return futureFrom([&] { return createWith(SampleSprites::knightSpec(), SampleSprites::knightDocument()); });
}

Future<ProjectSummary> ProjectsNotifier::createWith(const NewProjectSpec& spec,
                                                    std::shared_ptr<PixelDocument> document) {
  Future<ProjectSummary> created =
      futureFrom([&] { return container().read(projectRepositoryProvider)->create(spec, std::move(document)); });
  QPointer<ProjectsNotifier> self(this);
  return created.then([self](const ProjectSummary& summary) {
    if (self) {
      std::vector<ProjectSummary> list{summary};
      if (const auto* now = self->current()) list.insert(list.end(), now->begin(), now->end());
      self->setState(AsyncValue<std::vector<ProjectSummary>>::data(std::move(list)));
    }
    return summary;
  });
}

}  // namespace quorvel
