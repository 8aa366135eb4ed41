#pragma once

#include <exception>
#include <functional>

#include <QString>

#include "app/src/async/notifier.h"
#include "app/src/async/saved_value.h"
#include "app/src/data/settings/app_settings.h"

namespace quorvel {

// The current settings. Changes are published at once and then saved; a failed save reaches the caller
// and the published value stays. A control that changes one setting goes through applyChange, which
// puts back what the file holds when the save fails (unless a later change is still to be saved, whose
// outcome decides), and tells that with saveFailureText. After a save moved a settings file its reader
// refused aside, the window is told where the old file is kept.
class SettingsNotifier : public AsyncNotifier<AppSettings> {
 public:
  static inline const QString kSaveFailurePrefix = QStringLiteral("Không lưu được cài đặt: ");

  // Applies change to the current value (the defaults when there is none), publishes the result, then
  // saves it; completes when the save does.
  Future<void> updateSettings(const std::function<AppSettings(const AppSettings&)>& change);
  // The same with onboardingDone set.
  Future<void> completeOnboarding();
  // Publishes change and saves it. When the save fails and nothing has been published since, what the
  // file holds is published again, so the controls show it, and the future fails with the save's error.
  Future<void> applyChange(const AppSettings::Changes& change);

  // "Không lưu được cài đặt: " and the failure's text: what a control says when its change was not saved.
  static QString saveFailureText(const std::exception_ptr& error);

 protected:
  // The settings repository's load (watched).
  Future<AppSettings> build(Ref& ref) override;

 private:
  // Publishes change applied to the current value and saves the result; putBack: a failed save gives
  // way to the stored value.
  Future<void> publishAndSave(const std::function<AppSettings(const AppSettings&)>& change, bool putBack);

  SavedValue<AppSettings> saved_;
};

extern const NotifierProvider<SettingsNotifier> settingsProvider;

}  // namespace quorvel
