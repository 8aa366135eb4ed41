#pragma once
// The interface of the simulated multi-device sync and of the pen-tablet settings. Every operation
// returns a future; failures (StateError, ArgumentError, RangeError) arrive through it.

#include <optional>
#include <vector>

#include <QString>

#include "app/src/async/future.h"
#include "app/src/data/settings/pen_settings.h"
#include "app/src/data/sync/sync_records.h"

namespace quorvel {

class SyncRepository {
 public:
  virtual ~SyncRepository() = default;

  // The synced projects of a kind (none: all) whose name contains the query, case ignored.
  virtual Future<std::vector<SyncedProject>> projects(std::optional<SyncedKind> kind, const QString& query) = 0;
  // The sync state in one line for the phone home.
  virtual Future<QString> statusLabel() = 0;
  virtual Future<std::vector<SyncDevice>> devices() = 0;
  virtual Future<std::vector<TabletDevice>> tablets() = 0;
  virtual Future<StorageProvider> storage() = 0;
  virtual Future<StorageProvider> setStorage(StorageProvider provider) = 0;
  virtual Future<std::optional<RemoteSession>> remoteSession() = 0;
  // Takes over the file open elsewhere; StateError "No session to continue" when there is none.
  virtual Future<RemoteSession> continueHere() = 0;
  virtual Future<std::optional<SyncConflict>> conflict() = 0;
  // StateError "No conflict" when none is pending; RangeError (index) outside the conflict's versions.
  virtual Future<ConflictResolution> useVersion(int index) = 0;
  // StateError "No conflict" when none is pending.
  virtual Future<ConflictResolution> keepBoth() = 0;
  virtual Future<PenSettings> penSettings() = 0;
  // Validates and stores the settings, completing with what was stored: ArgumentError (gamma) "Must be
  // positive" for a gamma of 0 or less, RangeError (threshold) outside 0..99, in that order.
  virtual Future<PenSettings> savePenSettings(const PenSettings& settings) = 0;
};

}  // namespace quorvel
