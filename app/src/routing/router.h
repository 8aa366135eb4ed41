#pragma once
// The application's navigation state: the current location, a route path with optional query parameters
// ("/editor-loading?id=p1&then=/timeline"). Screens, the desktop shell and the tablet bridge navigate with
// go; the page stack view (page_stack_view.h) listens and shows the pages of the new location.

#include <memory>

#include <QObject>
#include <QString>

#include "app/src/async/provider.h"

namespace quorvel {

class Router : public QObject {
  Q_OBJECT

 public:
  // The location the application starts at: the splash screen.
  static inline const QString kFirstLocation = QStringLiteral("/");

  explicit Router(QObject* parent = nullptr);
  ~Router() override;

  // Replaces the current page stack by the pages of the location. Safe to call from a slot of the page
  // being replaced: old pages are deleted later, on the event loop. Virtual so tests can record calls.
  virtual void go(const QString& location);

  // The location last given to go, exactly as given ("/" before the first call).
  const QString& location() const { return location_; }

 signals:
  void locationChanged(const QString& location);

 private:
  QString location_ = kFirstLocation;
};

// The one router of the application, kept for the life of the container.
extern const Provider<std::shared_ptr<Router>> routerProvider;

}  // namespace quorvel
