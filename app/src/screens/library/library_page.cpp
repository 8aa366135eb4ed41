/*
 * Fills the screen with a LibraryShell and sends navigation through runGuarded, with showNotice as
 * the place where a failure is reported. The router is read from the container once and shared
 * with the shell.
 */
#include "app/src/screens/library/library_page.h"

#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/routing/router.h"
#include "app/src/screens/library/library_shell.h"

namespace quorvel {

LibraryPage::LibraryPage(ProviderContainer& container, const QString& active, std::optional<SyncCard::Content> sync,
                         QWidget* parent)
    : QWidget(parent), container_(container), router_(container.read(routerProvider)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The shell must exist before any navigation, since showNotice uses it without a check.
  shell_ = new LibraryShell(router_, active, std::move(sync), this);
  layout->addWidget(shell_);
}

void LibraryPage::showNotice(const QString& text) { shell_->showNotice(text); }

void LibraryPage::go(const QString& location) {
  runGuarded(this, &LibraryPage::showNotice, [&] { router_->go(location); });
}

// An id without a location does nothing and shows no notice.
void LibraryPage::goTo(const QString& destinationId) {
  runGuarded(this, &LibraryPage::showNotice, [&] { LibraryShell::go(*router_, destinationId); });
}

}  // namespace quorvel
