/*
 * Loads one project together with the list of followed authors, holds the page's state and passes
 * it to the view. A tap in the view comes back through a guarded callback, which calls the
 * repository; the continuation stores the answer in the fields and calls sync to show it. Buying
 * goes from openPayment through the sheet's finish callback to buy. busy_ is shared by buy and
 * download, so neither starts while the other runs. Preview ticks skip sync and go straight to the
 * view.
 */
#include "app/src/screens/phone_project/phone_project_screen.h"

#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/async/when_done_or_now.h"
#include "app/src/data/backend_providers.h"
#include "app/src/data/community/community_repository.h"
#include "app/src/editor/common/window_overlay.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_clock/frame_clock.h"
#include "app/src/screens/phone/phone_navigation.h"
#include "app/src/screens/phone_project/payment_sheet.h"
#include "app/src/screens/phone_project/phone_project_view.h"
#include "app/src/util/currency_text.h"

namespace quorvel {

using namespace Qt::StringLiterals;

PhoneProjectScreen::PhoneProjectScreen(ProviderContainer& container, std::optional<QString> id,
                                       std::shared_ptr<FrameClock> frames, QWidget* parent)
    : QWidget(parent), container_(container), id_(std::move(id)), frames_(frames ? std::move(frames) : qtFrameClock()) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Made before the first guarded step, because failed calls sync and sync needs the view.
  view_ = new PhoneProjectView;
  layout->addWidget(view_);
  runGuarded(this, &PhoneProjectScreen::failed, [this] {
    // If a read throws, the pointer it was to fill stays null. The actions test for that and do
    // nothing, and the notice from failed is what the page shows.
    router_ = container_.read(routerProvider);
    repository_ = container_.read(communityRepositoryProvider);
  });
  // Gives the view its callbacks before loading starts, so going back works while the answer is
  // pending.
  sync();
  runGuarded(this, &PhoneProjectScreen::failed, [this] { load(); });
}

PhoneProjectScreen::~PhoneProjectScreen() {
  // The ticker goes first because its callback uses clock_ and view_. The sheet lies over the
  // window and not inside the page, so it has to be closed explicitly.
  ticker_.reset();
  closeOverlay(sheet_);
}

WindowOverlay* PhoneProjectScreen::sheet() const { return sheet_; }

// Works in two steps, the project and then the followed authors, and writes no field until both
// have answered. If either fails, loaded_ stays false and the page shows the failure notice, not
// the text for a missing project.
void PhoneProjectScreen::load() {
  if (!repository_) return;
  const std::shared_ptr<CommunityRepository> repository = repository_;
  const auto loadFailed = [](PhoneProjectScreen& screen, const QString& text) {
    screen.failed(u"Không tải được dự án: "_s + text);
  };
  // Only the page being built loads: answers at hand are shown in its first paint.
  const auto show = [this, repository, loadFailed](const std::optional<CommunityProject>& project) {
    whenDoneOrNow<QStringList>(
        futureFrom([&] { return repository->following(); }),
        guarded(this, loadFailed, [this, project](const Future<QStringList>& followed) {
          const QStringList& authors = followed.result();
          project_ = project;
          loaded_ = true;
          following_ = project && authors.contains(project->author);
          // Preselects the last licence in the list, for example the third of three. Without
          // licences the id is empty.
          licenseId_ = project && !project->licenses.empty() ? project->licenses.back().id : QString();
          sync();
          // A page without a project has no preview to move, and the check on ticker_ keeps a
          // second ticker from starting.
          if (project && !ticker_) {
            ticker_ = frames_->start(guarded(this, &PhoneProjectScreen::failed, [this](std::int64_t elapsedMicros) {
              // Only a change of frame reaches the view: at 60 ticks a second that is about 4
              // updates per cycle instead of 60.
              if (clock_.tick(std::chrono::microseconds(elapsedMicros))) view_->setPreview(clock_.frame(), clock_.running());
            }));
          }
        }));
  };
  if (id_) {
    whenDoneOrNow<std::optional<CommunityProject>>(
        futureFrom([&] { return repository->byId(*id_); }),
        guarded(this, loadFailed,
                [show](const Future<std::optional<CommunityProject>>& done) { show(done.result()); }));
    return;
  }
  // Without an id: the first of the default list, the most-liked project.
  whenDoneOrNow<std::vector<CommunityProject>>(
      futureFrom([&] { return repository->list(); }),
      guarded(this, loadFailed, [show](const Future<std::vector<CommunityProject>>& done) {
        const std::vector<CommunityProject>& projects = done.result();
        // An empty list is passed on as no project, which ends as a loaded page that found
        // nothing.
        show(projects.empty() ? std::nullopt : std::optional<CommunityProject>(projects.front()));
      }));
}

