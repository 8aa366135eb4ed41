#pragma once
// Shows the pages of the router's location, bottom first, each filling the view. Going to a location
// replaces the stack; a page whose key stays is kept (with the new arguments), so its state survives.
// The new-canvas page fades in over the gallery and fades out when leaving it for the gallery. Which
// screens exist is given, not known: the view builds what its builders build, and the fallback for the rest.

#include <memory>
#include <vector>

#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

#include "app/src/routing/route_table.h"
#include "app/src/routing/screen_builder.h"

class QTimer;
class QVariantAnimation;

namespace quorvel {

class ProviderContainer;
class Router;

class PageStackView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kOverlayInMs = 150;
  static constexpr int kOverlayOutMs = 120;

  // Shows the router's current location at once, then follows it. builders: the screens by id;
  // fallback: the page of a route whose screen has no builder, or whose builder failed.
  PageStackView(ProviderContainer& container, ScreenBuilders builders, FallbackBuilder fallback,
                QWidget* parent = nullptr);
  ~PageStackView() override;

  // The widgets of the current pages, bottom first (a page fading out after it was left is not one).
  QList<QWidget*> pages() const;
  QWidget* topPage() const;
  const std::vector<RoutePage>& routePages() const { return routes_; }
  // The fade of the overlay page while it runs (in or out); nullptr otherwise.
  QVariantAnimation* fade() const { return fade_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // While an overlay page is on top, Tab and Shift+Tab go round its controls only: the pages it shows
  // beneath are seen, not used, and a stop there would show its focus under the overlay or nowhere.
  bool focusNextPrevChild(bool next) override;

 private:
  struct Page {
    RoutePage route;
    QPointer<QWidget> widget;
    bool placeholder = false;  // the widget is the route's fallback page, not its screen
  };

  void showLocation(const QString& location);
  void applyLocation(const QString& location);
  Page buildPage(const RoutePage& route);
  bool reuse(Page& page, const RoutePage& route);
  void arrange();
  void startFade(QWidget* page, bool in);
  void stopFade();
  static void discard(QWidget* page);
  // A page built now is first painted once the event loop has had a turn: building and showing a large
  // page (the editor of a large project) takes most of a frame, and its first paint would otherwise come
  // straight after in the same stretch. Until then the window keeps showing what it showed.
  void holdPaintsForATurn();

  ProviderContainer& container_;
  const ScreenBuilders builders_;
  const FallbackBuilder fallback_;
  std::shared_ptr<Router> router_;
  std::vector<RoutePage> routes_;
  std::vector<Page> pages_;
  QPointer<QWidget> leaving_;  // the overlay page fading out
  QVariantAnimation* fade_ = nullptr;
  QTimer* paintHold_ = nullptr;  // ends the hold on paints; null while none is held
  bool applying_ = false;
  std::optional<QString> pending_;
};

}  // namespace quorvel
