#include "app/src/data/settings/local_settings_repository.h"

#include "app/src/async/atomic_file.h"
#include "app/src/data/stored_json.h"
#include "core/src/util/json.h"

namespace quorvel {

Future<AppSettings> LocalSettingsRepository::load() {
  const std::optional<Json> stored = StoredJson::read(filePath(), kMaxFileBytes);
  if (!stored || !stored->is_object()) return readyFuture(AppSettings());
  return readyFuture(AppSettings::fromJson(*stored));
}

Future<void> LocalSettingsRepository::save(AppSettings settings) {
  return queue_.runOnWorker<void>([root = root_, target = filePath(), settings] {
    AtomicFile::ensureFolder(root);
    const std::string text = StoredJson::compact(settings.toJson());
    AtomicFile::write(target, QByteArrayView(text.data(), qsizetype(text.size())));
  });
}

}  // namespace quorvel
