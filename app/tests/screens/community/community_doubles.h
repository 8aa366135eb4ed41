#pragma once
// Doubles for the community pages: the simulated back-end whose list answers the test holds and gives
// back in any order, whose purchases it counts or makes fail; and a payment wait finished by hand.

#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

#include <QDateTime>

#include "app/src/async/provider_container.h"
#include "app/src/data/backend_providers.h"
#include "app/src/data/community/fake_community_repository.h"
#include "app/src/routing/router.h"
#include "app/src/screens/checkout/payment_wait.h"
#include "app/tests/support/startup_doubles.h"

namespace quorvel::test {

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
    if (!holdLists) return now;
    held.push_back({query, now.result(), {}});
    return held.back().promise.future();
  }
  // Gives the held call its answer, as computed when it was made.
  void answer(size_t index) { held.at(index).promise.resolve(held.at(index).answer); }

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
