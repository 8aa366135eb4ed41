/*
 * Wires the fake back-ends to their repository interfaces and derives the pen settings from the
 * sync repository. The providers hand out pointers to the interface, so a different implementation
 * can be put in by changing the lambda alone.
 */
#include "app/src/data/backend_providers.h"

#include "app/src/async/provider_container.h"
#include "app/src/data/community/fake_community_repository.h"
#include "app/src/data/settings/pen_settings_store.h"
#include "app/src/data/store_providers.h"
#include "app/src/data/sync/fake_sync_repository.h"

namespace quorvel {

const Provider<std::shared_ptr<CommunityRepository>> communityRepositoryProvider(
    "communityRepositoryProvider", [](Ref& ref) -> std::shared_ptr<CommunityRepository> {
      return std::make_shared<FakeCommunityRepository>(ref.watch(clockProvider));
    });

const Provider<std::shared_ptr<SyncRepository>> syncRepositoryProvider(
    "syncRepositoryProvider", [](Ref& ref) -> std::shared_ptr<SyncRepository> {
      // The store gets the container, not this callback's ref.
      return std::make_shared<FakeSyncRepository>(std::make_shared<SettingsFilePenStore>(ref.container()));
    });

const FutureProvider<PenSettings> penSettingsProvider("penSettingsProvider", [](Ref& ref) {
  return ref.watch(syncRepositoryProvider)->penSettings();
});

}  // namespace quorvel
