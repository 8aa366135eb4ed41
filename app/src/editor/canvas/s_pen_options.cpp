/*
 * Keeps the pen's two switches and emits the same changed() for both, after the new value is
 * stored, so a listener reads the getters to learn which one moved.
 */
#include "app/src/editor/canvas/s_pen_options.h"

namespace quorvel {

void SPenOptions::setPenButtonPicks(bool on) {
  if (penButtonPicks_ == on) return;
  penButtonPicks_ = on;
  emit changed();
}

void SPenOptions::setAirAction(bool on) {
  if (airAction_ == on) return;
  airAction_ = on;
  emit changed();
}

const Provider<std::shared_ptr<SPenOptions>> sPenOptionsProvider("sPenOptionsProvider",
                                                                  [](Ref&) { return std::make_shared<SPenOptions>(); });

}  // namespace quorvel
