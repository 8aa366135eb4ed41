/*
 * Holds the state behind the pen page and connects its view, the sync back-end and the test pad.
 * An input arrives through a callback set in sync(), changes a member here, and returns to the
 * view as a whole new state. Setting changes pass through update(), which shows them first and
 * then saves, with saved_ deciding what the page falls back to. Pen events take a shorter path
 * through penEvent() to syncReadings(). Where both are called, sync() comes before syncReadings(),
 * because the view draws the curve from the settings it last received.
 */
#include "app/src/screens/settings/tablet_settings_screen.h"

#include <algorithm>
#include <cmath>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/backend_providers.h"
#include "app/src/data/sync/sync_repository.h"
#include "app/src/platform/mac_tablet.h"
#include "app/src/platform/pen_test_readings.h"
#include "app/src/routing/screen_ids.h"
#include "core/src/base/errors.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {
// The driver and monitor defaults must match entries of the view's own lists letter for letter,
// since the selects use the text itself as the option value.
const QString kDefaultDriver = u"Windows Ink"_s;
const QString kDefaultMonitor = u"Màn hình 1 · 2560×1440"_s;
const QString kNoPointer = u"—"_s;
}  // namespace

TabletSettingsScreen::TabletSettingsScreen(ProviderContainer& container, QWidget* parent)
    : SettingsPage(container, ScreenIds::kTabletSettings, parent),
      driver_(kDefaultDriver),
      monitor_(kDefaultMonitor),
      pointerLabel_(kNoPointer) {
  setObjectName(u"tablet-settings-screen"_s);
  view_ = new TabletSettingsView;
  shell()->setContent(view_, [this](double width) { view_->setContentWidth(width); });
  sync();
  syncReadings();
  // The page already shows its defaults here, so an error while reading a provider ends as a
  // notice on a usable page. Loading starts before the Mac tablet is read, so a failure there does
  // not stop it; tablet_ then stays null and penEvent() takes events as they come.
  runGuarded(this, &TabletSettingsScreen::showNotice, [this] {
    repository_ = this->container().read(syncRepositoryProvider);
    load();
    tablet_ = this->container().read(macTabletProvider);
  });
}

// Fetches the tablets, then the settings, and shows both together once the second answer is in. If
// either fails, neither is applied and the notice gives the error text.
void TabletSettingsScreen::load() {
  const std::shared_ptr<SyncRepository> repository = repository_;
  const auto failed = [](TabletSettingsScreen& screen, const QString& text) {
    screen.showNotice(u"Không tải được cài đặt bút: "_s + text);
  };
  futureFrom([&] { return repository->tablets(); })
      .whenDone(guarded(this, failed, [this, repository, failed](const Future<std::vector<TabletDevice>>& listed) {
        std::vector<TabletDevice> tablets = listed.result();
        futureFrom([&] { return repository->penSettings(); })
            .whenDone(guarded(this, failed, [this, tablets](const Future<PenSettings>& done) {
              // A change made while the settings loaded is newer than what they bring.
              if (saved_.published() == 0) {
                settings_ = done.result();
                saved_.setStored(settings_);
              }
              tablets_ = tablets;
              sync();
              syncReadings();
            }));
      }));
}

void TabletSettingsScreen::update(const std::function<PenSettings(const PenSettings&)>& change) {
  // Refused before the change shows: without a back-end it could never be saved nor put back.
  const std::shared_ptr<SyncRepository> repository = repository_;
  if (!repository) throw StateError("The sync back-end is not available");
  // The change is applied to what the page shows now, not to what was last saved, so a second
  // change made during a save keeps the first.
  settings_ = change(settings_);
  sync();
  syncReadings();
  const std::uint64_t number = saved_.publish();
  const PenSettings next = settings_;
  futureFrom([&] { return repository->savePenSettings(next); })
      .whenDone(guarded(this, &TabletSettingsScreen::saveFailed, [this, number, next](const Future<PenSettings>& done) {
        // The page ends showing what the back-end holds, by the same rule as the settings themselves.
        const bool failed = done.hasError();
        // The number ties this answer to its own change, as later ones may have been published
        // meanwhile. An empty result leaves the page as it stands.
        if (const auto back = saved_.saveFinished(number, failed ? next : done.result(), failed)) {
          settings_ = *back;
          sync();
          syncReadings();
        }
        // After a failed save this raises the error to the guard, which calls saveFailed(), so the
        // provider is renewed just after a successful save.
        done.result();
        container().invalidate(penSettingsProvider);
      }));
}

void TabletSettingsScreen::saveFailed(const QString& text) { showNotice(u"Không lưu được cài đặt bút: "_s + text); }

void TabletSettingsScreen::setGamma(double gamma) {
  // Limits first, then rounds: 1.237 becomes 123.7, then 124, then 1.24, and 3.0 ends as 2.5.
  const double rounded = std::round(std::clamp(gamma, PenCurve::kMinGamma, PenCurve::kMaxGamma) * 100) / 100;
  update([rounded](const PenSettings& s) { return s.copyWith({.gamma = rounded}); });
}

