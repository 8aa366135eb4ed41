/*
 * Drives one attempt to open a project, or a fixed demo card when there is no id, and shows it
 * through a single view. New arguments drop the earlier project's entry and start over; the
 * attempt then waits for the project list, opens the file, stores the result and navigates. Each
 * change lands in openState_ or summary_, and sync passes the whole picture to the view.
 * generation_ ties the asynchronous callbacks to their attempt.
 */
#include "app/src/screens/editor_loading/editor_loading_screen.h"

#include <QPointer>
#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/projects/opened_project_notifier.h"
#include "app/src/data/projects/project_repository.h"
#include "app/src/data/projects/projects_notifier.h"
#include "app/src/data/store_providers.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/screens/editor_loading/editor_loading_view.h"
#include "app/src/util/file_size_label.h"

namespace quorvel {

using namespace Qt::StringLiterals;

EditorLoadingScreen::EditorLoadingScreen(ProviderContainer& container, std::optional<QString> id, bool demoError,
                                         std::optional<QString> then, QWidget* parent)
    : QWidget(parent), container_(container) {
  view_ = new EditorLoadingView;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  // Must follow the creation of view_: the start inside already shows a state, and sync writes it
  // to the view.
  setArguments(std::move(id), demoError, std::move(then));
}

EditorLoadingScreen::~EditorLoadingScreen() = default;

void EditorLoadingScreen::setArguments(std::optional<QString> id, bool demoError, std::optional<QString> then) {
  id_ = std::move(id);
  demoError_ = demoError;
  then_ = Locations::loadingThen(then);
  // Left in place, the earlier project's file name would stand in the top bar until the new list
  // arrives.
  summary_.reset();
  runGuarded(this, &EditorLoadingScreen::showFailure, [this] { start(); });
}

void EditorLoadingScreen::start() {
  if (isDemo()) {
    ++generation_;  // an open still under way from earlier arguments is superseded
    showState(demoError_ ? OpenState(OpenStates::demoFailure()) : OpenState(OpenStates::demoLoading()));
  } else {
    open();
  }
}

void EditorLoadingScreen::open() {
  // The first attempt gets 1; new arguments or a retry raise the counter to 2, and whatever
  // attempt 1 still delivers then fails the comparison in current. The id is copied because id_
  // may change meanwhile.
  const std::uint64_t attempt = ++generation_;
  const QString id = *id_;
  showState(OpenLoading{});
  std::shared_ptr<ProjectRepository> repository = container_.read(projectRepositoryProvider);
  QPointer<EditorLoadingScreen> self(this);
  // self is tested first, since generation_ can't be read once the screen is destroyed.
  const auto current = [self, attempt] { return self && self->generation_ == attempt; };

  // Only the newest attempt of a screen still shown acts on what arrives: progress, success and failure.
  const auto failed = [current, id](EditorLoadingScreen& screen, std::exception_ptr error) {
    if (current()) screen.showState(OpenStates::failureOf(error, id));
  };
  const auto progress = [self, current](OpenStage stage, double fraction, std::optional<int> frame,
                                        std::optional<int> frames) {
    if (current()) self->showState(OpenLoading{stage, fraction, frame, frames});
  };

  // A failure to read the list only leaves the top bar without the project's entry.
  Future<std::vector<ProjectSummary>> listed =
      futureFrom([this] { return container_.read(projectsProvider).loaded(); });
  // The file is opened only after the list has answered, with entries or with an error. The
  // callback's shared pointer keeps the repository alive through that wait.
  listed.whenDone(guarded(this, &EditorLoadingScreen::showFailure,
                          [this, current, failed, progress, repository, id](const Future<std::vector<ProjectSummary>>& done) {
    if (!current()) return;
    if (!done.hasError()) {
      // An id missing from the list leaves summary_ as it was; among duplicates the last entry
      // wins.
      for (const ProjectSummary& entry : done.result()) {
        if (entry.id() == id) summary_ = entry;
      }
      sync();
    }
    Future<OpenedProject> opened = futureFrom([&] { return repository->open(id, progress); });
    opened.whenDone(guarded(this, &EditorLoadingScreen::showFailure, [this, current, failed, id](const Future<OpenedProject>& result) {
      if (!current()) return;
      if (result.hasError()) return failed(*this, result.error());
      // Stored before the router moves, so the project is already there when the editor route is
      // entered.
      container_.read(openedProjectProvider)->set(result.result());
      container_.read(routerProvider)->go(Locations::afterLoading(then_, id));
    }));
  }));
}

void EditorLoadingScreen::retry() {
  if (isDemo()) {
    showState(OpenStates::demoLoading());
  } else {
    // A retry takes a new generation but keeps summary_, so a title already found stays during the
    // second read.
    open();
  }
}

void EditorLoadingScreen::showState(OpenState state) {
  openState_ = std::move(state);
  sync();
}

void EditorLoadingScreen::showFailure(const QString& text) { showState(OpenStates::otherFailure(text)); }

void EditorLoadingScreen::sync() {
  EditorLoadingView::State state;
  state.title = title();
  state.subtitle = subtitle();
  state.state = openState_;
  state.onBack = guarded(this, &EditorLoadingScreen::showFailure,
                         [this] { container_.read(routerProvider)->go(Locations::gallery()); });
  state.onRetry = guarded(this, &EditorLoadingScreen::showFailure, [this] { retry(); });
  view_->setState(std::move(state));
}

QString EditorLoadingScreen::title() const {
  if (summary_) return summary_->fileName();
  return isDemo() ? u"knight_walk.qvl"_s : u"dự án"_s;
}

// A 32 by 32 entry with 24 frames gives "32 × 32 · 24 khung · " and its file size. Without an
// entry a real project gets an empty string, for which the view hides the line.
QString EditorLoadingScreen::subtitle() const {
  if (summary_) {
    return QString::number(summary_->width()) + u" × "_s + QString::number(summary_->height()) + u" · "_s +
           QString::number(summary_->frameCount()) + u" khung · "_s + fileSizeLabel(summary_->fileSize());
  }
  return isDemo() ? u"32 × 32 · 24 khung · 2.4 MB"_s : QString();
}

}  // namespace quorvel
