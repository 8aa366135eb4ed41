#pragma once

#include <memory>

#include <QString>

#include "app/src/async/serial_queue.h"
#include "app/src/data/guarded_store_file.h"
#include "app/src/data/settings/settings_repository.h"

namespace quorvel {

// The settings in R/settings.json (R the storage root), compact JSON. Loads and saves run on a worker one after
// another in call order, each through a temporary file of its own; the file ends with the last value.
class LocalSettingsRepository : public SettingsRepository {
 public:
  // A settings file larger than this is not ours: it loads as the defaults, and no save writes one.
  static constexpr qint64 kMaxFileBytes = 64 * 1024;

  explicit LocalSettingsRepository(QString root)
      : root_(std::move(root)), file_(std::make_shared<GuardedStoreFile>(filePath(), kMaxFileBytes)) {}

  // The defaults when there is no file. A file that is there but refused (too large, not a JSON object)
  // loads as the defaults too; the first save moves it aside (settings.unreadable.json, then -2, -3…)
  // and writes the new file.
  Future<AppSettings> load() override;
  // FileSystemError (Cause::tooLarge) for settings whose file would be larger than kMaxFileBytes,
  // before the old file is touched.
  Future<void> save(AppSettings settings) override;
  Future<std::optional<KeptStoreFile>> unreadFile() override;
  std::optional<KeptStoreFile> keptFile() const override;

  QString filePath() const { return root_ + QStringLiteral("/settings.json"); }

 private:
  QString root_;
  std::shared_ptr<GuardedStoreFile> file_;
  SerialQueue queue_;
};

}  // namespace quorvel
