#pragma once
// The one live editor controller of the application, kept across screens so that changing screens or
// layouts never reloads or loses the document. Another project or demo document replaces it: the old
// controller saves first and is disposed after. When that last save fails the user is told which project
// was not saved and the controller stays held, its document in memory, until a retry stores it or the
// user discards it: nothing is dropped silently. The session also hears every history step of its controller, for a timelapse
// of the work and for an automatic version ("Tự lưu") at most every five minutes, and it writes the
// user's milestones. UI thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QObject>
#include <QString>

#include "app/src/async/future.h"
#include "app/src/data/store_providers.h"
#include "app/src/data/versions/version_store.h"
#include "app/src/editor/session/session_timelapse.h"
#include "app/src/routing/screen_ids.h"

namespace quorvel {

class EditorController;

class EditorSession final : public QObject {
  Q_OBJECT

 public:
  using Factory = std::function<std::unique_ptr<EditorController>()>;

  // A step this long or longer after the last version writes an automatic one.
  static constexpr std::int64_t kAutoVersionMicros = 300'000'000;
  static inline const QString kAutoVersionLabel = QStringLiteral("Tự lưu");

  EditorSession(std::shared_ptr<VersionStore> store, Clock clock);
  // Lets the live controller start its last save and disposes it; controllers whose save has not settled,
  // and held ones, are deleted with the session.
  ~EditorSession() override;

  // The live controller when its id is id; otherwise a new one from create, which replaces the live one.
  EditorController* obtain(const QString& id, const Factory& create, std::optional<QString> projectId = std::nullopt);
  // The live controller whatever its id; a new one from create (under id, no project) when none lives.
  EditorController* current(const QString& id, const Factory& create);

  // A version of the live document marked as a milestone; none without a controller. A store that fails
  // fails the returned future.
  Future<std::optional<DocVersion>> milestone(const QString& label);
  // A version "Tự lưu" of the live document when a step was recorded since the last version; else none.
  Future<std::optional<DocVersion>> autoVersion();

  // Where tool screens return to the editor: the location of the editor's route, with the project for a
  // project.
  QString editorLocation() const;
  // The screen id of the editor route last shown (ScreenIds::kMain at first).
  const QString& editorRoute() const { return editorRoute_; }
  // Takes the screen id of an editor route; any other id is ignored.
  void setEditorRoute(const QString& screenId);

  EditorController* controller() const { return controller_.get(); }
  const std::optional<QString>& id() const { return id_; }
  const std::optional<QString>& projectId() const { return projectId_; }
  const Timelapse& timelapse() const { return timelapse_->timelapse(); }
  // Completes once every capture asked for so far is in the timelapse.
  Future<void> timelapseIdle() { return timelapse_->idle(); }
  const QDateTime& lastAutoVersion() const { return lastAutoVersion_; }
  int stepsSinceVersion() const { return stepsSinceVersion_; }
  bool isWritingVersion() const { return versionWrites_ > 0; }

  // Ends the live controller's stroke and saves what storage does not hold yet, tries the held controllers
  // once more, then waits for the last saves of the controllers let go before and for the versions being
  // written. Never fails: a failed save shows in its controller's status (and, for a controller let go,
  // in notice and held()). Quitting waits on it.
  Future<void> settle();

  // Controllers let go whose last save failed, oldest first: kept with their unsaved document until
  // retryHeld stores it or discardHeld drops it.
  std::vector<EditorController*> held() const;
  // Saves a held controller again: released once stored, still held (its notice telling the new failure)
  // otherwise. Never fails; nothing for a controller that is not held.
  Future<void> retryHeld(EditorController* controller);
  // Drops a held controller and the edits storage does not have: the user chose to.
  void discardHeld(EditorController* controller);

  // Saves and disposes the live controller (not waiting for the save) and drops every listener.
  void dispose();

  // The text telling that a project's last edits could not be saved as its controller was let go.
  static QString unsavedNotice(const QString& name, const std::optional<QString>& reason);

 signals:
  void changed();
  // A message for the window's notices.
  void notice(const QString& text);
  // A controller joined or left held(), or a retry of one failed again.
  void heldChanged();

 private:
  EditorController* attach(std::unique_ptr<EditorController> controller, const QString& id,
                           std::optional<QString> projectId);
  // Clears the listener, flushes, then disposes; when the flush could not save, tells the user and holds
  // the controller instead.
  void release(std::unique_ptr<EditorController> controller);
  // Takes the controller out of owned (if there) and disposes it; it is deleted on the event loop.
  // Lets go of a controller whose last save has settled, or holds it when that save failed.
  void afterLastSave(EditorController* leaving);
  static void letGo(std::vector<std::unique_ptr<EditorController>>& owned, EditorController* controller);
  bool isHeld(const EditorController* controller) const;
  void onStep();
  Future<std::optional<DocVersion>> addVersion(const QString& label, bool milestone);
  static Timelapse::TimePoint timePoint(const QDateTime& time);

  std::shared_ptr<VersionStore> store_;
  Clock clock_;
  std::unique_ptr<EditorController> controller_;
  // Controllers let go of whose last save has not settled yet; deleted with the session at the latest.
  std::vector<std::unique_ptr<EditorController>> leaving_;
  // The last saves of the controllers let go, until they settle.
  std::vector<Future<void>> leavingSaves_;
  // Controllers let go whose last save failed; see held().
  std::vector<std::unique_ptr<EditorController>> held_;
  std::optional<QString> id_;
  std::optional<QString> projectId_;
  std::unique_ptr<SessionTimelapse> timelapse_;
  QDateTime lastAutoVersion_;
  int stepsSinceVersion_ = 0;
  // Every version write chains after the one before, so a session's versions are written in order.
  Future<void> lastWrite_;
  int versionWrites_ = 0;
  QString editorRoute_ = ScreenIds::kMain;
  bool disposed_ = false;
};

}  // namespace quorvel
