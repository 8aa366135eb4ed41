#include "app/src/data/settings/local_settings_repository.h"

#include "core/src/util/json.h"

namespace quorvel {

Future<AppSettings> LocalSettingsRepository::load() {
  const std::optional<Json> stored = file_->read();
  if (!stored) return readyFuture(AppSettings());
  if (!stored->is_object()) {
    file_->refuse();
    return readyFuture(AppSettings());
  }
  return readyFuture(AppSettings::fromJson(*stored));
}

Future<void> LocalSettingsRepository::save(AppSettings settings) {
  return queue_.runOnWorker<void>([file = file_, settings] { file->write(settings.toJson()); });
}

}  // namespace quorvel
