#pragma once
// A ticker on Qt's animation clock: once per display frame it tells its callback the time since it
// started. It runs until stopped or destroyed; tests drive it with a manual animation driver.

#include <chrono>
#include <functional>

#include <QAbstractAnimation>

namespace quorvel {

class PlayTicker : public QAbstractAnimation {
  Q_OBJECT

 public:
  // onTick must not throw: owners hand over a guarded callback.
  explicit PlayTicker(std::function<void(std::chrono::microseconds elapsed)> onTick, QObject* parent = nullptr);

  int duration() const override { return -1; }

 protected:
  void updateCurrentTime(int currentTime) override;

 private:
  std::function<void(std::chrono::microseconds)> onTick_;
};

}  // namespace quorvel
