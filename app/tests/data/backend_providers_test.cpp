// The back-end providers: one community back-end per container on the container's clock, one sync
// back-end whose pen settings live in the settings store, and continuations of back-end calls that
// reach a page only while it exists.
#include <gtest/gtest.h>

#include <QWidget>

#include "app/src/app/startup.h"
#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/backend_providers.h"
#include "app/src/data/community/community_repository.h"
#include "app/src/data/settings/settings_notifier.h"
#include "app/src/data/store_providers.h"
#include "app/src/data/sync/sync_repository.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/storage_fixture.h"

namespace quorvel {
namespace backend_providers_test {

using namespace Qt::StringLiterals;
using test::await;
using test::drainEvents;

// Each test builds a ProviderContainer over the fixture's root and reaches the back-ends through
// their providers, waiting on futures with await. Shared state is shown by reading a provider
// twice, and stored state by opening a second container on the same root. The last test ties
// continuations to a widget with guarded and uses drainEvents to let pending ones run.
class BackendProvidersTest : public test::StorageTest {};

TEST_F(BackendProvidersTest, OneCommunityBackEndOnTheContainersClock) {
  std::vector<ProviderOverride> overrides = storeOverrides(root);
  // The fixed clock returns in the order id below: 5 March 2026 becomes 20260305.
  overrides.push_back(clockProvider.overrideWithValue([] { return QDateTime(QDate(2026, 3, 5), QTime(9, 0)); }));
  ProviderContainer container(std::move(overrides));
  const auto repo = container.read(communityRepositoryProvider);
  EXPECT_EQ(repo, container.read(communityRepositoryProvider)) << "every page sees the same state";
  EXPECT_EQ(await(repo->purchase(u"hiep-si"_s, u"per"_s, {})).id, u"QV-20260305-0418"_s);
  // The repository is read again after the purchase, so owned is true only if both reads share
  // their state.
  EXPECT_TRUE(await(container.read(communityRepositoryProvider)->byId(u"hiep-si"_s))->owned);
  EXPECT_EQ(container.read(syncRepositoryProvider), container.read(syncRepositoryProvider));
}

TEST_F(BackendProvidersTest, PenSettingsComeFromTheSettingsFileAndSurviveANewContainer) {
  {
    // This container is gone before the next one opens, so the values read later must come from
    // the settings file, not from memory.
    ProviderContainer container(storeOverrides(root));
    EXPECT_EQ(await(container.read(penSettingsProvider).loaded()).gamma(), 1.0) << "the defaults before any save";
    // Another setting is saved first, so that a pen save that overwrote the whole file would lose
    // it and fail the last check.
    await(container.read(settingsProvider).completeOnboarding());
    const PenSettings soft = PenSettings().copyWith({.gamma = 0.6, .upperButton = u"Hoàn tác"_s});
    await(container.read(syncRepositoryProvider)->savePenSettings(soft));
    // The pen settings were already loaded with the defaults; invalidating them makes the next
    // read load what was just saved.
    container.invalidate(penSettingsProvider);
    EXPECT_EQ(await(container.read(penSettingsProvider).loaded()).preset(), PressurePreset::soft);
    drainEvents();
  }
  ProviderContainer later(storeOverrides(root));
  const PenSettings stored = await(later.read(penSettingsProvider).loaded());
  EXPECT_EQ(stored.gamma(), 0.6);
  EXPECT_EQ(stored.upperButton(), u"Hoàn tác"_s);
  EXPECT_TRUE(await(later.read(settingsProvider).loaded()).onboardingDone()) << "the other settings stay";
}

TEST_F(BackendProvidersTest, AContinuationForAPageThatIsGoneIsDropped) {
  ProviderContainer container(storeOverrides(root));
  const auto repo = container.read(communityRepositoryProvider);
  auto page = std::make_unique<QWidget>();
  int shown = 0;
  int noticed = 0;
  const auto notice = [&noticed](QWidget&, const QString&) { ++noticed; };
  const Future<std::vector<CommunityProject>> listed = repo->list(CommunityTab::hot, std::nullopt, {});
  EXPECT_TRUE(listed.isFinished()) << "the back-end completes in the call";
  listed.whenDone(guarded(page.get(), notice, [&](const Future<std::vector<CommunityProject>>&) { ++shown; }));
  // The future has already finished, yet its continuation must wait for the event loop. Destroying
  // the page before drainEvents therefore leaves both counters at 0; a continuation run inside
  // whenDone would have made shown 1.
  page.reset();
  drainEvents();
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(noticed, 0);

  auto alive = std::make_unique<QWidget>();
  repo->withdraw();
  // The second withdrawal in a row is the one that fails. result() rethrows its error inside the
  // continuation, and guarded turns it into one notice.
  repo->withdraw().whenDone(guarded(alive.get(), notice, [](const Future<StudioWallet>& done) { done.result(); }));
  drainEvents();
  EXPECT_EQ(noticed, 1) << "a failure reaches a page that still exists as its notice";
}

}  // namespace backend_providers_test
}  // namespace quorvel
