/*
 * Holds the state of one project's page and hands it to the view as a full snapshot through
 * sync(). Loading fills that state in two steps, first the project and then the followed authors,
 * and the first project found starts the ticker that drives the preview. User actions come back
 * through the callbacks sync() sets, change the state or call the repository, and end in another
 * sync(). Failures arrive at note(), which shows them as the notice, so the view must exist before
 * anything guarded runs.
 */
#include "app/src/screens/community/project_page_screen.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/async/when_done_or_now.h"
#include "app/src/data/backend_providers.h"
#include "app/src/data/community/community_repository.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/community/open_in_editor.h"
#include "app/src/screens/community/project_page_view.h"
#include "app/src/screens/kit_clock/frame_clock.h"

namespace quorvel {

using namespace Qt::StringLiterals;

ProjectPageScreen::ProjectPageScreen(ProviderContainer& container, QString projectId, std::shared_ptr<FrameClock> frames,
                                     QWidget* parent)
    : QWidget(parent), container_(container), frames_(frames ? std::move(frames) : qtFrameClock()) {
  // It holds the keyboard when nothing inside does, and a click on its surface keeps it there; it is no
  // Tab stop, as it shows no focus of its own.
  setFocusPolicy(Qt::ClickFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new ProjectPageView;
  layout->addWidget(view_);
  // A failed read ends in note(), which writes to view_, so this has to follow the view's
  // creation. Whatever could not be read stays null, and load(), go() and the repository actions
  // test for that.
  runGuarded(this, &ProjectPageScreen::note, [this] {
    router_ = container_.read(routerProvider);
    repository_ = container_.read(communityRepositoryProvider);
  });
  sync();
  takeProjectId(projectId, true);
}

// Defined here because the header only forward-declares FrameTicker, and a unique_ptr cannot
// destroy an incomplete type.
ProjectPageScreen::~ProjectPageScreen() = default;

void ProjectPageScreen::setProjectId(const QString& projectId) { takeProjectId(projectId, false); }

void ProjectPageScreen::takeProjectId(const QString& projectId, bool atOnce) {
  // projectId_ starts as nullopt, which differs even from an empty string, so the constructor's
  // first call gets through whatever id it is given.
  if (projectId_ == projectId) return;
  projectId_ = projectId;
  runGuarded(this, &ProjectPageScreen::note, [&] { load(projectId, atOnce); });
}

void ProjectPageScreen::load(const QString& id, bool atOnce) {
  if (!repository_) return;
  const std::shared_ptr<CommunityRepository> repository = repository_;
  const auto failed = [](ProjectPageScreen& screen, const QString& text) {
    screen.note(u"Không tải được dự án: "_s + text);
  };
  using Found = std::optional<CommunityProject>;
  // Nothing of the page's state changes until both the project and the followed authors have
  // arrived. A failure in either step therefore leaves the shown project as it was and only sets
  // the notice.
  const std::function<void(const Future<Found>&)> foundDone =
      guarded(this, failed, [this, repository, failed](const Future<Found>& found) {
        const Found project = found.result();
        // Here the page is being built or a turn of the event loop runs: authors at hand go on at once.
        whenDoneOrNow<QStringList>(
            futureFrom([&] { return repository->following(); }),
            guarded(this, failed, [this, project](const Future<QStringList>& following) {
              const QStringList& authors = following.result();
              project_ = project;
              notFound_ = !project.has_value();
              if (project) {
                followsAuthor_ = authors.contains(project->author);
                if (!project->tags.empty()) tag_ = project->tags.front().name;
                // A licence already picked is kept if the new project offers it; otherwise the
                // last one listed is taken. With "com" picked and only "a" and "b" on offer, the
                // choice becomes "b".
                if (!project->licenses.empty() && !project->license(licenseId_)) licenseId_ = project->licenses.back().id;
              }
              sync();
              // One ticker serves all later projects too. PreviewPlayback measures each tick
              // against the last elapsed time it saw, and a second ticker would start again from
              // zero and give a negative difference.
              if (project && !ticker_) {
                ticker_ = frames_->start(guarded(this, &ProjectPageScreen::note, [this](std::int64_t elapsedMicros) {
                  tick(std::chrono::microseconds(elapsedMicros));
                }));
              }
            }));
      });
  const Future<Found> found = futureFrom([&] { return repository->byId(id); });
  if (atOnce) return whenDoneOrNow(found, foundDone);
  // A new id arrives by navigation, which may come from a control the new project rebuilds.
  found.whenDone(foundDone);
}

void ProjectPageScreen::tick(std::chrono::microseconds elapsed) {
  // Only a frame step changes what is shown; the ticks between change nothing visible.
  if (playback_.tick(elapsed)) view_->setPreview(playback_.frame(), playback_.playing());
}

void ProjectPageScreen::togglePlay() {
  playback_.togglePlay();
  view_->setPreview(playback_.frame(), playback_.playing());
}

void ProjectPageScreen::pickTag(const QString& tag) {
  tag_ = tag;
  // The frame reached belongs to the former tag's animation, so the new one starts at frame 0. A
  // paused preview stays paused.
  playback_.restart();
  sync();
}

void ProjectPageScreen::pickLicense(const QString& licenseId) {
  licenseId_ = licenseId;
  sync();
}

void ProjectPageScreen::toggleFollow() {
  if (!project_ || !repository_) return;
  const std::shared_ptr<CommunityRepository> repository = repository_;
  const QString author = project_->author;
  const auto failed = [](ProjectPageScreen& screen, const QString& text) { screen.note(u"Không theo dõi được tác giả: "_s + text); };
  futureFrom([&] { return repository->toggleFollow(author); }).whenDone(guarded(this, failed, [this](const Future<bool>& done) {
    // The repository's answer is taken instead of flipping the flag here, so a failed call leaves
    // the button's label as it was.
    followsAuthor_ = done.result();
    sync();
  }));
}

void ProjectPageScreen::download() {
  if (!project_ || !repository_) return;
  const std::shared_ptr<CommunityRepository> repository = repository_;
  const QString id = project_->id;
  const auto failed = [](ProjectPageScreen& screen, const QString& text) { screen.note(u"Không tải được gói: "_s + text); };
  futureFrom([&] { return repository->download(id); })
      .whenDone(guarded(this, failed, [this](const Future<CommunityProject>& done) {
        // The returned record replaces the whole project, so the view sees its new state, such as
        // ownership, in the sync() below.
        project_ = done.result();
        notice_ = u"Đã tải — gói nằm trong “Đã mua & tải”"_s;
        sync();
      }));
}

void ProjectPageScreen::checkout(const std::optional<QString>& license) {
  if (!project_) return;
  // Without an argument the licence selected on the page is used; the view's tip button passes
  // "tip" instead.
  go(Locations::checkout(project_->id, license.value_or(licenseId_)));
}

void ProjectPageScreen::openEditor() {
  if (!project_) return;
  // The same test as previewOnly() in the view. A paid project neither bought nor listed by the
  // user gets the suffix "xem_thu"; a free, bought or own one gets "remix".
  const bool preview = !project_->isFree() && !project_->owned && !project_->mine;
  const auto failed = [](ProjectPageScreen& screen, const QString& text) { screen.note(u"Không mở được dự án: "_s + text); };
  runGuarded(this, failed, [&] {
    // The outer guard catches what is thrown while the work is being started, the inner one what
    // fails later. result() is called only to bring such a failure out.
    openCommunityInEditor(this, container_, *project_, preview ? u"xem_thu"_s : u"remix"_s)
        .whenDone(guarded(this, failed, [](const Future<ProjectSummary>& done) { done.result(); }));
  });
}

QString ProjectPageScreen::shareAddress(const std::optional<QString>& projectId) {
  return kShareBase + u"/c/"_s + projectId.value_or(QString());
}

void ProjectPageScreen::shareLink() {
  QGuiApplication::clipboard()->setText(shareAddress(project_ ? std::optional<QString>(project_->id) : std::nullopt));
  notice_ = u"Đã chép link dự án"_s;
  sync();
}

void ProjectPageScreen::report() {
  // Sets the notice and nothing else; the text itself says that the report is simulated.
  notice_ = u"Đã gửi báo cáo cho kiểm duyệt (mô phỏng)"_s;
  sync();
}

void ProjectPageScreen::note(const QString& text) {
  notice_ = text;
  sync();
}

void ProjectPageScreen::go(const QString& location) {
  if (router_) router_->go(location);
}

// Keys reach this handler when the page has the focus or the focused child lets them pass. The two
// handled keys return without calling the base class, which would ignore the event and pass it on
// to the parent.
void ProjectPageScreen::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    runGuarded(this, &ProjectPageScreen::note, [this] { go(Locations::of(ScreenIds::kCommunity)); });
    return;
  }
  if (event->key() == Qt::Key_Space) {
    runGuarded(this, &ProjectPageScreen::note, [this] { togglePlay(); });
    return;
  }
  QWidget::keyPressEvent(event);
}

void ProjectPageScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Takes the focus on showing, so that Escape and Space work without a click first.
  setFocus(Qt::OtherFocusReason);
}

// Sends everything the view shows, whatever has changed, and leaves it to the view to decide
// between updating and rebuilding. Each callback is guarded, so an exception in an action becomes
// a notice instead of escaping into Qt's event loop.
void ProjectPageScreen::sync() {
  ProjectPageView::State state;
  state.project = project_;
  state.notFound = notFound_;
  state.tag = tag_;
  state.frame = playback_.frame();
  state.playing = playback_.playing();
  state.licenseId = licenseId_;
  state.followsAuthor = followsAuthor_;
  state.notice = notice_;
  const auto notice = &ProjectPageScreen::note;
  state.onBack = guarded(this, notice, [this] { go(Locations::of(ScreenIds::kCommunity)); });
  state.onShare = guarded(this, notice, [this] { shareLink(); });
  state.onReport = guarded(this, notice, [this] { report(); });
  state.onTogglePlay = guarded(this, notice, [this] { togglePlay(); });
  state.onFollow = guarded(this, notice, [this] { toggleFollow(); });
  state.onDownload = guarded(this, notice, [this] { download(); });
  state.onOpenEditor = guarded(this, notice, [this] { openEditor(); });
  state.onPickTag = guarded(this, notice, [this](const QString& tag) { pickTag(tag); });
  state.onPickLicense = guarded(this, notice, [this](const QString& id) { pickLicense(id); });
  state.onCheckout = guarded(this, notice, [this](const std::optional<QString>& license) { checkout(license); });
  view_->setState(std::move(state));
}

}  // namespace quorvel
