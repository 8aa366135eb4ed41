#include "app/src/data/settings/settings_notifier.h"

#include <QPointer>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/future_from.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/kept_file_notices.h"
#include "app/src/data/settings/settings_repository.h"
#include "app/src/data/store_providers.h"

namespace quorvel {

const NotifierProvider<SettingsNotifier> settingsProvider("settingsProvider");

Future<AppSettings> SettingsNotifier::build(Ref& ref) {
  std::shared_ptr<SettingsRepository> repository = ref.watch(settingsRepositoryProvider);
  std::shared_ptr<KeptFileNotices> notices = ref.read(keptFileNoticesProvider);
  return repository->load().then([repository, notices](const AppSettings& settings) {
    notices->report(repository->keptFile(), KeptFileNotices::Store::settings);
    return settings;
  });
}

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

Future<void> SettingsNotifier::applyChange(const AppSettings::Changes& change, const AppSettings::Changes& undo) {
  QPointer<SettingsNotifier> self(this);
  Promise<void> done;
  updateSettings([change](const AppSettings& s) { return s.copyWith(change); })
      .whenDone([self, undo, done](const Future<void>& saved) mutable {
        // The undo is saved too; when that fails as well, the one failure already reported says it all.
        if (saved.hasError() && self) {
          (void)self->updateSettings([undo](const AppSettings& s) { return s.copyWith(undo); });
        }
        done.settleFrom(saved);
      });
  return done.future();
}

QString SettingsNotifier::saveFailureText(const std::exception_ptr& error) {
  return kSaveFailurePrefix + failureText(error);
}

}  // namespace quorvel
