#pragma once
// The tablet settings page (ScreenIds::kTabletSettings) in the settings frame: the pen tablets of the sync
// back-end and the pen settings (tablet, pressure curve, start threshold, mapping, pen buttons), with a
// test pad showing raw and curved pressure, tilt and pointer kind live. A change shows at once, is saved
// through the back-end (into the settings file) and then renews penSettingsProvider, which the editor
// follows; when saves fail the page goes back to what is stored (SavedValue) and says so. Driver and
// monitor stay on the page.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QPointF>

#include "app/src/async/saved_value.h"
#include "app/src/data/settings/pen_settings.h"
#include "app/src/data/sync/pen_pad.h"
#include "app/src/data/sync/sync_records.h"
#include "app/src/platform/pointer_event.h"
#include "app/src/screens/settings/settings_page.h"
#include "app/src/screens/settings/tablet_settings_view.h"

namespace quorvel {

class MacTablet;
class SyncRepository;

class TabletSettingsScreen : public SettingsPage {
  Q_OBJECT

 public:
  explicit TabletSettingsScreen(ProviderContainer& container, QWidget* parent = nullptr);

  TabletSettingsView* view() const { return view_; }
  const PenSettings& settings() const { return settings_; }
  const std::vector<TabletDevice>& tablets() const { return tablets_; }
  const QString& driver() const { return driver_; }
  const QString& monitor() const { return monitor_; }
  const PenPad& pad() const { return pad_; }
  int tick() const { return tick_; }
  double lastRaw() const { return lastRaw_; }
  // The last raw pressure through the current curve.
  double mapped() const { return settings_.curveAt(lastRaw_); }

  // Shows change(settings) at once, then stores it and renews the editor's pen settings.
  void update(const std::function<PenSettings(const PenSettings&)>& change);
  // The gamma limited to 0.4..2.5 and rounded to two decimals (halves away from zero).
  void setGamma(double gamma);
  // A point of the plot (y from the top): the gamma whose curve passes through it, when one tells.
  void dragCurve(double x, double y);
  void setDriver(const QString& driver);
  void setMonitor(const QString& monitor);
  // One pointer event over the pad at normalised (x, y): readouts, and a stroke while the pointer is down.
  void penEvent(const PointerEvent& event, double x, double y);
  void penUp();
  void clearPad();

  static QString pointerLabel(PointerDeviceKind kind);

 private:
  void load();
  void sync();
  void syncReadings();
  void saveFailed(const QString& text);

  std::shared_ptr<SyncRepository> repository_;
  std::shared_ptr<MacTablet> tablet_;
  TabletSettingsView* view_ = nullptr;
  std::vector<TabletDevice> tablets_;
  PenSettings settings_;
  // What the back-end holds as far as the page knows: put back when saves fail.
  SavedValue<PenSettings> saved_;
  QString driver_;
  QString monitor_;
  PenPad pad_;
  double lastRaw_ = 0;
  std::pair<int, int> tilt_{0, 0};
  QString pointerLabel_;
  bool penDown_ = false;
  std::optional<QPointF> lastPoint_;
  int tick_ = 0;
};

}  // namespace quorvel
