#pragma once
// The window metrics that widgets adapt to. A desktop window reports its size and no display
// features; a QvMediaQuery attached to a widget supplies features for everything inside it
// (tests and merged window layouts inject them this way).

#include <QObject>
#include <QPointer>
#include <vector>

#include "design/src/qv_adaptive_info.h"

class QWidget;

class QvMediaQuery : public QObject {
  Q_OBJECT

 public:
  // The metrics source of host, made on first use; it lives as long as the host.
  static QvMediaQuery* attach(QWidget* host);
  // The nearest source at or above the widget, or none.
  static QvMediaQuery* nearest(const QWidget* widget);
  // The source whose changes concern the widget: the nearest one, else one attached to its
  // window. Widgets that read QvAdaptiveInfo::of connect to its changed() signal.
  static QvMediaQuery* watch(QWidget* widget);
  // Metrics of the nearest source, else the size of the widget's window with no features.
  static QvWindowMetrics metricsOf(const QWidget* widget);

  void setDisplayFeatures(std::vector<QvDisplayFeature> features);
  const std::vector<QvDisplayFeature>& displayFeatures() const { return features_; }
  // The host's size and the display features.
  QvWindowMetrics metrics() const;

 signals:
  // The host was resized or the features changed: adaptive widgets lay out again.
  void changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit QvMediaQuery(QWidget* host);

  QPointer<QWidget> host_;
  std::vector<QvDisplayFeature> features_;
};
