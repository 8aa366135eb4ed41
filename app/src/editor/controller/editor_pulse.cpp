/*
 * Emits pinged until disposed; disposal is final and also disconnects the listeners.
 */
#include "app/src/editor/controller/editor_pulse.h"

namespace quorvel {

void EditorPulse::ping() {
  if (!disposed_) emit pinged();
}

void EditorPulse::dispose() {
  disposed_ = true;
  disconnect(this, nullptr, nullptr, nullptr);
}

}  // namespace quorvel
