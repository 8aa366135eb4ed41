/*
 * Holds the state of the devices page and connects the sync repository with the view. User actions
 * arrive through the callbacks set in sync(), call the repository, and store the answer in a
 * member; sync() then hands the view a complete new State. The view is never changed piecemeal, so
 * a method that alters a member has to end in sync() for the change to show. Failures of callbacks
 * and of answers meet in failed(), which shows them as a notice.
 */
#include "app/src/screens/settings/devices_screen.h"

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/backend_providers.h"
#include "app/src/data/sync/sync_repository.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"

namespace quorvel {

using namespace Qt::StringLiterals;

// The order matters. The view must exist before sync() fills it, and sync() runs before the load
// so that the page has its callbacks and shows its loading state while the answers are awaited.
// The repository is read inside the guard, so a failure there leaves a page with a notice and a
// null repository_.
DevicesScreen::DevicesScreen(ProviderContainer& container, QWidget* parent)
    : SettingsPage(container, ScreenIds::kDevices, parent) {
  setObjectName(u"devices-screen"_s);
  view_ = new DevicesView;
  shell()->setContent(view_, [this](double width) { view_->setContentWidth(width); });
  sync();
  runGuarded(this, &DevicesScreen::failed, [this] {
    // this-> is needed here, as the constructor's parameter of the same name hides the method.
    repository_ = this->container().read(syncRepositoryProvider);
    load();
  });
}

void DevicesScreen::failed(const QString& text) { showNotice(u"Không đồng bộ được: "_s + text); }

void DevicesScreen::load() {
  // The handlers below capture this shared pointer, which keeps the repository alive until the
  // chain has ended.
  const std::shared_ptr<SyncRepository> repository = repository_;
  const auto notice = &DevicesScreen::failed;
  // The four answers come one after another and show together.
  futureFrom([&] { return repository->devices(); })
      .whenDone(guarded(this, notice, [this, repository, notice](const Future<std::vector<SyncDevice>>& devices) {
        // Each answer waits in a local value and is passed on by capture, not written to the page
        // at once. If the third call fails, the devices and the storage already received are
        // dropped and loaded_ stays false, so the page does not show half an account.
        auto list = devices.result();
        futureFrom([&] { return repository->storage(); })
            .whenDone(guarded(this, notice, [this, repository, notice, list](const Future<StorageProvider>& storage) {
              const StorageProvider provider = storage.result();
              futureFrom([&] { return repository->remoteSession(); })
                  .whenDone(guarded(this, notice, [this, repository, notice, list, provider](
                                                      const Future<std::optional<RemoteSession>>& session) {
                    auto file = session.result();
                    futureFrom([&] { return repository->conflict(); })
                        .whenDone(guarded(this, notice, [this, list, provider, file](
                                                            const Future<std::optional<SyncConflict>>& conflict) {
                          auto pending = conflict.result();
                          devices_ = list;
                          storage_ = provider;
                          openFile_ = file;
                          conflict_ = pending;
                          // Set together with the four values: from here on an empty openFile_ or
                          // conflict_ means that there is none, while before it means not known
                          // yet.
                          loaded_ = true;
                          sync();
                        }));
                  }));
            }));
      }));
}

void DevicesScreen::setStorage(StorageProvider provider) {
  const std::shared_ptr<SyncRepository> repository = repository_;
  // The repository is null when the constructor could not read it; the request is then dropped
  // without a notice. The other actions that need it do the same.
  if (!repository) return;
  futureFrom([&] { return repository->setStorage(provider); })
      .whenDone(guarded(this, &DevicesScreen::failed, [this](const Future<StorageProvider>& done) {
        // A failure leaves the choice shown as it was.
        if (done.hasError()) sync();
        // The choice is taken from the answer and not from the requested provider, so the page
        // shows what the repository reports.
        storage_ = done.result();
        sync();
      }));
}

void DevicesScreen::continueHere() {
  if (!openFile_ || !repository_) return;
  const std::shared_ptr<SyncRepository> repository = repository_;
  futureFrom([&] { return repository->continueHere(); })
      .whenDone(guarded(this, &DevicesScreen::failed, [this](const Future<RemoteSession>& done) {
        // The session itself is not used. Reading the result makes a failed call end the handler
        // here, so the file stays on the page and the editor is not opened.
        done.result();
        // The file is taken off the page before the route changes.
        openFile_.reset();
        sync();
        container().read(routerProvider)->go(Locations::of(ScreenIds::kDesktop));
      }));
}

// A choice on the page alone; the repository hears of it when useSelected() sends the index.
// Indexes count from 0, so the initial value 1 selects the second version.
void DevicesScreen::pickVersion(int index) {
  selectedVersion_ = index;
  sync();
}

void DevicesScreen::useSelected() {
  if (!repository_) return;
  const std::shared_ptr<SyncRepository> repository = repository_;
  // Copied at the moment of the request.
  const int index = selectedVersion_;
  futureFrom([&] { return repository->useVersion(index); })
      .whenDone(guarded(this, &DevicesScreen::failed, [this](const Future<ConflictResolution>& done) {
        // conflict_ is left as it is: the view puts a message before a conflict, so setting the
        // message is enough to replace the tiles and buttons with the result.
        message_ = done.result().message;
        sync();
      }));
}

void DevicesScreen::keepBoth() {
  if (!repository_) return;
  const std::shared_ptr<SyncRepository> repository = repository_;
  futureFrom([&] { return repository->keepBoth(); })
      .whenDone(guarded(this, &DevicesScreen::failed, [this](const Future<ConflictResolution>& done) {
        message_ = done.result().message;
        sync();
      }));
}

// Builds the whole State anew from the members, callbacks included. Each callback is wrapped in a
// guard that reports to failed(), so the view can call it without handling errors itself. A new
// member that the view should show must be copied here too.
void DevicesScreen::sync() {
  const auto notice = &DevicesScreen::failed;
  DevicesView::State state;
  state.devices = devices_;
  state.storage = storage_;
  state.openFile = openFile_;
  state.conflict = conflict_;
  state.selectedVersion = selectedVersion_;
  state.message = message_;
  state.loaded = loaded_;
  state.onStorage = guarded(this, notice, [this](StorageProvider provider) { setStorage(provider); });
  state.onContinue = guarded(this, notice, [this] { continueHere(); });
  state.onPickVersion = guarded(this, notice, [this](int index) { pickVersion(index); });
  state.onUseSelected = guarded(this, notice, [this] { useSelected(); });
  state.onKeepBoth = guarded(this, notice, [this] { keepBoth(); });
  view_->setState(std::move(state));
}

}  // namespace quorvel
