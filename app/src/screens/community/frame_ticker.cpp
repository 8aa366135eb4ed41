/*
 * Passes the running time of Qt's animation clock, given in whole milliseconds, to a callback as
 * microseconds; an empty callback is skipped.
 */
#include "app/src/screens/community/frame_ticker.h"

namespace quorvel {

FrameTicker::FrameTicker(std::function<void(std::chrono::microseconds elapsed)> onTick, QObject* parent)
    : QAbstractAnimation(parent), onTick_(std::move(onTick)) {}

void FrameTicker::updateCurrentTime(int currentTime) {
  if (onTick_) onTick_(std::chrono::milliseconds(currentTime));
}

}  // namespace quorvel
