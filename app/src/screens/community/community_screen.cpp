/*
 * Holds the filters of the community page and turns a change of them into a load whose answer
 * reaches the view as one State. The setters store their filter and call reload, which asks the
 * repository for the owned list first and then, outside the owned view, for the filtered list.
 * apply stores the answer and sync hands the view a fresh state. A generation number taken when a
 * load starts decides in apply whether its answer still counts.
 */
#include "app/src/screens/community/community_screen.h"

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/async/when_done_or_now.h"
#include "app/src/data/backend_providers.h"
#include "app/src/data/community/community_repository.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/community/community_destinations.h"

namespace quorvel {

using namespace Qt::StringLiterals;

CommunityScreen::CommunityScreen(ProviderContainer& container, QWidget* parent)
    : CommunityPage(container, ScreenIds::kCommunity, {0, [this] { setOwned(); }}, parent) {
  // The frame's "owned" entry runs inside the frame's boundary, which shows a failure as its notice.
  view_ = new CommunityView;
  // setBody calls this slot once before it returns, so view_ has to exist by then.
  shell()->setBody(view_, [this](const QvBodyInfo& info) { view_->setBodyInfo(info); });
  // If the repository cannot be read, repository_ stays null, the failure ends as a notice and
  // later reloads stop after sync.
  runGuarded(this, &CommunityScreen::loadFailed, [this] {
    repository_ = this->container().read(communityRepositoryProvider);
    reload(true);
  });
  // Gives the view its state and callbacks even when the guarded step above failed before reload
  // ran.
  sync();
}

// Choosing a tab also leaves the owned view; setKind and setQuery do not, so they narrow whichever
// view is showing.
void CommunityScreen::setTab(CommunityTab tab) {
  tab_ = tab;
  ownedOnly_ = false;
  reload();
}

void CommunityScreen::setKind(std::optional<CommunityKind> kind) {
  kind_ = kind;
  reload();
}

void CommunityScreen::setOwned() {
  ownedOnly_ = true;
  reload();
}

void CommunityScreen::leaveOwned() {
  // Without this test, choosing the route again would start a load although no filter changed.
  if (!ownedOnly_) return;
  ownedOnly_ = false;
  reload();
}

void CommunityScreen::setQuery(const QString& query) {
  query_ = query;
  reload();
}

// sync runs before the load, so the new filters show at once while the previous projects stay
// until an answer arrives.
void CommunityScreen::reload(bool atOnce) {
  const int generation = ++generation_;
  sync();
  if (!repository_) return;
  // A copy, because the members may change before the owned list answers, and the second request
  // must use the filters this load began with.
  const Filter filter{tab_, kind_, query_, ownedOnly_};
  const std::shared_ptr<CommunityRepository> repository = repository_;
  using Projects = std::vector<CommunityProject>;
  const std::function<void(const Future<Projects>&)> ownedDone =
      guarded(this, &CommunityScreen::loadFailed, [this, generation, filter, repository](const Future<Projects>& done) {
        const Projects& owned = done.result();
        // Counts the whole owned list, so the navigation entry's number does not shrink with the
        // kind or the query.
        const int ownedCount = static_cast<int>(owned.size());
        if (filter.ownedOnly) {
          apply(generation, ownedMatching(owned, filter), ownedCount);
          return;
        }
        // Here the page is being built or a turn of the event loop runs: a list at hand is shown at once.
        whenDoneOrNow<Projects>(
            futureFrom([&] { return repository->list(filter.tab, filter.kind, filter.query); }),
            guarded(this, &CommunityScreen::loadFailed, [this, generation, ownedCount](const Future<Projects>& listed) {
              apply(generation, listed.result(), ownedCount);
            }));
      });
  const Future<Projects> owned = futureFrom([&] { return repository->owned(); });
  if (atOnce) return whenDoneOrNow(owned, ownedDone);
  // A later load answers a turn later: the frame's "owned" entry, which starts one, would be rebuilt
  // under its own handler by the owned count.
  owned.whenDone(ownedDone);
}

// A query of "  Hero " becomes "hero" and keeps the title "Super HERO Pack"; one of spaces alone
// keeps all titles.
std::vector<CommunityProject> CommunityScreen::ownedMatching(const std::vector<CommunityProject>& owned,
                                                             const Filter& filter) {
  const QString query = filter.query.trimmed().toLower();
  std::vector<CommunityProject> kept;
  for (const CommunityProject& project : owned) {
    if (filter.kind && project.kind != *filter.kind) continue;
    if (!query.isEmpty() && !project.title.toLower().contains(query)) continue;
    kept.push_back(project);
  }
  return kept;
}

// If loads 5 and 6 are started and 5 answers last, it finds generation_ at 6 and changes nothing.
void CommunityScreen::apply(int generation, std::vector<CommunityProject> projects, int ownedCount) {
  // A load overtaken by a later one is dropped, never merged.
  if (generation != generation_) return;
  projects_ = std::move(projects);
  ownedCount_ = ownedCount;
  shell()->setOwnedCount(ownedCount_);
  sync();
}

void CommunityScreen::toggleLike(const CommunityProject& project) {
  const auto failed = [](CommunityScreen& screen, const QString& text) {
    screen.showNotice(u"Không thích được dự án: "_s + text);
  };
  const std::shared_ptr<CommunityRepository> repository = repository_;
  futureFrom([&] { return repository->toggleLike(project.id); })
      .whenDone(guarded(this, failed, [this](const Future<CommunityProject>& done) {
        // The returned project is not used. The call is there to bring out a failure, which goes
        // to the notice and skips the reload.
        done.result();
        reload();
      }));
}

void CommunityScreen::loadFailed(const QString& text) { showNotice(u"Không tải được dự án cộng đồng: "_s + text); }

// Builds the full State anew from the members. projects_ is empty as an optional until the first
// answer, which the view shows as loading, unlike an empty list.
void CommunityScreen::sync() {
  shell()->scaffold()->setActiveId(ownedOnly_ ? CommunityDestinations::kOwnedId : ScreenIds::kCommunity);
  CommunityView::State state;
  state.tab = tab_;
  state.kind = kind_;
  state.ownedOnly = ownedOnly_;
  state.projects = projects_;
  state.onTab = guarded(this, &CommunityScreen::loadFailed, [this](CommunityTab tab) { setTab(tab); });
  state.onKind = guarded(this, &CommunityScreen::loadFailed, [this](std::optional<CommunityKind> kind) { setKind(kind); });
  state.onSearch = guarded(this, &CommunityScreen::loadFailed, [this](const QString& text) { setQuery(text); });
  state.onSell = guarded(this, &CommunityScreen::showNotice, [this] { go(Locations::of(ScreenIds::kSell)); });
  state.onOpen = guarded(this, &CommunityScreen::showNotice,
                         [this](const CommunityProject& project) { go(Locations::projectPage(project.id)); });
  state.onLike = guarded(this, &CommunityScreen::showNotice, [this](const CommunityProject& project) { toggleLike(project); });
  view_->setState(std::move(state));
}

}  // namespace quorvel
