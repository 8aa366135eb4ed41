/*
 * Keeps one question over the window in step with the controllers the session holds. The session's
 * signal leads to sync(), which closes the overlay when nothing is held and otherwise asks about
 * the front controller. The buttons lead to retry() or discard(), and the sync() that follows
 * moves on to the next held controller.
 */
#include "app/src/app/held_save_prompt.h"

#include <vector>

#include "app/src/app/quit_view.h"
#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"
#include "app/src/editor/common/window_overlay.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

constexpr int kViewMaxWidth = 420;

}  // namespace

HeldSavePrompt::HeldSavePrompt(ProviderContainer& container, QWidget* window)
    : QObject(window), session_(container.read(editorSessionProvider).get()), window_(window) {
  connect(session_.data(), &EditorSession::heldChanged, this, guarded(this, &HeldSavePrompt::failed, [this] { sync(); }));
}

QuitView* HeldSavePrompt::view() const { return overlay_ ? static_cast<QuitView*>(overlay_->content()) : nullptr; }

void HeldSavePrompt::sync() {
  // A retry's outcome comes back through its own continuation.
  if (retrying_) return;
  const std::vector<EditorController*> held = session_ ? session_->held() : std::vector<EditorController*>();
  if (held.empty() || !window_) return closeOverlay(overlay_);
  // A button may be pressed after the controller is gone; this pointer then reads null, and
  // retry() or discard() just syncs again.
  QPointer<EditorController> first(held.front());
  if (!overlay_) overlay_ = new WindowOverlay(window_, new QuitView(kRetry, kDiscard), kViewMaxWidth);
  const QString text = EditorSession::unsavedNotice(first->name(), first->notice());
  view()->setState({{text},
                    guarded(this, &HeldSavePrompt::failed, [this, first] { retry(first); }),
                    guarded(this, &HeldSavePrompt::failed, [this, first] { discard(first); })});
  emit asking();
}

void HeldSavePrompt::retry(EditorController* controller) {
  if (!session_ || !controller) return sync();
  retrying_ = true;
  // An empty state has no unsaved text, so the view shows the saving notice and hides both
  // buttons. retrying_ is set before this, so a heldChanged during the save cannot bring the
  // question back early.
  if (view()) view()->setState({});
  auto done = [this](const Future<void>&) {
    retrying_ = false;
    sync();
  };
  session_->retryHeld(controller).whenDone(guarded(this, &HeldSavePrompt::failed, done));
}

void HeldSavePrompt::discard(EditorController* controller) {
  // The session's heldChanged brings the question up to date; a controller gone already changed nothing.
  if (session_ && controller) return session_->discardHeld(controller);
  sync();
}

void HeldSavePrompt::failed(const QString& text) {
  // The question stays, so nothing is dropped; the failure is shown with it.
  retrying_ = false;
  // With retrying_ still set, sync() would return at once and the saving notice would stay.
  sync();
  // sync() has just rewritten the details, so texts of earlier failures do not pile up.
  if (view() && view()->asking()) view()->details()->setText(view()->details()->text() + QLatin1Char('\n') + text);
}

}  // namespace quorvel
