#include "app/src/data/settings/local_settings_repository.h"

#include "core/src/util/json.h"

namespace quorvel {

namespace {

// Runs on a worker. A file the reader refuses is kept as it is for the run.
AppSettings readSettings(GuardedStoreFile& file) {
  const std::optional<Json> stored = file.read();
  if (!stored) return AppSettings();
  if (!stored->is_object()) {
    file.refuse();
    return AppSettings();
  }
  return AppSettings::fromJson(*stored);
}

}  // namespace

Future<AppSettings> LocalSettingsRepository::load() {
  return queue_.runOnWorker<AppSettings>([file = file_] { return readSettings(*file); });
}

Future<void> LocalSettingsRepository::save(AppSettings settings) {
  return queue_.runOnWorker<void>([file = file_, settings] { file->write(settings.toJson()); });
}

}  // namespace quorvel
