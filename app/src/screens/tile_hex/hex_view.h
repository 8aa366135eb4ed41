#pragma once
// The hexagonal editor as a view: the tile frame with the map picture (key "hex-map") and its info pill
// as the work area, the left and right control columns. Stateless: it shows the State it is given; the
// frame itself is set again only when its titles change, so hovering touches the map and texts alone.

#include <functional>

#include <QString>
#include <QWidget>

#include "app/src/screens/tile_hex/hex_panels.h"
#include "app/src/screens/tile_kit/pixel_map_view.h"

namespace quorvel {

class TileFrame;
class TilePill;

class HexView : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kLeftWidth = 292;
  static constexpr double kRightWidth = 380;
  static inline const QString kTitle = QStringLiteral("strategy_map.qvl");

  struct State {
    QString subtitle;
    std::function<void()> onExport;
    std::function<void(const QString& screenId)> onGo;
    PixelMapView::State map;
    QString info;
    HexLeftColumn::State left;
    HexRightColumn::State right;
  };

  explicit HexView(QWidget* parent = nullptr);
  void setState(State state);

  TileFrame* frame() const { return frame_; }
  PixelMapView* map() const { return map_; }
  TilePill* pill() const { return pill_; }
  HexLeftColumn* left() const { return left_; }
  HexRightColumn* right() const { return right_; }

 private:
  TileFrame* frame_ = nullptr;
  PixelMapView* map_ = nullptr;
  TilePill* pill_ = nullptr;
  HexLeftColumn* left_ = nullptr;
  HexRightColumn* right_ = nullptr;
};

}  // namespace quorvel
