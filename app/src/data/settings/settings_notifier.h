#pragma once

#include <exception>
#include <functional>

#include <QString>

#include "app/src/async/notifier.h"
#include "app/src/async/saved_value.h"
#include "app/src/data/settings/app_settings.h"

namespace quorvel {

// The current settings. Every change is published at once and then saved; when saves fail the settings
// go back to what the file holds by the rule of SavedValue (the newest change decides), and each failed
// save reaches its caller, which a control tells with saveFailureText. After a save moved a settings
// file its reader refused aside, the window is told where the old file is kept.
class SettingsNotifier : public AsyncNotifier<AppSettings> {
 public:
  static inline const QString kSaveFailurePrefix = QStringLiteral("Không lưu được cài đặt: ");

  // Applies change to the current value (the defaults when there is none), publishes the result, then
  // saves it; completes when the save does, after the settings have gone back when it failed.
  Future<void> updateSettings(const std::function<AppSettings(const AppSettings&)>& change);
  // The same with onboardingDone set.
  Future<void> completeOnboarding();
  // The same with the given fields replaced.
  Future<void> applyChange(const AppSettings::Changes& change);

  // "Không lưu được cài đặt: " and the failure's text: what a control says when its change was not saved.
  static QString saveFailureText(const std::exception_ptr& error);

 protected:
  // The settings repository's load (watched).
  Future<AppSettings> build(Ref& ref) override;

 private:
  SavedValue<AppSettings> saved_;
};

extern const NotifierProvider<SettingsNotifier> settingsProvider;

}  // namespace quorvel
