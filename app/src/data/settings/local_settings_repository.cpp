#include "app/src/data/settings/local_settings_repository.h"

#include "core/src/base/errors.h"
#include "core/src/util/json.h"

namespace quorvel {

namespace {

// Runs on a worker. A file the reader refuses is moved aside by the next save.
AppSettings readSettings(GuardedStoreFile& file) {
  const std::optional<Json> stored = file.read();
  if (!stored) return AppSettings();
  if (!stored->is_object()) {
    file.refuse(std::make_exception_ptr(FormatError("Settings file is not a JSON object", file.path().toStdString())));
    return AppSettings();
  }
  return AppSettings::fromJson(*stored);
}

}  // namespace

Future<AppSettings> LocalSettingsRepository::load() {
  return queue_.runOnWorker<AppSettings>([file = file_] { return readSettings(*file); });
}

Future<std::optional<KeptStoreFile>> LocalSettingsRepository::unreadFile() {
  // In the queue's turn no load or save of the file runs: its lock is free, and nothing touches the disk.
  return queue_.runOnUiThread<std::optional<KeptStoreFile>>([file = file_] { return file->refused(); });
}

std::optional<KeptStoreFile> LocalSettingsRepository::keptFile() const { return file_->setAside(); }

Future<void> LocalSettingsRepository::save(AppSettings settings) {
  return queue_.runOnWorker<void>([file = file_, settings] { file->write(settings.toJson()); });
}

}  // namespace quorvel
