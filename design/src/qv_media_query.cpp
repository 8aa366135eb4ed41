/*
 * Resolves which window metrics a widget adapts to and signals their changes. A source is a direct
 * child object of its host, so lookup climbs the parent widgets and asks each for one, with no
 * separate registry. Size is read live from the host; only the features are stored.
 */
#include "design/src/qv_media_query.h"

#include <QEvent>
#include <QWidget>

QvMediaQuery::QvMediaQuery(QWidget* host) : QObject(host), host_(host) { host->installEventFilter(this); }

QvMediaQuery* QvMediaQuery::attach(QWidget* host) {
  if (QvMediaQuery* existing = host->findChild<QvMediaQuery*>(QString(), Qt::FindDirectChildrenOnly)) return existing;
  return new QvMediaQuery(host);
}

QvMediaQuery* QvMediaQuery::nearest(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (auto* found = w->findChild<QvMediaQuery*>(QString(), Qt::FindDirectChildrenOnly)) return found;
  }
  return nullptr;
}

QvMediaQuery* QvMediaQuery::watch(QWidget* widget) {
  if (QvMediaQuery* found = nearest(widget)) return found;
  // Attaching to the window lets later lookups from other widgets in it reach this same source.
  return attach(widget->window());
}

QvWindowMetrics QvMediaQuery::metricsOf(const QWidget* widget) {
  if (!widget) return {};
  if (const QvMediaQuery* source = nearest(widget)) return source->metrics();
  return {QSizeF(widget->window()->size()), {}};
}

void QvMediaQuery::setDisplayFeatures(std::vector<QvDisplayFeature> features) {
  features_ = std::move(features);
  emit changed();
}

QvWindowMetrics QvMediaQuery::metrics() const {
  return {host_ ? QSizeF(host_->size()) : QSizeF(), features_};
}

bool QvMediaQuery::eventFilter(QObject* watched, QEvent* event) {
  if (watched == host_ && event->type() == QEvent::Resize) emit changed();
  // The base filter returns false, so the host still handles its own resize.
  return QObject::eventFilter(watched, event);
}
