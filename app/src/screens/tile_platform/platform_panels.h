#pragma once
// The platformer editor's own pieces: the map view with its border, the legend of collision classes
// under it and the card of the chosen kind's properties. Each keeps only what it is given.

#include <vector>

#include <QColor>
#include <QString>
#include <QWidget>

#include "app/src/screens/tile_kit/pixel_map_view.h"
#include "core/src/game/platformer/platform_tiles.h"

class QvStyledText;

namespace quorvel {

// The level picture framed by a 1 px border line just outside it.
class BorderedMapView : public PixelMapView {
  Q_OBJECT

 public:
  using PixelMapView::PixelMapView;

 protected:
  // One logical pixel in whole device pixels.
  int frameWidth(double ratio) const override;
  void paintEvent(QPaintEvent* event) override;
};

// Six collision classes, each a 12 × 12 swatch and its label, wrapping and centred. A swatch shows the
// class's tint while the collision view is on, the border colour otherwise.
class PlatformLegend : public QWidget {
  Q_OBJECT

 public:
  static const std::vector<PlatformCollision>& classes();

  explicit PlatformLegend(QWidget* parent = nullptr);
  void setCollisionView(bool on);
  // The colour swatch i shows now, with the tint's coverage as its alpha.
  QColor swatchColor(int index) const;

 private:
  std::vector<QWidget*> swatches_;
  bool on_ = false;
};

// Name and value rows on a raised card (key "platform-props"), a divider line above every row but the
// first.
class PlatformProps : public QWidget {
  Q_OBJECT

 public:
  explicit PlatformProps(const QStringList& names, QWidget* parent = nullptr);
  void setValues(const QStringList& values);
  QString value(int row) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<QvStyledText*> values_;
  std::vector<QWidget*> rows_;
};

}  // namespace quorvel
