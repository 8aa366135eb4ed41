#pragma once

#include <exception>
#include <functional>

#include <QString>

#include "app/src/async/notifier.h"
#include "app/src/data/settings/app_settings.h"

namespace quorvel {

// The current settings. Changes are published at once and then saved; a failed save reaches the caller
// and the published value stays. A control that changes one setting goes through applyChange, which
// puts back what the file still holds when the save fails, and tells that with saveFailureText.
class SettingsNotifier : public AsyncNotifier<AppSettings> {
 public:
  static inline const QString kSaveFailurePrefix = QStringLiteral("Không lưu được cài đặt: ");

  // Applies change to the current value (the defaults when there is none), publishes the result, then
  // saves it; completes when the save does.
  Future<void> updateSettings(const std::function<AppSettings(const AppSettings&)>& change);
  // The same with onboardingDone set.
  Future<void> completeOnboarding();
  // Publishes change and saves it. When the save fails, undo (the values change replaced) is published
  // over the current value, so the controls show what the file holds again, and the future fails with
  // the save's error.
  Future<void> applyChange(const AppSettings::Changes& change, const AppSettings::Changes& undo);

  // "Không lưu được cài đặt: " and the failure's text: what a control says when its change was not saved.
  static QString saveFailureText(const std::exception_ptr& error);

 protected:
  // The settings repository's load (watched); a settings file it keeps unread is told to the window.
  Future<AppSettings> build(Ref& ref) override;
};

extern const NotifierProvider<SettingsNotifier> settingsProvider;

}  // namespace quorvel
