#include "app/src/data/settings/local_settings_repository.h"

#include "app/src/async/atomic_file.h"
#include "app/src/data/stored_json.h"
#include "core/src/util/json.h"

namespace quorvel {

namespace {

// Runs on a worker.
AppSettings readSettings(const QString& path, qint64 maxBytes) {
  const std::optional<Json> stored = StoredJson::read(path, maxBytes);
  if (!stored || !stored->is_object()) return AppSettings();
  return AppSettings::fromJson(*stored);
}

}  // namespace

Future<AppSettings> LocalSettingsRepository::load() {
  return queue_.runOnWorker<AppSettings>([path = filePath()] { return readSettings(path, kMaxFileBytes); });
}

Future<void> LocalSettingsRepository::save(AppSettings settings) {
  return queue_.runOnWorker<void>([root = root_, target = filePath(), settings] {
    AtomicFile::ensureFolder(root);
    const std::string text = StoredJson::compact(settings.toJson());
    AtomicFile::write(target, QByteArrayView(text.data(), qsizetype(text.size())));
  });
}

}  // namespace quorvel
