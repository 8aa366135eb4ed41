#include "app/src/routing/page_stack_view.h"

#include <algorithm>
#include <exception>

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QResizeEvent>
#include <QTimer>
#include <QVariantAnimation>

#include "app/src/async/provider_container.h"
#include "app/src/routing/router.h"

namespace quorvel {

PageStackView::PageStackView(ProviderContainer& container, ScreenBuilders builders, FallbackBuilder fallback,
                             QWidget* parent)
    : QWidget(parent),
      container_(container),
      builders_(std::move(builders)),
      fallback_(std::move(fallback)),
      router_(container.read(routerProvider)) {
  connect(router_.get(), &Router::locationChanged, this, &PageStackView::showLocation);
  showLocation(router_->location());
}

PageStackView::~PageStackView() = default;

QList<QWidget*> PageStackView::pages() const {
  QList<QWidget*> list;
  for (const Page& page : pages_) list.append(page.widget);
  return list;
}

QWidget* PageStackView::topPage() const { return pages_.empty() ? nullptr : pages_.back().widget.data(); }

bool PageStackView::focusNextPrevChild(bool next) {
  QWidget* top = topPage();
  QWidget* from = window()->focusWidget();
  if (pages_.empty() || !pages_.back().route.overlay || !top || !from || !top->isAncestorOf(from)) {
    return QWidget::focusNextPrevChild(next);
  }
  for (QWidget* stop = from;;) {
    stop = next ? stop->nextInFocusChain() : stop->previousInFocusChain();
    if (stop == from) return true;  // the only stop: the focus stays
    const bool takesTab = (stop->focusPolicy() & Qt::TabFocus) && !stop->focusProxy();
    if (takesTab && top->isAncestorOf(stop) && stop->isVisible() && stop->isEnabled()) {
      stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
}

void PageStackView::showLocation(const QString& location) {
  // A screen that navigates while the stack is being built (from its constructor, say) is served after.
  if (applying_) {
    pending_ = location;
    return;
  }
  applying_ = true;
  applyLocation(location);
  while (pending_) {
    const QString next = *pending_;
    pending_.reset();
    applyLocation(next);
  }
  applying_ = false;
}

void PageStackView::applyLocation(const QString& location) {
  stopFade();
  std::vector<RoutePage> next = RouteTable::resolve(location);
  std::vector<Page> old = std::move(pages_);
  pages_.clear();
  const bool builds = std::any_of(next.begin(), next.end(), [&](const RoutePage& route) {
    return std::none_of(old.begin(), old.end(), [&](const Page& p) { return p.widget && p.route.key == route.key; });
  });
  if (builds) holdPaintsForATurn();

  for (const RoutePage& route : next) {
    auto match = std::find_if(old.begin(), old.end(), [&](const Page& p) { return p.route.key == route.key; });
    if (match != old.end() && match->widget && reuse(*match, route)) {
      pages_.push_back(std::move(*match));
      old.erase(match);
    } else {
      pages_.push_back(buildPage(route));
      if (route.overlay) startFade(pages_.back().widget, true);
    }
  }

  // Leaving the overlay page for the page beneath it lets it fade out over that page; everything
  // else left goes at once.
  const bool backToBeneath = old.size() == 1 && old.front().route.overlay && !pages_.empty() &&
                             routes_.size() == pages_.size() + 1 && routes_[routes_.size() - 2].key == pages_.back().route.key;
  for (Page& page : old) {
    if (backToBeneath) {
      leaving_ = page.widget;
      startFade(page.widget, false);
    } else {
      discard(page.widget);
    }
  }
  routes_ = std::move(next);
  arrange();
}

void PageStackView::holdPaintsForATurn() {
  if (!isVisible() || paintHold_) return;
  setUpdatesEnabled(false);
  paintHold_ = new QTimer(this);
  paintHold_->setSingleShot(true);
  connect(paintHold_, &QTimer::timeout, this, [this] {
    paintHold_->deleteLater();
    paintHold_ = nullptr;
    setUpdatesEnabled(true);
  });
  paintHold_->start(0);
}

bool PageStackView::reuse(Page& page, const RoutePage& route) {
  if (page.placeholder) {
    // A placeholder shows only its ScreenSpec: keep it while that entry stays, and while the screen still
    // has no builder.
    if (page.route.fallback != route.fallback || builders_.contains(route.screenId)) return false;
  } else if (const auto it = builders_.constFind(route.screenId); it != builders_.cend() && it->update) {
    try {
      it->update(page.widget, route.state);
    } catch (const std::exception& error) {
      qWarning("Page %s refused its new arguments: %s", qPrintable(route.key), error.what());
      return false;
    }
  }
  page.route = route;
  return true;
}

PageStackView::Page PageStackView::buildPage(const RoutePage& route) {
  QWidget* screen = nullptr;
  if (const auto it = builders_.constFind(route.screenId); it != builders_.cend() && it->build) {
    try {
      screen = it->build(container_, route.state);
    } catch (const std::exception& error) {
      // A screen that cannot be built leaves the application navigable through its placeholder.
      qWarning("Page %s could not be built: %s", qPrintable(route.key), error.what());
    }
  }
  const bool placeholder = screen == nullptr;
  if (placeholder) screen = fallback_(container_, route.fallback);
  screen->setParent(this);
  screen->setGeometry(rect());
  return {route, screen, placeholder};
}

void PageStackView::arrange() {
  // Pages beneath an opaque page are not drawn; beneath an overlay they stay visible.
  bool covered = false;
  for (auto it = pages_.rbegin(); it != pages_.rend(); ++it) {
    if (!it->widget) continue;
    it->widget->setGeometry(rect());
    it->widget->setVisible(!covered);
    if (!it->route.overlay) covered = true;
  }
  for (const Page& page : pages_) {
    if (page.widget) page.widget->raise();
  }
  if (leaving_) leaving_->raise();
}

void PageStackView::startFade(QWidget* page, bool in) {
  auto* effect = new QGraphicsOpacityEffect(page);
  effect->setOpacity(in ? 0.0 : 1.0);
  page->setGraphicsEffect(effect);
  // A page on its way out takes no more input.
  if (!in) page->setAttribute(Qt::WA_TransparentForMouseEvents);

  fade_ = new QVariantAnimation(this);
  fade_->setStartValue(in ? 0.0 : 1.0);
  fade_->setEndValue(in ? 1.0 : 0.0);
  fade_->setDuration(in ? kOverlayInMs : kOverlayOutMs);
  QPointer<QGraphicsOpacityEffect> target = effect;
  connect(fade_, &QVariantAnimation::valueChanged, effect, [target](const QVariant& value) {
    if (target) target->setOpacity(value.toDouble());
  });
  connect(fade_, &QVariantAnimation::finished, this, [this] { stopFade(); });
  fade_->start();
}

void PageStackView::stopFade() {
  if (fade_) {
    fade_->disconnect(this);
    fade_->stop();
    fade_->deleteLater();
    fade_ = nullptr;
  }
  // A finished fade-in leaves the page drawn as it is, without the effect's offscreen pass.
  for (const Page& page : pages_) {
    if (page.widget && page.widget->graphicsEffect()) page.widget->setGraphicsEffect(nullptr);
  }
  if (leaving_) discard(leaving_);
  leaving_ = nullptr;
}

void PageStackView::discard(QWidget* page) {
  if (!page) return;
  // Hiding a page hands its focus on only to a control already shown, and the pages that replace it are
  // shown after: the hidden page would keep the focus until it is deleted, and Tab would start there.
  if (QWidget* focus = QApplication::focusWidget(); focus && (focus == page || page->isAncestorOf(focus))) focus->clearFocus();
  page->hide();
  // Later, not now: the page may be the one whose own slot asked to leave it.
  page->deleteLater();
}

void PageStackView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  for (const Page& page : pages_) {
    if (page.widget) page.widget->setGeometry(rect());
  }
  if (leaving_) leaving_->setGeometry(rect());
}

}  // namespace quorvel
