#pragma once
// The page frame of the project pages (the gallery with its loading and empty views): the adaptive
// navigation scaffold with the library's destinations, the page's own destination marked, and at the
// foot of the sidebar the local-status note or, when the page gives one, a sync card. Choosing a
// destination navigates by screen id (go). It also hosts the page's short notices.

#include <optional>

#include <QPointer>
#include <QWidget>

#include "app/src/screens/library/library_body.h"
#include "app/src/screens/library/sync_card.h"

class QvAdaptiveScaffold;
class QvNoticeBox;

namespace quorvel {

class Router;

class LibraryShell : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kNoticeMs = 4000;

  // active: the registry id of the page's own destination.
  LibraryShell(std::shared_ptr<Router> router, QString active, std::optional<SyncCard::Content> sync = std::nullopt,
               QWidget* parent = nullptr);
  ~LibraryShell() override;

  // Takes ownership of the body and keeps it told of the body information.
  void setBody(LibraryBody* body);
  LibraryBody* body() const { return body_; }
  QvAdaptiveScaffold* scaffold() const { return scaffold_; }
  // The sync card at the sidebar's foot, or null when the frame shows the local status.
  SyncCard* syncCard() const { return syncCard_; }

  // A short notice over the body's bottom edge that hides by itself.
  void showNotice(const QString& text);
  QvNoticeBox* notice() const { return notice_; }

  // Goes to the destination's location (LibraryDestinations::locationOf); an unknown id does nothing.
  static void go(Router& router, const QString& id);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeNotice();

  std::shared_ptr<Router> router_;
  QvAdaptiveScaffold* scaffold_ = nullptr;
  QPointer<LibraryBody> body_;
  QPointer<SyncCard> syncCard_;
  QvNoticeBox* notice_ = nullptr;
};

}  // namespace quorvel
