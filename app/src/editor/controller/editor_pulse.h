#pragma once
// The controller's second, narrow notifier: pinged by every stroke move and hover change so that the
// canvas and the pointer readouts repaint at pointer rate while the panels, which listen to the
// controller itself, stay still. It carries no state: listeners read the controller.

#include <QObject>

namespace quorvel {

class EditorPulse final : public QObject {
  Q_OBJECT

 public:
  EditorPulse() = default;

  // Emits pinged unless disposed.
  void ping();
  // Silences every later ping and drops the listeners.
  void dispose();
  bool isDisposed() const { return disposed_; }

 signals:
  void pinged();

 private:
  bool disposed_ = false;
};

}  // namespace quorvel
