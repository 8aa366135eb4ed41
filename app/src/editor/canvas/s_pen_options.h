#pragma once
// The two S Pen switches of the editor: whether holding the pen's button picks colours, and whether the
// pen's remote gestures step through frames. Both start on.

#include <memory>

#include <QObject>

#include "app/src/async/provider.h"

namespace quorvel {

class SPenOptions final : public QObject {
  Q_OBJECT

 public:
  SPenOptions() = default;

  bool penButtonPicks() const { return penButtonPicks_; }
  bool airAction() const { return airAction_; }
  // Each stores a different value and tells the listeners; the same value again does nothing.
  void setPenButtonPicks(bool on);
  void setAirAction(bool on);

 signals:
  void changed();

 private:
  bool penButtonPicks_ = true;
  bool airAction_ = true;
};

// One SPenOptions per container, both switches on, released with the container.
extern const Provider<std::shared_ptr<SPenOptions>> sPenOptionsProvider;

}  // namespace quorvel
