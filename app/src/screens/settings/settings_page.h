#pragma once
// The base of the screens that sit in the settings frame (devices, tablet settings): the frame filling
// the screen, navigation that ends in the screen's boundary, and the frame's notice as the screen's
// failure notice.

#include <memory>

#include <QWidget>

#include "app/src/screens/settings/settings_shell.h"

namespace quorvel {

class ProviderContainer;
class Router;

class SettingsPage : public QWidget {
  Q_OBJECT

 public:
  SettingsShell* shell() const { return shell_; }
  // Shows a failure or note of the screen in the frame's notice.
  void showNotice(const QString& text);

 protected:
  // screenId: the registry id of the page.
  SettingsPage(ProviderContainer& container, const QString& screenId, QWidget* parent);

  ProviderContainer& container() const { return container_; }
  // Goes to the location; a failure shows as the screen's notice.
  void go(const QString& location);

 private:
  ProviderContainer& container_;
  std::shared_ptr<Router> router_;
  SettingsShell* shell_ = nullptr;
};

}  // namespace quorvel
