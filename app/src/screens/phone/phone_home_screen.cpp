/*
 * Feeds the home view one full state at a time and turns the view's callbacks into loads or page
 * changes. The constructor first shows a state without projects, then obtains the repository and
 * starts two independent requests, the project list and the status label. Each answer is stored in
 * a field and pushed out through sync(), in whichever order they arrive. Filter and search changes
 * store their value first and then call load(), which works from the fields.
 */
#include "app/src/screens/phone/phone_home_screen.h"

#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/backend_providers.h"
#include "app/src/data/sync/sync_repository.h"
#include "app/src/routing/router.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/phone/phone_home_view.h"
#include "app/src/screens/phone/phone_navigation.h"

namespace quorvel {

using namespace Qt::StringLiterals;

PhoneHomeScreen::PhoneHomeScreen(ProviderContainer& container, QWidget* parent) : QWidget(parent), container_(container) {
  setObjectName(u"phone-home-screen"_s);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new PhoneHomeView;
  layout->addWidget(view_);
  // Comes before anything that can fail, so the view has its callbacks even if reading the
  // repository throws.
  sync();
  runGuarded(this, &PhoneHomeScreen::showNotice, [this] {
    repository_ = container_.read(syncRepositoryProvider);
    load();
    const std::shared_ptr<SyncRepository> repository = repository_;
    // The lambda holds a local by reference, so futureFrom has to call it before this block ends.
    futureFrom([&] { return repository->statusLabel(); })
        .whenDone(guarded(this, &PhoneHomeScreen::showNotice, [this](const Future<QString>& done) {
          status_ = done.result();
          sync();
        }));
  });
}

void PhoneHomeScreen::showNotice(const QString& text) { showToast(this, u"Không tải được dự án: "_s + text); }

void PhoneHomeScreen::setKind(std::optional<SyncedKind> kind) {
  kind_ = kind;
  sync();
  load();
}

// No sync() here: the state carries no search text, so the view has nothing new to show until the
// load answers.
void PhoneHomeScreen::setQuery(const QString& query) {
  query_ = query;
  load();
}

void PhoneHomeScreen::load() {
  // Null if the constructor's read threw; filter changes and typing then load nothing.
  if (!repository_) return;
  const std::optional<SyncedKind> kind = kind_;
  const QString query = query_;
  const std::shared_ptr<SyncRepository> repository = repository_;
  futureFrom([&] { return repository->projects(kind, query); })
      .whenDone(guarded(this, &PhoneHomeScreen::showNotice, [this, kind, query](const Future<std::vector<SyncedProject>>& done) {
        // Overtaken by a newer filter or search: dropped, never merged.
        if (kind != kind_ || query != query_) return;
        // Read after the check, so a failure that result() raises for an overtaken load shows no
        // toast.
        projects_ = done.result();
        sync();
      }));
}

void PhoneHomeScreen::go(const QString& screenId) { PhoneNavigation::goPhone(*container_.read(routerProvider), screenId); }

void PhoneHomeScreen::sync() {
  const auto notice = [](PhoneHomeScreen& screen, const QString& text) { showToast(&screen, text); };
  PhoneHomeView::State state;
  state.kind = kind_;
  state.projects = projects_;
  state.status = status_;
  state.onKind = guarded(this, notice, [this](std::optional<SyncedKind> kind) { setKind(kind); });
  state.onQuery = guarded(this, notice, [this](const QString& text) { setQuery(text); });
  state.onGo = guarded(this, notice, [this](const QString& screenId) { go(screenId); });
  view_->setState(std::move(state));
}

}  // namespace quorvel
