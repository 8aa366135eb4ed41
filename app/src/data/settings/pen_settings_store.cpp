/*
 * Routes the pen settings through the settings notifier: a load picks the pen member out of the
 * loaded settings, and a save hands the notifier a change to merge.
 */
#include "app/src/data/settings/pen_settings_store.h"

#include <QPointer>

#include "app/src/async/future_from.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/settings/settings_notifier.h"
#include "core/src/base/errors.h"

namespace quorvel {

Future<PenSettings> SettingsFilePenStore::load() {
  return futureFrom([&] {
    return container_.read(settingsProvider).loaded().then(
        [](const AppSettings& settings) { return settings.pen().value_or(PenSettings::defaults()); });
  });
}

Future<void> SettingsFilePenStore::save(const PenSettings& settings) {
  return futureFrom([&] {
    QPointer<SettingsNotifier> notifier(&container_.read(settingsProvider));
    return notifier->loaded().settled().then([notifier, settings] {
      // The notifier can be destroyed during the wait; the QPointer is null by then.
      if (!notifier) throw StateError("The settings are gone");
      return notifier->updateSettings([settings](const AppSettings& current) {
        // Built on the value current when the change runs, so other settings altered during the
        // wait are kept.
        AppSettings::Changes changes;
        changes.pen = settings;
        return current.copyWith(changes);
      });
    });
  });
}

}  // namespace quorvel
