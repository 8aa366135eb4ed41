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
  // The session keeps the controller until its last save has settled. The continuation holds guarded
  // pointers only: dropped unrun when the program ends, it owns nothing whose release would need the
  // event loop again.
  QPointer<EditorController> guarded(controller.get());
  Future<void> flushed = controller->flush();
  leaving_.push_back(std::move(controller));
  std::erase_if(leavingSaves_, [](const Future<void>& save) { return save.isFinished(); });
  leavingSaves_.push_back(flushed);
  QPointer<EditorSession> self(this);
  flushed.whenDone([guarded, self](const Future<void>&) {
    if (!self || !guarded) return;
    EditorController* leaving = guarded.data();
    if (leaving->hasSaver() && leaving->saveStatus() == SaveStatus::error) {
      emit self->notice(unsavedNotice(leaving->name(), leaving->notice()));
    }
    leaving->dispose();
    auto owned = std::find_if(self->leaving_.begin(), self->leaving_.end(),
                              [leaving](const auto& held) { return held.get() == leaving; });
    if (owned != self->leaving_.end()) {
      owned->release();
      self->leaving_.erase(owned);
      leaving->deleteLater();
    }
  });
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
