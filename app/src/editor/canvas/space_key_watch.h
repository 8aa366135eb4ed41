#pragma once
// Whether the Space bar is held right now. Qt reports modifiers with every input event but not Space, so
// the watch follows Space's presses and releases across the whole application.

#include <QObject>

namespace quorvel {

class SpaceKeyWatch final : public QObject {
  Q_OBJECT

 public:
  // Watches every key event of the application object from now until destroyed.
  SpaceKeyWatch();
  ~SpaceKeyWatch() override;

  bool held() const { return held_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool held_ = false;
};

}  // namespace quorvel
