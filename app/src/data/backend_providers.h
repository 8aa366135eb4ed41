#pragma once
// The providers of the in-memory back-ends: the community marketplace and library, the device sync, and
// the pen settings the editor's canvas applies. Each back-end is built on first read and lives as long as
// the container, so every page sees the same simulated state; nothing of them leaves the machine.

#include <memory>

#include "app/src/async/notifier.h"
#include "app/src/async/provider.h"
#include "app/src/data/settings/pen_settings.h"

namespace quorvel {

class CommunityRepository;
class SyncRepository;

// A FakeCommunityRepository on the clock of clockProvider (watched).
extern const Provider<std::shared_ptr<CommunityRepository>> communityRepositoryProvider;
// A FakeSyncRepository whose pen settings are kept in the settings file (through settingsProvider).
extern const Provider<std::shared_ptr<SyncRepository>> syncRepositoryProvider;
// The stored pen settings (syncRepositoryProvider watched). Whoever saves pen settings invalidates it;
// readers use PenSettings::defaults() while it loads or when it failed.
extern const FutureProvider<PenSettings> penSettingsProvider;

}  // namespace quorvel
