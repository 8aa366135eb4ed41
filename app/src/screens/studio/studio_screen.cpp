/*
 * Loads the studio's figures, listings and wallet from the repository, keeps them as members and
 * hands them to the view. Control runs in a ring: the view calls a callback, the callback changes
 * a member or starts a load, and sync() passes the view a complete new state. A load changes the
 * members in one step at its end, so the page keeps the previous figures while it runs.
 */
#include "app/src/screens/studio/studio_screen.h"

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/async/when_done_or_now.h"
#include "app/src/data/backend_providers.h"
#include "app/src/data/community/community_repository.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/studio/studio_view.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

void loadFailed(StudioScreen& screen, const QString& text) { screen.showNotice(u"Không tải được số liệu studio: "_s + text); }

}  // namespace

StudioScreen::StudioScreen(ProviderContainer& container, QWidget* parent)
    : CommunityPage(container, ScreenIds::kStudio, {}, parent) {
  view_ = new StudioView;
  shell()->setBody(view_, [this](const QvBodyInfo& info) { view_->setBodyInfo(info); });
  // Gives the view its callbacks and an empty state first, so the page stands even when the
  // repository can't be read below. In that case repository_ stays null, and reload() and
  // withdraw() return at once.
  sync();
  runGuarded(this, loadFailed, [this] {
    repository_ = this->container().read(communityRepositoryProvider);
    reload(true);
  });
}

void StudioScreen::setRange(StudioRange range) {
  range_ = range;
  // Marks the new period in the control at once; the figures of the old one stay until the load
  // ends.
  sync();
  reload();
}

void StudioScreen::reload(bool atOnce) {
  if (!repository_) return;
  // With loads 2 and 3 both running, generation_ is 3, so the results of 2 are dropped whenever
  // they arrive. The range is copied too, so a load asks for one period throughout.
  const int generation = ++generation_;
  const StudioRange range = range_;
  const std::shared_ptr<CommunityRepository> repository = repository_;
  // One after the other; the three results apply together, and only for the newest load. Past the
  // first answer the page is being built or a turn of the event loop runs: answers at hand go on at once.
  const std::function<void(const Future<StudioStats>&)> statsDone =
      guarded(this, loadFailed, [this, generation, range, repository](const Future<StudioStats>& statsDone) {
        StudioStats stats = statsDone.result();
        whenDoneOrNow<std::vector<StudioListing>>(
            futureFrom([&] { return repository->studioListings(range); }),
            guarded(this, loadFailed,
                    [this, generation, repository, stats](const Future<std::vector<StudioListing>>& listed) {
                      std::vector<StudioListing> listings = listed.result();
                      whenDoneOrNow<StudioWallet>(
                          futureFrom([&] { return repository->wallet(); }),
                          guarded(this, loadFailed,
                                  [this, generation, stats, listings](const Future<StudioWallet>& wallet) {
                                    const StudioWallet loaded = wallet.result();
                                    // Checked once, after the last answer: an overtaken load still
                                    // sends its remaining requests, but stores nothing.
                                    if (generation != generation_) return;
                                    stats_ = stats;
                                    listings_ = listings;
                                    wallet_ = loaded;
                                    sync();
                                  }));
                    }));
      });
  const Future<StudioStats> stats = futureFrom([&] { return repository->studioStats(range); });
  if (atOnce) return whenDoneOrNow(stats, statsDone);
  stats.whenDone(statsDone);
}

void StudioScreen::withdraw() {
  if (!repository_) return;
  const std::shared_ptr<CommunityRepository> repository = repository_;
  const auto failed = [](StudioScreen& screen, const QString& text) { screen.showNotice(u"Không rút được tiền: "_s + text); };
  futureFrom([&] { return repository->withdraw(); }).whenDone(guarded(this, failed, [this](const Future<StudioWallet>& done) {
    wallet_ = done.result();
    sync();
  }));
}

void StudioScreen::sync() {
  StudioView::State state;
  state.range = range_;
  state.stats = stats_;
  state.listings = listings_;
  state.wallet = wallet_;
  const auto notice = &StudioScreen::showNotice;
  // The view needs callbacks that don't throw, so each is wrapped here with showNotice as its
  // failure handler.
  state.onRange = guarded(this, notice, [this](StudioRange range) { setRange(range); });
  state.onSell = guarded(this, notice, [this] { go(Locations::of(ScreenIds::kSell)); });
  state.onWithdraw = guarded(this, notice, [this] { withdraw(); });
  state.onCommunity = guarded(this, notice, [this] { go(Locations::of(ScreenIds::kCommunity)); });
  state.onEdit = guarded(this, notice, [this] { go(Locations::of(ScreenIds::kSell)); });
  view_->setState(std::move(state));
}

}  // namespace quorvel
