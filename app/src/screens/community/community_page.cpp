/*
 * Fills the screen with the community shell and leads failures of its actions to the shell's
 * notice. Navigation fails within the call and is guarded there, while opening in the editor
 * finishes later and is guarded in its completion callback.
 */
#include "app/src/screens/community/community_page.h"

#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/routing/router.h"
#include "app/src/screens/community/open_in_editor.h"

namespace quorvel {

CommunityPage::CommunityPage(ProviderContainer& container, const QString& active, CommunityShell::Options options,
                             QWidget* parent)
    : QWidget(parent), container_(container), router_(container.read(routerProvider)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The shell receives router_, which the initialiser list has already read from the container.
  shell_ = new CommunityShell(router_, active, std::move(options), this);
  layout->addWidget(shell_);
}

void CommunityPage::showNotice(const QString& text) { shell_->showNotice(text); }

void CommunityPage::go(const QString& location) {
  runGuarded(this, &CommunityPage::showNotice, [&] { router_->go(location); });
}

void CommunityPage::openInEditor(const CommunityProject& project, const QString& suffix) {
  const auto failed = [](CommunityPage& page, const QString& text) { page.showNotice(kOpenFailedPrefix + text); };
  // The summary itself is dropped; result() is asked for so that a failed opening surfaces inside
  // the guard, which hands its text to failed.
  openCommunityInEditor(this, container_, project, suffix)
      .whenDone(guarded(this, failed, [](const Future<ProjectSummary>& done) { done.result(); }));
}

}  // namespace quorvel
