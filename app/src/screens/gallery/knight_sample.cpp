#include "app/src/screens/gallery/knight_sample.h"

#include "app/src/async/exception_boundary.h"
#include "app/src/data/samples/sample_sprites.h"
#include "app/src/screens/kit_editor/create_and_open.h"
#include "app/src/screens/library/library_page.h"

namespace quorvel {

KnightSample::KnightSample(ProviderContainer& container, LibraryPage& page)
    : QObject(&page), container_(container), page_(page) {}

void KnightSample::start() {
  if (busy_) return;
  setBusy(true);
  Future<ProjectSummary> created = createAndOpen(&page_, container_, [] {
    return ProjectDraft{SampleSprites::knightSpec(), SampleSprites::knightDocument()};
  });
  // Runs only while the page (and so this action) is still shown.
  const auto failed = [this](LibraryPage&, const QString& text) {
    setBusy(false);
    page_.showNotice(kFailurePrefix + text);
  };
  created.whenDone(guarded(&page_, failed, [this](const Future<ProjectSummary>& done) {
    done.result();  // rethrows the creation's failure into the boundary
    setBusy(false);
  }));
}

void KnightSample::setBusy(bool busy) {
  if (busy_ == busy) return;
  busy_ = busy;
  emit busyChanged(busy);
}

}  // namespace quorvel
