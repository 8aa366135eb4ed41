#pragma once

#include <functional>

#include "app/src/async/notifier.h"
#include "app/src/data/settings/app_settings.h"

namespace quorvel {

// The current settings. Changes are published at once and then saved; a failed save reaches the caller
// and the published value stays.
class SettingsNotifier : public AsyncNotifier<AppSettings> {
 public:
  // Applies change to the current value (the defaults when there is none), publishes the result, then
  // saves it; completes when the save does.
  Future<void> updateSettings(const std::function<AppSettings(const AppSettings&)>& change);
  // The same with onboardingDone set.
  Future<void> completeOnboarding();

 protected:
  // The settings repository's load (watched).
  Future<AppSettings> build(Ref& ref) override;
};

extern const NotifierProvider<SettingsNotifier> settingsProvider;

}  // namespace quorvel
