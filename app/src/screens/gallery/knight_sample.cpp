#include "app/src/screens/gallery/knight_sample.h"

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/projects/projects_notifier.h"
#include "app/src/routing/locations.h"
#include "app/src/screens/library/library_page.h"

namespace quorvel {

KnightSample::KnightSample(ProviderContainer& container, LibraryPage& page, std::function<void(const QString&)> go)
    : QObject(&page), container_(container), page_(page), go_(std::move(go)) {}

void KnightSample::start() {
  if (busy_) return;
  setBusy(true);
  Future<ProjectSummary> created = futureFrom([&] { return container_.read(projectsProvider).createKnightSample(); });
  // Runs only while the page (and so this action) is still shown.
  const auto failed = [this](LibraryPage&, const QString& text) {
    setBusy(false);
    page_.showNotice(kFailurePrefix + text);
  };
  created.whenDone(guarded(&page_, failed, [this](const Future<ProjectSummary>& done) {
    const QString id = done.result().id();  // rethrows the creation's failure into the boundary
    setBusy(false);
    go_(Locations::editorLoading(id));
  }));
}

void KnightSample::setBusy(bool busy) {
  if (busy_ == busy) return;
  busy_ = busy;
  emit busyChanged(busy);
}

}  // namespace quorvel
