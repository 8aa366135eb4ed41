#pragma once

#include <optional>

#include "app/src/async/future.h"
#include "app/src/data/kept_store_file.h"
#include "app/src/data/settings/app_settings.h"

namespace quorvel {

// Where the settings live. load never fails; a failed save reaches its caller.
class SettingsRepository {
 public:
  virtual ~SettingsRepository() = default;
  // The stored settings, or the defaults when there are none or they cannot be read.
  virtual Future<AppSettings> load() = 0;
  // Completes when the stored settings have been replaced.
  virtual Future<void> save(AppSettings settings) = 0;
  // The stored file the loads asked for so far found but could not read, while it is still in its place
  // (keptAs empty): answered in turn after them, so asked right after a load it tells what that load
  // refused. Nothing when there is none, or once a save has moved it aside.
  virtual Future<std::optional<KeptStoreFile>> unreadFile() { return readyFuture(std::optional<KeptStoreFile>()); }
  // The stored file a load found but could not read, once a save has moved it aside to keep it (and
  // written the new file in its place); nothing before, and when there is none.
  virtual std::optional<KeptStoreFile> keptFile() const { return std::nullopt; }
};

}  // namespace quorvel
