#pragma once
// The base of the screens that sit in the library frame: the frame itself filling the screen, navigation
// that ends in the screen's boundary, and the frame's notice as the screen's failure notice.

#include <memory>
#include <optional>

#include <QWidget>

#include "app/src/screens/library/sync_card.h"

namespace quorvel {

class LibraryShell;
class ProviderContainer;
class Router;

class LibraryPage : public QWidget {
  Q_OBJECT

 public:
  LibraryShell* shell() const { return shell_; }
  // Shows a failure or note of the screen in the frame's notice.
  void showNotice(const QString& text);

 protected:
  // active: the registry id of the page's destination; sync: the card shown instead of the local status.
  LibraryPage(ProviderContainer& container, const QString& active, std::optional<SyncCard::Content> sync,
              QWidget* parent);

  ProviderContainer& container() const { return container_; }
  // Goes to the location; a failure shows as the screen's notice.
  void go(const QString& location);
  // Goes to a destination of the frame by id (LibraryShell::go).
  void goTo(const QString& destinationId);

 private:
  ProviderContainer& container_;
  std::shared_ptr<Router> router_;
  LibraryShell* shell_ = nullptr;
};

}  // namespace quorvel
