#pragma once
// The in-memory sync back-end: an account with five devices, four synced projects, one file open on a
// tablet, one sync conflict and this computer's pen tablets, seeded at construction. Each operation runs
// its whole body when called and returns a completed future (or a failed one, the state unchanged).
// The pen settings live in the store it is given: in memory by default, in the settings file for the
// application (syncRepositoryProvider).

#include <memory>

#include "app/src/data/settings/pen_settings_store.h"
#include "app/src/data/sync/sync_repository.h"

namespace quorvel {

class FakeSyncRepository : public SyncRepository {
 public:
  explicit FakeSyncRepository(std::shared_ptr<PenSettingsStore> penStore = std::make_shared<MemoryPenSettingsStore>());

  Future<std::vector<SyncedProject>> projects(std::optional<SyncedKind> kind, const QString& query) override;
  Future<QString> statusLabel() override;
  Future<std::vector<SyncDevice>> devices() override;
  Future<std::vector<TabletDevice>> tablets() override;
  Future<StorageProvider> storage() override;
  Future<StorageProvider> setStorage(StorageProvider provider) override;
  Future<std::optional<RemoteSession>> remoteSession() override;
  Future<RemoteSession> continueHere() override;
  Future<std::optional<SyncConflict>> conflict() override;
  Future<ConflictResolution> useVersion(int index) override;
  Future<ConflictResolution> keepBoth() override;
  Future<PenSettings> penSettings() override;
  Future<PenSettings> savePenSettings(const PenSettings& settings) override;

 private:
  std::shared_ptr<PenSettingsStore> penStore_;
  StorageProvider storage_ = StorageProvider::icloud;
  std::optional<RemoteSession> openFile_;
  std::optional<SyncConflict> conflict_;
  std::vector<SyncedProject> projects_;
};

}  // namespace quorvel
