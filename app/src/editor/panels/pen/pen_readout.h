#pragma once
// The latest pen reading of the canvas: the pressure as a number and a bar, the tilt as a number and a
// gauge, and the device. It listens to the pen-sample notifier alone, so pen movement updates these few
// widgets in place and nothing around them.

#include <QPointer>
#include <QWidget>

class QvProgressBar;
class QvStyledText;

namespace quorvel {

class PenSampleNotifier;
class TiltGauge;

class PenReadout final : public QWidget {
  Q_OBJECT

 public:
  // The notifier must outlive the readout or be deleted first (then the readout stops following it).
  explicit PenReadout(PenSampleNotifier& samples, QWidget* parent = nullptr);

  TiltGauge* gauge() const { return gauge_; }
  // How many samples the readout has shown.
  int syncs() const { return syncs_; }

 private:
  void sync();

  QPointer<PenSampleNotifier> samples_;
  QvStyledText* pressure_ = nullptr;
  QvProgressBar* pressureBar_ = nullptr;
  QvStyledText* tilt_ = nullptr;
  QvStyledText* device_ = nullptr;
  TiltGauge* gauge_ = nullptr;
  int syncs_ = 0;
};

}  // namespace quorvel
