/*
 * Keeps the chip, the search text, the last list and the last notice, and passes them to the view
 * as a fresh state on each sync(). View callbacks come back into setTab, setQuery or goPhone.
 * Loads and failures both end in sync(), so the view is not changed from anywhere else here.
 */
#include "app/src/screens/phone_community/phone_community_screen.h"

#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/async/when_done_or_now.h"
#include "app/src/data/backend_providers.h"
#include "app/src/data/community/community_repository.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/phone/phone_navigation.h"
#include "app/src/screens/phone_community/phone_community_view.h"

namespace quorvel {

using namespace Qt::StringLiterals;

PhoneCommunityScreen::PhoneCommunityScreen(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new PhoneCommunityView;
  layout->addWidget(view_);
  // Needs view_ to exist, since a failure goes to note(), which calls sync(). If either read
  // throws, repository_ stays null and the load below does nothing.
  runGuarded(this, &PhoneCommunityScreen::note, [this] {
    router_ = container_.read(routerProvider);
    repository_ = container_.read(communityRepositoryProvider);
  });
  sync();
  runGuarded(this, &PhoneCommunityScreen::note, [this] { load(true); });
}

// The chosen chip shows at once, while the cards of the previous list stay until the load answers.
void PhoneCommunityScreen::setTab(CommunityTab tab) {
  tab_ = tab;
  sync();
  load();
}

void PhoneCommunityScreen::setQuery(const QString& query) {
  query_ = query;
  load();
}

void PhoneCommunityScreen::load(bool atOnce) {
  if (!repository_) return;
  const CommunityTab tab = tab_;
  const QString query = query_;
  const std::shared_ptr<CommunityRepository> repository = repository_;
  // Load failures get this prefix; the failures of the view's callbacks are noted with their bare
  // text.
  const auto failed = [](PhoneCommunityScreen& screen, const QString& text) {
    screen.note(u"Không tải được dự án: "_s + text);
  };
  using Projects = std::vector<CommunityProject>;
  const std::function<void(const Future<Projects>&)> listed =
      guarded(this, failed, [this, tab, query](const Future<Projects>& done) {
        // Taken before the check, so a failure that result() throws is noted even when the load
        // has been overtaken.
        Projects projects = done.result();
        // A result for an earlier chip or text is dropped.
        if (tab != tab_ || query != query_) return;
        projects_ = std::move(projects);
        sync();
      });
  // The lambda refers to this call's locals, so futureFrom has to run it before load() returns.
  const Future<Projects> list = futureFrom([&] { return repository->list(tab, std::nullopt, query); });
  if (atOnce) return whenDoneOrNow(list, listed);
  // A chip or typing answers a turn later: typing's handler does not rebuild the view within its call.
  list.whenDone(listed);
}

// A later notice replaces the earlier one.
void PhoneCommunityScreen::note(const QString& text) {
  notice_ = text;
  sync();
}

void PhoneCommunityScreen::goPhone(const QString& screenId, const QueryItems& query) {
  // Without a router, because its read failed, navigation taps do nothing.
  if (router_) PhoneNavigation::goPhone(*router_, screenId, query);
}

void PhoneCommunityScreen::sync() {
  PhoneCommunityView::State state;
  state.tab = tab_;
  state.projects = projects_;
  state.notice = notice_;
  const auto notice = &PhoneCommunityScreen::note;
  state.onTab = guarded(this, notice, [this](CommunityTab tab) { setTab(tab); });
  state.onQuery = guarded(this, notice, [this](const QString& text) { setQuery(text); });
  state.onSell = guarded(this, notice, [this] { goPhone(ScreenIds::kSell); });
  state.onOpen = guarded(this, notice, [this](const CommunityProject& project) {
    goPhone(ScreenIds::kPhoneProject, {{u"id"_s, project.id}});
  });
  state.onGo = guarded(this, notice, [this](const QString& id) { goPhone(id); });
  view_->setState(std::move(state));
}

}  // namespace quorvel
