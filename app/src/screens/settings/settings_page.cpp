/*
 * Builds a screen around one settings frame and routes both navigation and messages through it:
 * go() runs under the guard, which hands a failure's text to showNotice(), and that passes it to
 * the frame.
 */
#include "app/src/screens/settings/settings_page.h"

#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/routing/router.h"

namespace quorvel {

SettingsPage::SettingsPage(ProviderContainer& container, const QString& screenId, QWidget* parent)
    : QWidget(parent), container_(container), router_(container.read(routerProvider)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  shell_ = new SettingsShell(router_, screenId, this);
  // With zero margins and no other item, the frame takes the whole page.
  layout->addWidget(shell_);
}

void SettingsPage::showNotice(const QString& text) { shell_->showNotice(text); }

void SettingsPage::go(const QString& location) {
  runGuarded(this, &SettingsPage::showNotice, [&] { router_->go(location); });
}

}  // namespace quorvel
