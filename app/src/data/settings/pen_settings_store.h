#pragma once
// Where the sync back-end keeps the pen settings: in memory, or in the settings file through the settings
// notifier, so that the pen settings and the other settings are one value written by one queue.

#include "app/src/async/future.h"
#include "app/src/data/settings/pen_settings.h"

namespace quorvel {

class ProviderContainer;

class PenSettingsStore {
 public:
  virtual ~PenSettingsStore() = default;
  // The stored pen settings, or the defaults when none were stored.
  virtual Future<PenSettings> load() = 0;
  // Completes once the settings are stored.
  virtual Future<void> save(const PenSettings& settings) = 0;
};

// Pen settings that last as long as the object.
class MemoryPenSettingsStore : public PenSettingsStore {
 public:
  Future<PenSettings> load() override { return readyFuture(PenSettings(settings_)); }
  Future<void> save(const PenSettings& settings) override {
    settings_ = settings;
    return readyFuture();
  }

 private:
  PenSettings settings_;
};

// The pen member of the app settings (settingsProvider of the container, which must outlive this store).
// A save waits for the settings to have loaded, so it never writes the defaults over the user's file, then
// publishes and saves the settings with the new pen member; its failure reaches the caller.
class SettingsFilePenStore : public PenSettingsStore {
 public:
  explicit SettingsFilePenStore(ProviderContainer& container) : container_(container) {}

  Future<PenSettings> load() override;
  Future<void> save(const PenSettings& settings) override;

 private:
  ProviderContainer& container_;
};

}  // namespace quorvel
