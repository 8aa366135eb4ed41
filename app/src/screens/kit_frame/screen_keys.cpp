#include "app/src/screens/kit_frame/screen_keys.h"

#include <QKeyEvent>

namespace quorvel {

void runScreenKey(QKeyEvent* event, const std::function<void()>& onBack, const ScreenShortcuts& shortcuts) {
  const KeyChord chord = KeyChord::of(*event);
  // A copy: the action may replace the state that holds the bindings.
  std::function<void()> action;
  if (chord == KeyChord::plain(Qt::Key_Escape)) action = onBack;
  for (const auto& [bound, callback] : shortcuts) {
    if (bound == chord) action = callback;
  }
  if (!action) return event->ignore();
  event->accept();
  action();
}

}  // namespace quorvel
