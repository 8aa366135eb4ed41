/*
 * Hands the animation clock's running time, counted by Qt in milliseconds, to a callback in
 * microseconds, if one is set.
 */
#include "app/src/screens/community/play_ticker.h"

namespace quorvel {

PlayTicker::PlayTicker(std::function<void(std::chrono::microseconds elapsed)> onTick, QObject* parent)
    : QAbstractAnimation(parent), onTick_(std::move(onTick)) {}

void PlayTicker::updateCurrentTime(int currentTime) {
  if (onTick_) onTick_(std::chrono::milliseconds(currentTime));
}

}  // namespace quorvel
