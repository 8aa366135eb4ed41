#pragma once
// Doubles for the community pages: the simulated back-end whose list and studio-figure answers the test
// holds and gives back in any order, whose purchases and submissions it counts or makes fail, with
// projects of the test's own added to its list; a payment wait finished by hand; and the seeded projects
// by id, for views fed by hand.

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <QDateTime>

#include "app/src/async/provider_container.h"
#include "app/src/data/backend_providers.h"
#include "app/src/data/community/community_seed.h"
#include "app/src/data/community/fake_community_repository.h"
#include "app/src/routing/router.h"
#include "app/src/screens/checkout/payment_wait.h"
#include "app/tests/support/startup_doubles.h"

namespace quorvel::test {

// The seeded project with that id; none when the seed has no such project.
inline std::optional<CommunityProject> seededProject(const QString& id) {
  for (const CommunityProject& project : CommunitySeed::projects()) {
    if (project.id == id) return project;
  }
  return std::nullopt;
}

class ScriptedCommunity : public FakeCommunityRepository {
 public:
  struct HeldList {
    QString query;
    std::vector<CommunityProject> answer;
    Promise<std::vector<CommunityProject>> promise;
  };

  ScriptedCommunity() : FakeCommunityRepository([] { return QDateTime(QDate(2026, 3, 9), QTime(10, 0)); }) {}

  Future<std::vector<CommunityProject>> list(CommunityTab tab, std::optional<CommunityKind> kind,
                                             const QString& query) override {
    Future<std::vector<CommunityProject>> now = FakeCommunityRepository::list(tab, kind, query);
    if (!extra.empty()) {
      std::vector<CommunityProject> all = now.result();
      all.insert(all.begin(), extra.begin(), extra.end());
      now = readyFuture(all);
    }
    if (!holdLists) return now;
    held.push_back({query, now.result(), {}});
    return held.back().promise.future();
  }
  // Gives the held call its answer, as computed when it was made.
  void answer(size_t index) { held.at(index).promise.resolve(held.at(index).answer); }

  Future<std::optional<CommunityProject>> byId(const QString& id) override {
    for (const CommunityProject& project : extra) {
      if (project.id == id) return readyFuture(std::optional<CommunityProject>(project));
    }
    return FakeCommunityRepository::byId(id);
  }

  Future<StudioStats> studioStats(StudioRange range) override {
    Future<StudioStats> now = FakeCommunityRepository::studioStats(range);
    if (!holdStats) return now;
    heldStats.push_back({now.result(), {}});
    return heldStats.back().second.future();
  }
  // Gives the held figures call its answer.
  void answerStats(size_t index) { heldStats.at(index).second.resolve(heldStats.at(index).first); }

  Future<StudioListing> submitListing(const ListingDraft& draft) override {
    ++submitCalls;
    if (failSubmissions) return failedFuture<StudioListing>(std::make_exception_ptr(std::runtime_error("Review queue unavailable")));
    return FakeCommunityRepository::submitListing(draft);
  }

  Future<CommunityOrder> purchase(const QString& projectId, const QString& licenseId, const QString& code) override {
    ++purchaseCalls;
    if (failPurchases) {
      return failedFuture<CommunityOrder>(std::make_exception_ptr(std::runtime_error("Payment service unavailable")));
    }
    return FakeCommunityRepository::purchase(projectId, licenseId, code);
  }

  bool holdLists = false;
  std::deque<HeldList> held;
  bool failPurchases = false;
  int purchaseCalls = 0;
  bool holdStats = false;
  std::deque<std::pair<StudioStats, Promise<StudioStats>>> heldStats;
  bool failSubmissions = false;
  int submitCalls = 0;
  std::vector<CommunityProject> extra;  // listed first, found by byId
};

class ManualPaymentWait : public PaymentWait {
 public:
  Future<void> wait(int ms) override {
    asked.push_back(ms);
    waiting.emplace_back();
    return waiting.back().future();
  }
  void finishAll() {
    for (Promise<void>& promise : waiting) promise.resolve();
    waiting.clear();
  }

  std::vector<int> asked;
  std::vector<Promise<void>> waiting;
};

// The pages' container: the back-end double and a recording router, with any further overrides.
struct CommunityProviders {
  void buildContainer(std::vector<ProviderOverride> more = {}) {
    more.push_back(communityRepositoryProvider.overrideWithValue(std::static_pointer_cast<CommunityRepository>(backend)));
    more.push_back(routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router)));
    container = std::make_unique<ProviderContainer>(std::move(more));
  }

  std::shared_ptr<ScriptedCommunity> backend = std::make_shared<ScriptedCommunity>();
  std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
  std::unique_ptr<ProviderContainer> container;
};

}  // namespace quorvel::test
