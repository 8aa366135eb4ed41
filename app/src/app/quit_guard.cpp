/*
 * Turns a close request into a save followed by a second close made by the guard itself.
 * allowClose() starts the save and refuses; saved() then either closes the window or puts the
 * question, whose answer leads to stay() or closeNow(). phase_ decides what a further close
 * request does in between.
 */
#include "app/src/app/quit_guard.h"

#include "app/src/app/quit_saves.h"
#include "app/src/app/quit_view.h"
#include "app/src/async/exception_boundary.h"
#include "app/src/editor/common/window_overlay.h"

namespace quorvel {

namespace {

constexpr int kViewMaxWidth = 420;

}  // namespace

QuitGuard::QuitGuard(ProviderContainer& container, QWidget* window)
    : QObject(window), container_(container), window_(window) {}

QuitView* QuitGuard::view() const { return overlay_ ? static_cast<QuitView*>(overlay_->content()) : nullptr; }

bool QuitGuard::allowClose() {
  if (phase_ == Phase::closing) return true;
  // While saving or asking, a repeated request stops here, so no second save or overlay is
  // started.
  if (phase_ != Phase::open) return false;
  phase_ = Phase::saving;
  overlay_ = new WindowOverlay(window_, new QuitView, kViewMaxWidth);
  // Whatever goes wrong on the way, the user is asked rather than the edits dropped silently.
  auto ask = [](QuitGuard& guard, const QString& text) { guard.saved({text}); };
  Future<QStringList> done = futureFrom([this] { return saveBeforeQuit(container_); });
  done.whenDone(guarded(this, ask, [this](const Future<QStringList>& finished) { saved(finished.result()); }));
  return false;
}

void QuitGuard::saved(const QStringList& unsaved) {
  if (unsaved.isEmpty()) return closeNow();
  phase_ = Phase::asking;
  if (!view()) return;
  view()->setState({unsaved, [this] { stay(); }, [this] { closeNow(); }});
  emit asking();
}

void QuitGuard::stay() {
  // Back to open, so the next close request saves again from the beginning.
  phase_ = Phase::open;
  closeOverlay(overlay_);
}

void QuitGuard::closeNow() {
  // Set before close(), because that call comes back through allowClose(), which must now return
  // true.
  phase_ = Phase::closing;
  closeOverlay(overlay_);
  if (window_) window_->close();
}

}  // namespace quorvel
