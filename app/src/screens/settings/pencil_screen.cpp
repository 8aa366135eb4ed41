/*
 * Shows the pen settings in a PencilView and turns the view's callbacks into saved changes. Data
 * runs in a circle: a control calls its callback, apply() hands the one changed field to the
 * settings notifier, the notifier's changed signal runs sync(), and sync() gives the view a whole
 * new state. The view must exist before the first sync(), so the constructor creates it before
 * anything else touches the settings.
 */
#include "app/src/screens/settings/pencil_screen.h"

#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/settings/settings_notifier.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/settings/pencil_view.h"
#include "app/src/screens/settings/settings_sections.h"

namespace quorvel {

using namespace Qt::StringLiterals;

PencilScreen::PencilScreen(ProviderContainer& container, TargetPlatform platform, QWidget* parent)
    : QWidget(parent), container_(container) {
  setObjectName(u"pencil-screen"_s);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new PencilView(platform);
  layout->addWidget(view_);
  runGuarded(this, &PencilScreen::showNotice, [this] {
    // With this as the context object, Qt drops the connection when the screen is destroyed, so
    // sync() is not called on a dead screen.
    connect(&container_.read(settingsProvider), &NotifierBase::changed, this,
            guarded(this, &PencilScreen::showNotice, [this] { sync(); }));
  });
  sync();
}

void PencilScreen::showNotice(const QString& text) { showToast(this, text); }

AppSettings PencilScreen::shown() const {
  const AppSettings* current = container_.read(settingsProvider).current();
  return current ? *current : AppSettings();
}

void PencilScreen::apply(const AppSettings::Changes& change) {
  // What the page and the editor show goes back to what the file holds when the save fails.
  container_.read(settingsProvider)
      .applyChange(change)
      .whenDone(guarded(this, &PencilScreen::showNotice, [this](const Future<void>& done) {
        // Success needs no step here: the page is refreshed by the changed signal, not by this
        // handler.
        if (done.hasError()) showNotice(SettingsNotifier::saveFailureText(done.error()));
      }));
}

void PencilScreen::sync() {
  const auto notice = &PencilScreen::showNotice;
  PencilView::State state;
  state.settings = shown();
  // The callbacks each name one field of Changes and leave the others at their defaults, so using
  // one control does not write back what the page shows for the rest.
  state.onStylusOnly = guarded(this, notice, [this](bool on) {
    apply({.stylusOnly = on});
  });
  state.onDoubleTap = guarded(this, notice, [this](PencilDoubleTap tap) {
    apply({.doubleTap = tap});
  });
  state.onSqueeze = guarded(this, notice, [this](PencilSqueeze squeeze) {
    apply({.squeeze = squeeze});
  });
  state.onHoverPreview = guarded(this, notice, [this](bool on) {
    apply({.hoverPreview = on});
  });
  state.onPressureSize = guarded(this, notice, [this](bool on) {
    apply({.pressureSize = on});
  });
  state.onBack = guarded(this, notice, [this] { container_.read(routerProvider)->go(Locations::of(ScreenIds::kMain)); });
  state.onSection = guarded(this, notice, [this](const QString& label) {
    showNotice(SettingsSections::missingText({label, std::nullopt}));
  });
  view_->setState(std::move(state));
}

}  // namespace quorvel
