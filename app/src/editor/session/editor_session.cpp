#include "app/src/editor/session/editor_session.h"

#include <algorithm>
#include <utility>

#include <QPointer>

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/save_status.h"
#include "app/src/routing/editor_routes.h"
#include "app/src/routing/locations.h"

namespace quorvel {

EditorSession::EditorSession(std::shared_ptr<VersionStore> store, Clock clock)
    : store_(std::move(store)),
      clock_(std::move(clock)),
      timelapse_(std::make_unique<SessionTimelapse>()),
      lastWrite_(readyFuture()) {}

EditorSession::~EditorSession() {
  dispose();
  // Their saves were started when they were let go; whatever has not settled by now settles unheard.
  for (const auto& leaving : leaving_) leaving->dispose();
  // Quitting asked about these before the session went.
  for (const auto& kept : held_) kept->dispose();
}

EditorController* EditorSession::obtain(const QString& id, const Factory& create, std::optional<QString> projectId) {
  if (controller_ && id_ == id) return controller_.get();
  return attach(create(), id, std::move(projectId));
}

EditorController* EditorSession::current(const QString& id, const Factory& create) {
  if (controller_) return controller_.get();
  return attach(create(), id, std::nullopt);
}

EditorController* EditorSession::attach(std::unique_ptr<EditorController> controller, const QString& id,
                                        std::optional<QString> projectId) {
  if (!controller) return controller_.get();
  if (controller_) release(std::move(controller_));
  controller_ = std::move(controller);
  id_ = id;
  projectId_ = std::move(projectId);

  // The attach is the start of the work: its picture is no step, and the five minutes count from now.
  timelapse_ = std::make_unique<SessionTimelapse>();
  timelapse_->capture(controller_->document(), controller_->frame(), std::nullopt);
  lastAutoVersion_ = clock_();
  stepsSinceVersion_ = 0;
  controller_->setStepListener([this](const QString&) { onStep(); });
  emit changed();
  return controller_.get();
}

void EditorSession::release(std::unique_ptr<EditorController> controller) {
  controller->setStepListener({});
  // A playing controller would keep its frame timer running until the flush completes.
  controller->stop();
  // The session keeps the controller until its last save has settled, and holds it on when that save
  // failed. The continuation holds guarded pointers and a promise only: dropped unrun when the program
  // ends, it owns nothing whose release would need the event loop again.
  QPointer<EditorController> guarded(controller.get());
  Future<void> flushed = controller->flush();
  leaving_.push_back(std::move(controller));
  std::erase_if(leavingSaves_, [](const Future<void>& save) { return save.isFinished(); });
  // Settles once the controller is let go or held, so that whoever waits sees which.
  Promise<void> settled;
  leavingSaves_.push_back(settled.future());
  QPointer<EditorSession> self(this);
  flushed.whenDone([guarded, self, settled](const Future<void>&) mutable {
    if (self && guarded) self->afterLastSave(guarded.data());
    settled.resolve();
  });
}

void EditorSession::afterLastSave(EditorController* leaving) {
  if (!leaving->hasSaver() || leaving->saveStatus() != SaveStatus::error) return letGo(leaving_, leaving);
  // Its edits exist only in memory now: the session keeps them for a retry or the user's discard.
  auto owned = std::find_if(leaving_.begin(), leaving_.end(), [leaving](const auto& kept) { return kept.get() == leaving; });
  if (owned == leaving_.end()) return;
  held_.push_back(std::move(*owned));
  leaving_.erase(owned);
  QPointer<EditorSession> self(this);
  emit notice(unsavedNotice(leaving->name(), leaving->notice()));
  if (self) emit heldChanged();
}

void EditorSession::letGo(std::vector<std::unique_ptr<EditorController>>& owned, EditorController* controller) {
  controller->dispose();
  auto found = std::find_if(owned.begin(), owned.end(), [controller](const auto& kept) { return kept.get() == controller; });
  if (found == owned.end()) return;
  found->release();
  owned.erase(found);
  controller->deleteLater();
}

bool EditorSession::isHeld(const EditorController* controller) const {
  return std::any_of(held_.begin(), held_.end(), [controller](const auto& kept) { return kept.get() == controller; });
}

std::vector<EditorController*> EditorSession::held() const {
  std::vector<EditorController*> controllers;
  for (const auto& kept : held_) controllers.push_back(kept.get());
  return controllers;
}

Future<void> EditorSession::retryHeld(EditorController* controller) {
  if (!controller || !isHeld(controller)) return readyFuture();
  QPointer<EditorController> guarded(controller);
  QPointer<EditorSession> self(this);
  // Settles once the outcome is in held(), so that whoever waits sees it.
  Promise<void> settled;
  controller->flush().whenDone([guarded, self, settled](const Future<void>&) mutable {
    // Discarded while saving: the discard already let it go.
    if (self && guarded && self->isHeld(guarded.data())) {
      if (guarded->saveStatus() != SaveStatus::error) letGo(self->held_, guarded.data());
      emit self->heldChanged();
    }
    settled.resolve();
  });
  return settled.future();
}

void EditorSession::discardHeld(EditorController* controller) {
  if (!controller || !isHeld(controller)) return;
  letGo(held_, controller);
  emit heldChanged();
}

QString EditorSession::unsavedNotice(const QString& name, const std::optional<QString>& reason) {
  QString text = QStringLiteral("Dự án \"") + name + QStringLiteral("\" chưa được lưu — thay đổi cuối có thể mất");
  if (reason && !reason->isEmpty()) text += QStringLiteral(". ") + *reason;
  return text;
}

void EditorSession::onStep() {
  if (!controller_) return;
  const QDateTime now = clock_();
  timelapse_->capture(controller_->document(), controller_->frame(), timePoint(now));
  stepsSinceVersion_ += 1;
  const std::int64_t elapsedMicros = lastAutoVersion_.msecsTo(now) * std::int64_t{1000};
  if (elapsedMicros >= kAutoVersionMicros) autoVersion();
}

Future<std::optional<DocVersion>> EditorSession::milestone(const QString& label) { return addVersion(label, true); }

Future<std::optional<DocVersion>> EditorSession::autoVersion() {
  if (stepsSinceVersion_ == 0) return readyFuture(std::optional<DocVersion>());
  // A failed automatic version reaches only this future; the next one is tried after the next due step.
  return addVersion(kAutoVersionLabel, false);
}

Future<std::optional<DocVersion>> EditorSession::addVersion(const QString& label, bool milestone) {
  using Result = std::optional<DocVersion>;
  if (!controller_) return readyFuture(Result());
  const QString key = id_.value_or(QStringLiteral("none"));
  // The version is the document as it is now, however long the versions before it take to write: the
  // snapshot shares the pixels until the editor writes them.
  const PixelDocumentPtr snapshot = controller_->document().snapshot();
  const QDateTime now = clock_();
  stepsSinceVersion_ = 0;
  lastAutoVersion_ = now;
  versionWrites_ += 1;

  QPointer<EditorSession> self(this);
  std::shared_ptr<VersionStore> store = store_;
  Future<Result> written = lastWrite_.then([store, key, snapshot, now, label, milestone] {
    return store->add(key, *snapshot, now, label, milestone);
  }).then([store, key, now, self](const DocVersion& version) {
    // Expired versions go with each new one; a failed prune leaves them for the next.
    return store->prune(key, now).settled().then([version, self] {
      if (self) emit self->changed();
      return Result(version);
    });
  });
  lastWrite_ = written.settled();
  written.whenDone([self](const Future<Result>&) {
    if (self) self->versionWrites_ -= 1;
  });
  return written;
}

Future<void> EditorSession::settle() {
  std::vector<Future<void>> waits = leavingSaves_;
  // The ones held before now get one more try; a controller let go from here on has just tried.
  for (EditorController* kept : held()) waits.push_back(retryHeld(kept));
  if (controller_) waits.push_back(controller_->flush().settled());
  waits.push_back(lastWrite_);
  // Each link waits for one more; the chain completes once every one of them has settled.
  Future<void> all = readyFuture();
  for (const Future<void>& wait : waits) all = all.then([wait] { return wait.settled(); });
  return all;
}

QString EditorSession::editorLocation() const { return Locations::editor(projectId_, editorRoute_); }

void EditorSession::setEditorRoute(const QString& screenId) {
  if (EditorRoutes::find(screenId)) editorRoute_ = screenId;
}

void EditorSession::dispose() {
  if (disposed_) return;
  disposed_ = true;
  if (controller_) release(std::move(controller_));
  id_.reset();
  projectId_.reset();
  disconnect(this, nullptr, nullptr, nullptr);
}

Timelapse::TimePoint EditorSession::timePoint(const QDateTime& time) {
  return Timelapse::TimePoint(std::chrono::microseconds(time.toMSecsSinceEpoch() * std::int64_t{1000}));
}

}  // namespace quorvel