void TabletSettingsScreen::dragCurve(double x, double y) {
  // The plot counts y downwards and the curve upwards, so y = 0.25 asks for an output of 0.75.
  if (const auto gamma = PenCurve::gammaThrough(settings_.thresholdPercent(), x, 1 - y)) setGamma(*gamma);
}

void TabletSettingsScreen::setDriver(const QString& driver) {
  driver_ = driver;
  sync();
}

void TabletSettingsScreen::setMonitor(const QString& monitor) {
  monitor_ = monitor;
  sync();
}

QString TabletSettingsScreen::pointerLabel(PointerDeviceKind kind) {
  switch (kind) {
    case PointerDeviceKind::touch: return u"touch"_s;
    case PointerDeviceKind::mouse: return u"mouse"_s;
    case PointerDeviceKind::stylus: return u"pen"_s;
    case PointerDeviceKind::invertedStylus: return u"eraser"_s;
    case PointerDeviceKind::trackpad: return u"trackpad"_s;
    case PointerDeviceKind::unknown: break;
  }
  return kNoPointer;
}

void TabletSettingsScreen::penEvent(const PointerEvent& raw, double x, double y) {
  // A pen that reaches the window as a mouse is a pen again while the tablet reports it near.
  const PointerEvent event = tablet_ ? tablet_->adapt(raw) : raw;
  // Forgetting the last point keeps a new stroke from being joined to the previous one; its first
  // segment starts and ends at the same point.
  if (event.type == PointerEventType::down) {
    penDown_ = true;
    lastPoint_.reset();
  }
  lastRaw_ = PenTestReadings::rawPressure(event);
  tilt_ = PenTestReadings::tiltDegrees(event.tilt, event.orientation);
  pointerLabel_ = pointerLabel(event.kind);
  if (penDown_) {
    const QPointF from = lastPoint_.value_or(QPointF(x, y));
    // The tick moves just when the stroke reports a count above zero.
    if (pad_.stroke(from.x(), from.y(), PenTestReadings::isEraser(event), x, y, settings_.curveAt(lastRaw_)) > 0) ++tick_;
    lastPoint_ = QPointF(x, y);
  }
  syncReadings();
  // Comes last so that the closing event still draws its segment and updates the readouts.
  if (event.type == PointerEventType::up || event.type == PointerEventType::cancel) penUp();
}

void TabletSettingsScreen::penUp() {
  penDown_ = false;
  lastPoint_.reset();
}

void TabletSettingsScreen::clearPad() {
  pad_.clear();
  ++tick_;
  syncReadings();
}

void TabletSettingsScreen::syncReadings() {
  // The mapped value is worked out anew here, so changing the gamma or threshold updates it
  // without another pen event.
  view_->setReadings({lastRaw_, mapped(), tilt_, pointerLabel_, &pad_, tick_});
}

// Sends everything, callbacks included, because setState() replaces the view's whole state. The
// guards turn an error thrown in a handler into a notice.
void TabletSettingsScreen::sync() {
  const auto notice = &TabletSettingsScreen::showNotice;
  TabletSettingsView::State state;
  state.tablets = tablets_;
  state.settings = settings_;
  state.driver = driver_;
  state.monitor = monitor_;
  state.onTablet = guarded(this, notice, [this](int index) {
    update([index](const PenSettings& s) { return s.copyWith({.deviceIndex = index}); });
  });
  state.onGamma = guarded(this, notice, [this](double gamma) { setGamma(gamma); });
  state.onThreshold = guarded(this, notice, [this](int percent) {
    update([percent](const PenSettings& s) { return s.copyWith({.thresholdPercent = percent}); });
  });
  state.onMapping = guarded(this, notice, [this](PenMapping mapping) {
    update([mapping](const PenSettings& s) { return s.copyWith({.mapping = mapping}); });
  });
  state.onButton = guarded(this, notice, [this](TabletSettingsView::PenButton button, const QString& action) {
    update([button, action](const PenSettings& s) {
      switch (button) {
        case TabletSettingsView::PenButton::upper: return s.copyWith({.upperButton = action});
        case TabletSettingsView::PenButton::lower: return s.copyWith({.lowerButton = action});
        case TabletSettingsView::PenButton::eraser: break;
      }
      return s.copyWith({.eraserEnd = action});
    });
  });
  state.onDriver = guarded(this, notice, [this](const QString& driver) { setDriver(driver); });
  state.onMonitor = guarded(this, notice, [this](const QString& monitor) { setMonitor(monitor); });
  state.onDragCurve = guarded(this, notice, [this](double x, double y) { dragCurve(x, y); });
  state.onClearPad = guarded(this, notice, [this] { clearPad(); });
  state.onPen = guarded(this, notice, [this](const PointerEvent& event, double x, double y) { penEvent(event, x, y); });
  state.onPenCancel = guarded(this, notice, [this] { penUp(); });
  view_->setState(std::move(state));
}

}  // namespace quorvel