// The answer replaces the whole project, so the heart and the count come from the repository and
// are not guessed here beforehand.
void PhoneProjectScreen::toggleLike() {
  if (!project_ || !repository_) return;
  const std::shared_ptr<CommunityRepository> repository = repository_;
  const QString id = project_->id;
  futureFrom([&] { return repository->toggleLike(id); })
      .whenDone(guarded(this, &PhoneProjectScreen::failed, [this](const Future<CommunityProject>& done) {
        project_ = done.result();
        sync();
      }));
}

void PhoneProjectScreen::toggleFollow() {
  // Following oneself is refused here too, although the view shows no follow button on an own
  // project.
  if (!project_ || project_->mine || !repository_) return;
  const std::shared_ptr<CommunityRepository> repository = repository_;
  const QString author = project_->author;
  futureFrom([&] { return repository->toggleFollow(author); })
      .whenDone(guarded(this, &PhoneProjectScreen::failed, [this](const Future<bool>& done) {
        following_ = done.result();
        sync();
      }));
}

// The id is stored unchecked; openPayment and buy look it up in the project and do nothing when it
// is not there.
void PhoneProjectScreen::pickLicense(const QString& licenseId) {
  licenseId_ = licenseId;
  sync();
}

void PhoneProjectScreen::togglePlay() {
  clock_.toggle();
  // Updates the preview alone, as nothing else on the page depends on the clock.
  view_->setPreview(clock_.frame(), clock_.running());
}

void PhoneProjectScreen::openPayment() {
  // A sheet that is still open blocks a second one.
  if (!project_ || sheet_ || !repository_) return;
  const std::optional<CommunityLicense> license = project_->license(licenseId_);
  if (!license) return;
  const std::shared_ptr<CommunityRepository> repository = repository_;
  // Holds the repository itself and not the page, so the sheet's check does not depend on the
  // page's fields.
  PaymentSheet::CheckDiscount check = [repository](const QString& code) { return repository->checkDiscount(code); };
  // Dismissed (no choice), the sheet leaves the page exactly as it was.
  sheet_ = PaymentSheet::open(this, project_->title, *license, std::move(check),
                              guarded(this, &PhoneProjectScreen::failed, [this](std::optional<PaymentChoice> choice) {
                                // Cleared before buy runs, so the page already counts as having no
                                // open sheet.
                                sheet_ = nullptr;
                                if (choice) buy(choice->code);
                              }));
}

