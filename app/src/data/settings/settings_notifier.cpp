#include "app/src/data/settings/settings_notifier.h"

#include "app/src/async/future_from.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/settings/settings_repository.h"
#include "app/src/data/store_providers.h"

namespace quorvel {

const NotifierProvider<SettingsNotifier> settingsProvider("settingsProvider");

Future<AppSettings> SettingsNotifier::build(Ref& ref) { return ref.watch(settingsRepositoryProvider)->load(); }

Future<void> SettingsNotifier::updateSettings(const std::function<AppSettings(const AppSettings&)>& change) {
  return futureFrom([&] {
    const AppSettings* now = current();
    const AppSettings next = change(now ? *now : AppSettings());
    setState(AsyncValue<AppSettings>::data(next));
    return container().read(settingsRepositoryProvider)->save(next);
  });
}

Future<void> SettingsNotifier::completeOnboarding() {
  return updateSettings([](const AppSettings& s) {
    AppSettings::Changes done;
    done.onboardingDone = true;
    return s.copyWith(done);
  });
}

}  // namespace quorvel
