/*
 * Holds the state of one checkout page and pushes it whole to its view. Arguments load a project
 * and settle its licence; user actions come back through the callbacks that sync() hands out,
 * change members and call sync() again, so the view is redrawn from one place. The step goes from
 * form to busy to done, or back to form when the payment fails. Slow work runs as futures whose
 * last handler is guarded, so that an error ends as a notice on the page.
 */
#include "app/src/screens/checkout/checkout_screen.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/async/when_done_or_now.h"
#include "app/src/data/backend_providers.h"
#include "app/src/data/community/checkout_rules.h"
#include "app/src/data/community/community_repository.h"
#include "app/src/data/community/community_seed.h"
#include "app/src/data/exports/export_names.h"
#include "app/src/editor/common/export_job.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/screens/checkout/payment_wait.h"
#include "app/src/screens/community/open_in_editor.h"
#include "design/src/widgets/qv_text_field.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

// The state without a discount: no code, rate 0, and a message that suggests the demo code. It
// seeds the page and also replaces a code that was turned down.
Discount emptyDiscount() { return {QString(), 0, u"Thử mã "_s + CommunitySeed::kDemoCode}; }

using MaybeOrder = std::optional<CommunityOrder>;

}  // namespace

CheckoutScreen::CheckoutScreen(ProviderContainer& container, QString projectId, QString licenseId, QWidget* parent)
    : QWidget(parent), container_(container), discount_(emptyDiscount()), codeMessage_(emptyDiscount().message) {
  // It holds the keyboard when nothing inside does, and a click on its surface keeps it there; it is no
  // Tab stop, as it shows no focus of its own.
  setFocusPolicy(Qt::ClickFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Must exist before the guarded reads below: a read that fails reports through note(), which
  // calls sync() and so needs view_.
  view_ = new CheckoutView;
  layout->addWidget(view_);
  runGuarded(this, &CheckoutScreen::note, [this] {
    // If this read throws, the one after it is skipped and both pointers stay null; load(),
    // applyCode() and close() test for that.
    router_ = container_.read(routerProvider);
    repository_ = container_.read(communityRepositoryProvider);
  });
  sync();
  takeArguments(projectId, licenseId, true);
}

void CheckoutScreen::setArguments(const QString& projectId, const QString& licenseId) {
  takeArguments(projectId, licenseId, false);
}

// projectId_ starts without a value, so the first call loads whatever id it is given. Later a
// change of licence alone is ignored. The id is stored before the load, so asking again for one
// that failed to load does not retry it.
void CheckoutScreen::takeArguments(const QString& projectId, const QString& licenseId, bool atOnce) {
  if (projectId_ == projectId) return;
  projectId_ = projectId;
  licenseId_ = licenseId;
  runGuarded(this, &CheckoutScreen::note, [&] { load(projectId, atOnce); });
}

void CheckoutScreen::load(const QString& id, bool atOnce) {
  if (!repository_) return;
  const std::shared_ptr<CommunityRepository> repository = repository_;
  const auto failed = [](CheckoutScreen& screen, const QString& text) {
    screen.note(u"Không tải được dự án: "_s + text);
  };
  const std::function<void(const Future<std::optional<CommunityProject>>&)> foundDone =
      guarded(this, failed, [this](const Future<std::optional<CommunityProject>>& found) {
        // result() raises the error of a failed load, which the guard hands to failed; project_
        // then keeps its former value.
        project_ = found.result();
        // A free project is paid for as a tip; a paid one only under one of its licences, never as a tip.
        if (project_) licenseId_ = CheckoutRules::licenseFor(*project_, licenseId_);
        sync();
      });
  const Future<std::optional<CommunityProject>> found = futureFrom([&] { return repository->byId(id); });
  if (atOnce) return whenDoneOrNow(found, foundDone);
  // A new id arrives by navigation, which may come from a control the new project rebuilds.
  found.whenDone(foundDone);
}

CheckoutQuote CheckoutScreen::quote() const {
  // Without a project the price is 0, so the view can be filled before the load ends.
  return {project_ ? CheckoutRules::price(*project_, licenseId_) : 0, discount_};
}

void CheckoutScreen::pickMethod(PaymentMethod method) {
  if (step_ == CheckoutStep::busy) return;
  method_ = method;
  sync();
}

void CheckoutScreen::applyCode() {
  if (!repository_) return;
  const std::shared_ptr<CommunityRepository> repository = repository_;
  // The code is read from the field at the moment of applying; the page keeps no copy of what is
  // being typed.
  const QString code = view_->codeField()->editor()->text();
  const auto failed = [](CheckoutScreen& screen, const QString& text) { screen.note(u"Không kiểm tra được mã: "_s + text); };
  futureFrom([&] { return repository->checkDiscount(code); }).whenDone(guarded(this, failed, [this](const Future<Discount>& done) {
    const Discount& returned = done.result();
    // A rate of 0 or less means the code was refused. The discount then falls back to the empty
    // one, dropping any earlier valid code, while the message shown is still the repository's
    // answer.
    codeError_ = !(returned.rate > 0);
    discount_ = codeError_ ? emptyDiscount() : returned;
    codeMessage_ = returned.message;
    sync();
  }));
}

void CheckoutScreen::pay() {
  if (!project_ || step_ != CheckoutStep::form) return;
  // Set and shown before the wait starts, so that a second press meets the step test above and
  // does nothing.
  step_ = CheckoutStep::busy;
  sync();
  const std::shared_ptr<CommunityRepository> repository = repository_;
  const std::shared_ptr<PaymentWait> wait = container_.read(paymentWaitProvider);
  // The purchase works on these copies. Members may change or vanish during the wait, so the
  // middle step of the chain must not capture this.
  const QString id = project_->id;
  const QString license = licenseId_;
  const QString code = discount_.code;
  const bool tip = CheckoutRules::isTip(license);
  // The chain belongs to the wait, not to the page: the purchase is made even when the page has been
  // closed meanwhile; only showing its outcome needs the page.
  futureFrom([&] { return wait->wait(kPaymentWaitMs); })
      .then([repository, id, license, code, tip]() -> Future<MaybeOrder> {
        // A tip buys nothing from the repository: it passes on an empty order, and the page still
        // reaches the done step.
        if (tip) return readyFuture(MaybeOrder());
        return futureFrom([&] { return repository->purchase(id, license, code); }).then([](const CommunityOrder& order) {
          return MaybeOrder(order);
        });
      })
      .whenDone(guarded(this, &CheckoutScreen::note, [this](const Future<MaybeOrder>& done) {
        if (done.hasError()) {
          step_ = CheckoutStep::form;
          notice_ = kPurchaseFailed;
          sync();
          return;
        }
        order_ = done.result();
        step_ = CheckoutStep::done;
        sync();
      }));
}

void CheckoutScreen::close() {
  // Until the project has loaded, the requested id decides which page to return to.
  const QString id = project_ ? project_->id : projectId_.value_or(u"hiep-si"_s);
  if (router_) router_->go(Locations::projectPage(id));
}

void CheckoutScreen::openEditor() {
  if (!project_) return;
  const auto failed = [](CheckoutScreen& screen, const QString& text) { screen.note(u"Không mở được dự án: "_s + text); };
  // Both the trial button of the form and the open button of the confirmation end here; the step
  // alone tells a bought copy from a preview by its suffix.
  const QString suffix = step_ == CheckoutStep::done ? u"goc"_s : u"xem_thu"_s;
  // The summary itself is not needed: result() is called so that a failed opening raises its error
  // into the guard.
  openCommunityInEditor(this, container_, *project_, suffix)
      .whenDone(guarded(this, failed, [](const Future<ProjectSummary>& done) { done.result(); }));
}

void CheckoutScreen::downloadZip() {
  if (!project_) return;
  const QString name = FileNames::slug(project_->title) + u".zip"_s;
  ExportJob<> job{
      .notice = [this](const QString& text) { note(text); },
      .prepare =
          [this, name] {
            // The ZIP is built on a worker from copies; the sink writes it off the UI thread too.
            return [project = *project_, order = order_, name] {
              // After a tip, order is empty, and the package is built without one.
              return ExportBuild<>{{{name, CheckoutRules::package(project, order)}}};
            };
          },
      .done =
          [this, name](const ExportSaved<>&) {
            notice_ = u"Đã lưu "_s + name;
            sync();
          },
      .failurePrefix = u"Không lưu được gói: "_s,
  };
  runExport(this, container_, std::move(job));
}

void CheckoutScreen::note(const QString& text) {
  notice_ = text;
  sync();
}

void CheckoutScreen::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Handled here without calling the base class, so the key stops at this page and does not
    // travel on to its parents.
    runGuarded(this, &CheckoutScreen::note, [this] { close(); });
    return;
  }
  QWidget::keyPressEvent(event);
}

void CheckoutScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Taking the focus on show lets Escape work at once, before anything is clicked.
  setFocus(Qt::OtherFocusReason);
}

// Builds the full view state from the members each time. Any method that changes a member shown on
// the page has to call this afterwards, as nothing else carries the change to the view.
void CheckoutScreen::sync() {
  CheckoutView::State state;
  state.project = project_;
  state.isTip = CheckoutRules::isTip(licenseId_);
  // With no project to look the name up in, the raw licence id stands in for it.
  state.licenseName = project_ ? CheckoutRules::licenseName(*project_, licenseId_) : licenseId_;
  state.quote = quote();
  state.method = method_;
  state.codeError = codeError_;
  state.codeMessage = codeMessage_;
  state.step = step_;
  state.order = order_;
  state.notice = notice_;
  const auto notice = &CheckoutScreen::note;
  state.onClose = guarded(this, notice, [this] { close(); });
  state.onApply = guarded(this, notice, [this] { applyCode(); });
  state.onPickMethod = guarded(this, notice, [this](PaymentMethod method) { pickMethod(method); });
  state.onPay = guarded(this, notice, [this] { pay(); });
  state.onOpenEditor = guarded(this, notice, [this] { openEditor(); });
  state.onDownload = guarded(this, notice, [this] { downloadZip(); });
  view_->setState(std::move(state));
}

}  // namespace quorvel
