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
  saved_.publish();
  QPointer<SettingsNotifier> self(this);
  std::shared_ptr<SettingsRepository> repository = ref.watch(settingsRepositoryProvider);
  std::shared_ptr<KeptFileNotices> notices = ref.read(keptFileNoticesProvider);
  Future<AppSettings> loading = repository->load();
  // A file the load refused is told now: the defaults stand in for it until a save moves it aside, and
  // the user's own settings must not seem lost.
  repository->unreadFile().whenDone([notices](const Future<std::optional<KeptStoreFile>>& unread) {
    if (!unread.hasError()) notices->reportUnread(unread.result(), KeptFileNotices::Store::settings);
  });
  return loading.then([self](const AppSettings& settings) {
    // Loads and saves finish in the order the repository runs them, so this is what the file holds now.
    if (self) self->saved_.setStored(settings);
    return settings;
  });
}

Future<void> SettingsNotifier::updateSettings(const std::function<AppSettings(const AppSettings&)>& change) {
  return futureFrom([&] {
    const AppSettings* now = current();
    const AppSettings next = change(now ? *now : AppSettings());
    std::shared_ptr<SettingsRepository> repository = container().read(settingsRepositoryProvider);
    std::shared_ptr<KeptFileNotices> notices = container().read(keptFileNoticesProvider);
    setState(AsyncValue<AppSettings>::data(next));
    const std::uint64_t number = saved_.publish();
    QPointer<SettingsNotifier> self(this);
    Promise<void> done;
    // A save that throws at once fails like one that fails later: the settings go back all the same.
    futureFrom([&] { return repository->save(next); }).whenDone(
        [self, number, next, repository, notices, done](const Future<void>& saved) mutable {
          notices->report(repository->keptFile(), KeptFileNotices::Store::settings);
          // The controls show what is stored before the caller hears of the outcome.
          try {
            const auto back = self ? self->saved_.saveFinished(number, next, saved.hasError()) : std::nullopt;
            if (back) self->setState(AsyncValue<AppSettings>::data(*back));
          } catch (...) {
            done.reject(std::current_exception());
          }
          done.settleFrom(saved);
        });
    return done.future();
  });
}

Future<void> SettingsNotifier::completeOnboarding() {
  return updateSettings([](const AppSettings& s) {
    AppSettings::Changes done;
    done.onboardingDone = true;
    return s.copyWith(done);
  });
}

Future<void> SettingsNotifier::applyChange(const AppSettings::Changes& change) {
  return updateSettings([change](const AppSettings& s) { return s.copyWith(change); });
}

QString SettingsNotifier::saveFailureText(const std::exception_ptr& error) {
  return kSaveFailurePrefix + failureText(error);
}

}  // namespace quorvel
