/*
 * Owns the listing draft and pushes a full new state to the view after each change. The view's
 * callbacks come back here: edits pass through update(), which stores the draft, clears sent_ and
 * calls sync(). Loading and submitting run as futures whose continuations also end in sync().
 * Failures are turned into a notice by note(), which syncs too, so the view has to exist before
 * anything guarded runs.
 */
#include "app/src/screens/sell/sell_screen.h"

#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/async/when_done_or_now.h"
#include "app/src/data/backend_providers.h"
#include "app/src/data/community/community_repository.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/sell/sell_view.h"

namespace quorvel {

using namespace Qt::StringLiterals;

SellScreen::SellScreen(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container), draft_(initialDraft()) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The price fields get their text only here, so it must come from the same draft that sync()
  // sends to the view.
  view_ = new SellView(QString::number(draft_.personalPriceVnd), QString::number(draft_.commercialPriceVnd));
  layout->addWidget(view_);
  // If a read fails, the pointers not yet set stay null; load(), submit() and go() test for that
  // and do nothing.
  runGuarded(this, &SellScreen::note, [this] {
    router_ = container_.read(routerProvider);
    repository_ = container_.read(communityRepositoryProvider);
  });
  // Gives the view its callbacks and the starting draft even when loading fails or takes a while.
  sync();
  runGuarded(this, &SellScreen::note, [this] { load(); });
}

ListingDraft SellScreen::initialDraft() {
  ListingDraft draft;
  draft.projectId = u"knight_idle"_s;
  draft.mode = ListingMode::paid;
  draft.personalPriceVnd = 25000;
  draft.commercialPriceVnd = 79000;
  draft.freeLicense = FreeLicense::by;
  draft.options = {ListingOption::sheet, ListingOption::source, ListingOption::json, ListingOption::gif};
  return draft;
}

Vnd SellScreen::priceOf(const QString& text) {
  bool ok = false;
  const qlonglong value = text.trimmed().toLongLong(&ok, 10);
  // An emptied field therefore counts as 0, which is below the minimum and blocks a paid draft.
  return ok ? value : 0;
}

std::optional<QString> SellScreen::priceError(const ListingDraft& draft) {
  // The limit itself passes: 10000 is accepted and 9999 is not. Prices in a free draft are not
  // looked at.
  if (draft.mode == ListingMode::paid && (draft.personalPriceVnd < kMinimumPrice || draft.commercialPriceVnd < kMinimumPrice)) {
    return kPriceError;
  }
  return std::nullopt;
}

void SellScreen::load() {
  if (!repository_) return;
  const std::shared_ptr<CommunityRepository> repository = repository_;
  const auto failed = [](SellScreen& screen, const QString& text) {
    screen.note(u"Không tải được dự án của bạn: "_s + text);
  };
  // Only the page being built loads: answers at hand are shown in its first paint.
  whenDoneOrNow<std::vector<SellableProject>>(
      futureFrom([&] { return repository->sellable(); }),
      guarded(this, failed, [this](const Future<std::vector<SellableProject>>& done) {
        projects_ = done.result();
        // The starting id may not be among the user's projects. Then the first one is taken; with
        // an empty list the id stays as it is.
        const bool known = std::any_of(projects_.begin(), projects_.end(),
                                       [this](const SellableProject& p) { return p.id == draft_.projectId; });
        // Set directly: loading is no edit, so a sent draft stays sent.
        if (!projects_.empty() && !known) draft_.projectId = projects_.front().id;
        sync();
      }));
}

std::optional<SellableProject> SellScreen::selected() const {
  for (const SellableProject& project : projects_) {
    if (project.id == draft_.projectId) return project;
  }
  if (!projects_.empty()) return projects_.front();
  return std::nullopt;
}

void SellScreen::update(const ListingDraft& draft) {
  draft_ = draft;
  sent_ = false;
  sync();
}

void SellScreen::setPrice(const std::optional<QString>& personalText, const std::optional<QString>& commercialText) {
  // Only the price whose text was given is put into the changes, so typing in one field does not
  // name the other.
  ListingDraft::Changes changes;
  if (personalText) changes.personalPriceVnd = priceOf(*personalText);
  if (commercialText) changes.commercialPriceVnd = priceOf(*commercialText);
  update(draft_.copyWith(changes));
}

void SellScreen::toggleOption(ListingOption option) {
  // The view gives this option no tap handler in paid mode; the same rule is held here for other
  // callers.
  if (option == ListingOption::tip && draft_.mode == ListingMode::paid) return;
  std::set<ListingOption> options = draft_.options;
  // erase() returns how many entries it removed, so 0 means the option was off and has to be
  // added.
  if (!options.erase(option)) options.insert(option);
  update(draft_.copyWith({.options = options}));
}

void SellScreen::submit() {
  // Command+Enter calls this without going through the button, so the conditions are tested here
  // as well. submitting_ stops a second send while the first is still running.
  if (sent_ || submitting_ || priceError(draft_) || !repository_) return;
  submitting_ = true;
  const std::shared_ptr<CommunityRepository> repository = repository_;
  const ListingDraft draft = draft_;
  // A failed submission leaves the form and the draft as they were, with a notice, and may be sent again.
  const auto failed = [](SellScreen& screen, const QString& text) {
    screen.submitting_ = false;
    screen.note(kSubmitFailed + text);
  };
  futureFrom([&] { return repository->submitListing(draft); })
      .whenDone(guarded(this, failed, [this](const Future<StudioListing>& done) {
        // Cleared before result() is asked for, so that the form can be sent again whatever the
        // outcome.
        submitting_ = false;
        // The listing itself is not used. The call makes a failed future leave for the failure
        // handler before sent_ is set.
        done.result();
        sent_ = true;
        sync();
      }));
}

void SellScreen::saveDraft() { note(u"Đã lưu nháp trên máy"_s); }

void SellScreen::note(const QString& text) {
  notice_ = text;
  sync();
}

void SellScreen::go(const QString& location) {
  if (router_) router_->go(location);
}

// Builds the whole state anew from the fields, so a change to a field shows only after this runs.
// The callbacks are wrapped so that a failure inside one ends in note().
void SellScreen::sync() {
  SellView::State state;
  state.projects = projects_;
  state.draft = draft_;
  state.selected = selected();
  state.sent = sent_;
  state.priceError = priceError(draft_);
  state.notice = notice_;
  const auto notice = &SellScreen::note;
  state.onBack = guarded(this, notice, [this] { go(Locations::of(ScreenIds::kStudio)); });
  state.onSaveDraft = guarded(this, notice, [this] { saveDraft(); });
  state.onPickProject = guarded(this, notice, [this](const QString& id) { update(draft_.copyWith({.projectId = id})); });
  state.onMode = guarded(this, notice, [this](ListingMode mode) { update(draft_.copyWith({.mode = mode})); });
  state.onFreeLicense = guarded(this, notice, [this](FreeLicense license) { update(draft_.copyWith({.freeLicense = license})); });
  state.onPersonalText = guarded(this, notice, [this](const QString& text) { setPrice(text, std::nullopt); });
  state.onCommercialText = guarded(this, notice, [this](const QString& text) { setPrice(std::nullopt, text); });
  state.onToggleOption = guarded(this, notice, [this](ListingOption option) { toggleOption(option); });
  state.onSubmit = guarded(this, notice, [this] { submit(); });
  state.onPreviewPage = guarded(this, notice, [this] { go(Locations::of(ScreenIds::kCommunity)); });
  view_->setState(std::move(state));
}

}  // namespace quorvel
