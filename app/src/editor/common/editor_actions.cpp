/*
 * Drops repeated readings and stores a new one before emitting, so listeners can read it through
 * value().
 */
#include "app/src/editor/common/editor_actions.h"

namespace quorvel {

void PenSampleNotifier::set(const PenSample& sample) {
  if (sample == value_) return;
  value_ = sample;
  emit changed();
}

}  // namespace quorvel