void PhoneProjectScreen::buy(const QString& code) {
  // Repeats the checks of openPayment, since this method is public and the page may have changed
  // while the sheet was open.
  if (!project_ || !project_->license(licenseId_) || busy_ || !repository_) return;
  // Set and shown before the call goes out, so the buy button has no action while the purchase
  // runs.
  busy_ = true;
  sync();
  const std::shared_ptr<CommunityRepository> repository = repository_;
  // The project and licence are copied because the continuations run later, when project_ and
  // licenseId_ may hold something else.
  const CommunityProject bought = *project_;
  const QString license = licenseId_;
  // A failed purchase returns the page to where it was: not busy, not owned, with a notice.
  const auto purchaseFailed = [](PhoneProjectScreen& screen, const QString& text) {
    screen.busy_ = false;
    screen.failed(kPurchaseFailed + text);
  };
  futureFrom([&] { return repository->purchase(bought.id, license, code); })
      .whenDone(guarded(this, purchaseFailed, [this, repository, bought, purchaseFailed](const Future<CommunityOrder>& done) {
        const CommunityOrder order = done.result();
        // Reads the project again after the purchase, so that the page shows the repository's
        // record of it.
        futureFrom([&] { return repository->byId(bought.id); })
            .whenDone(guarded(this, purchaseFailed, [this, bought, order](const Future<std::optional<CommunityProject>>& fresh) {
              const std::optional<CommunityProject> copy = fresh.result();
              busy_ = false;
              // If the repository returns no such project, the copy from before the purchase is
              // carried on, so the page does not turn empty.
              project_ = copy ? *copy : bought.copyWith(std::nullopt, true);
              // The amount is taken from the order and not from what the sheet displayed.
              notice_ = u"Đã mua · đơn "_s + order.id + u" · "_s + formatVnd(static_cast<double>(order.quote.totalVnd()));
              noticeFailed_ = false;
              sync();
            }));
      }));
}

void PhoneProjectScreen::download() {
  if (!project_ || busy_ || !repository_) return;
  busy_ = true;
  sync();
  const std::shared_ptr<CommunityRepository> repository = repository_;
  const QString id = project_->id;
  // Clears busy_ first, because failed calls sync, which would otherwise show the page as still
  // busy.
  const auto downloadFailed = [](PhoneProjectScreen& screen, const QString& text) {
    screen.busy_ = false;
    screen.failed(kDownloadFailed + text);
  };
  futureFrom([&] { return repository->download(id); })
      .whenDone(guarded(this, downloadFailed, [this](const Future<CommunityProject>& done) {
        // Read before any field changes: if it throws, project_ stays as it was and downloadFailed
        // clears busy_.
        const CommunityProject copy = done.result();
        busy_ = false;
        project_ = copy;
        notice_ = u"Đã tải về · có trong \"Đã mua & tải\""_s;
        noticeFailed_ = false;
        sync();
      }));
}

void PhoneProjectScreen::failed(const QString& text) {
  // The text and its flag are set together, as the view picks the notice's colour by the flag.
  notice_ = text;
  noticeFailed_ = true;
  sync();
}

void PhoneProjectScreen::goPhone(const QString& screenId) {
  if (router_) PhoneNavigation::goPhone(*router_, screenId);
}

// Passes the full state each time, so callers only change fields and need not know which parts of
// the view depend on them.
void PhoneProjectScreen::sync() {
  PhoneProjectView::State state;
  state.project = project_;
  state.loaded = loaded_;
  state.following = following_;
  state.licenseId = licenseId_;
  state.notice = notice_;
  state.noticeFailed = noticeFailed_;
  state.busy = busy_;
  state.frame = clock_.frame();
  state.playing = clock_.running();
  const auto notice = &PhoneProjectScreen::failed;
  state.onBack = guarded(this, notice, [this] { goPhone(ScreenIds::kPhoneCommunity); });
  state.onLike = guarded(this, notice, [this] { toggleLike(); });
  state.onFollow = guarded(this, notice, [this] { toggleFollow(); });
  state.onPickLicense = guarded(this, notice, [this](const QString& id) { pickLicense(id); });
  state.onTogglePlay = guarded(this, notice, [this] { togglePlay(); });
  state.onBuy = guarded(this, notice, [this] { openPayment(); });
  state.onDownload = guarded(this, notice, [this] { download(); });
  state.onOpenEditor = guarded(this, notice, [this] { goPhone(ScreenIds::kPhoneEditor); });
  view_->setState(std::move(state));
}

}  // namespace quorvel
