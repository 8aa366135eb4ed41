/*
 * Translates the state of the project list into a GalleryView::State and hands it to the view. All
 * of that happens in sync(), which builds the whole state afresh and runs once at the end of
 * construction, then whenever the list, the knight sample's busy flag or the search text changes.
 * Callbacks are wrapped with guarded, and failures are reported through showNotice.
 */
#include "app/src/screens/gallery/gallery_screen.h"

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/projects/project_repository.h"
#include "app/src/data/projects/projects_notifier.h"
#include "app/src/data/store_providers.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/gallery/gallery_view.h"
#include "app/src/screens/gallery/knight_sample.h"
#include "app/src/screens/library/library_shell.h"

namespace quorvel {

namespace {
// The list shows what could be read; only the index file on disk is behind.
constexpr const char* kIndexNotUpdated = "Không cập nhật được danh mục dự án — các dự án vẫn mở được bình thường";
}  // namespace

GalleryScreen::GalleryScreen(ProviderContainer& container, QWidget* parent)
    : LibraryPage(container, ScreenIds::kGallery, std::nullopt, parent) {
  view_ = new GalleryView;
  shell()->setBody(view_);
  // Must exist before the first sync(), which reads its busy flag without a null check.
  knight_ = new KnightSample(container, *this);
  connect(knight_, &KnightSample::busyChanged, this, guarded(this, &GalleryScreen::showNotice, [this] { sync(); }));
  // Has its own boundary, so a failure while obtaining the list still lets the constructor go on
  // to sync(); projects_ is then null.
  runGuarded(this, &GalleryScreen::showNotice, [this] {
    projects_ = &this->container().read(projectsProvider);
    connect(projects_, &NotifierBase::changed, this, guarded(this, &GalleryScreen::showNotice, [this] { sync(); }));
  });
  // The connections above report only later changes, so the present state has to be shown by hand.
  runGuarded(this, &GalleryScreen::showNotice, [this] { sync(); });
}

GalleryScreen::~GalleryScreen() = default;

void GalleryScreen::sync() {
  GalleryView::State state;
  const auto newCanvas = guarded(this, &GalleryScreen::showNotice, [this] { go(Locations::newCanvas()); });
  state.onNewCanvas = newCanvas;
  state.empty.busy = knight_->busy();
  state.empty.onNewCanvas = newCanvas;
  state.empty.onKnightSample = guarded(this, &GalleryScreen::showNotice, [this] { knight_->start(); });
  state.empty.onEntry = guarded(this, &GalleryScreen::showNotice, [this](const QString& id) { goTo(id); });
  // Without a notifier the state keeps its default body, loading, and the page still offers the
  // new-canvas action.
  if (!projects_) {
    view_->setState(std::move(state));
    return;
  }
  const AsyncValue<std::vector<ProjectSummary>>& list = projects_->state();
  // The flag is asked for only once a list has arrived, and indexNoticeShown_ is set before the
  // notice so that later syncs do not repeat it.
  if (list.value() && !indexNoticeShown_ && container().read(projectRepositoryProvider)->indexUpdateFailed()) {
    indexNoticeShown_ = true;
    showNotice(QString::fromUtf8(kIndexNotUpdated));
  }
  // Tested before the value, so an error wins even if the list still holds earlier projects.
  if (list.hasError()) {
    state.body = GalleryView::Body::error;
    state.error = errorText(list.error());
    state.onRetry = guarded(this, &GalleryScreen::showNotice, [this] { container().invalidate(projectsProvider); });
  } else if (!list.value()) {
    state.body = GalleryView::Body::loading;
  } else if (list.value()->empty()) {
    state.body = GalleryView::Body::empty;
  } else {
    state.body = GalleryView::Body::projects;
    state.projects.projects = *list.value();
    state.projects.search = search_;
    state.projects.now = container().read(clockProvider)();
    state.projects.onSearch = guarded(this, &GalleryScreen::showNotice, [this](const QString& text) {
      // Unchanged text ends here, which spares a rebuild of the state and stops any echo of the
      // search that the state carries back to the body.
      if (text == search_) return;
      search_ = text;
      sync();
    });
    state.projects.onOpen = guarded(this, &GalleryScreen::showNotice, [this](const ProjectSummary& project) {
      go(Locations::editorLoading(project.id()));
    });
    state.projects.onNewCanvas = newCanvas;
    state.projects.onPreset = guarded(this, &GalleryScreen::showNotice, [this](const QuickPreset& preset) {
      go(Locations::newCanvas(preset.query));
    });
  }
  view_->setState(std::move(state));
}

}  // namespace quorvel
