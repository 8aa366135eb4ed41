#pragma once

#include <QString>

#include "app/src/async/serial_queue.h"
#include "app/src/data/settings/settings_repository.h"

namespace quorvel {

// The settings in R/settings.json (R the storage root), compact JSON. Loads and saves run on a worker one after
// another in call order, each through a temporary file of its own; the file ends with the last value.
class LocalSettingsRepository : public SettingsRepository {
 public:
  // A settings file larger than this is not ours: it loads as the defaults.
  static constexpr qint64 kMaxFileBytes = 64 * 1024;

  explicit LocalSettingsRepository(QString root) : root_(std::move(root)) {}

  Future<AppSettings> load() override;
  Future<void> save(AppSettings settings) override;

  QString filePath() const { return root_ + QStringLiteral("/settings.json"); }

 private:
  QString root_;
  SerialQueue queue_;
};

}  // namespace quorvel
