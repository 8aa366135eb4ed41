#pragma once
// The work area of the square tileset editor: a toolbar (brush or eraser, the collision and grid
// switches, the hover readout) over the 10 × 7 map, whose zoom follows the area's width. The map paints
// every cell's tile, the 1 px grid gaps and the collision squares, and reports presses, drags into other
// cells and hovering by cell index. Stateless: it shows the State it is given.

#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "app/src/screens/tile_kit/drag_trail.h"
#include "app/src/screens/tile_kit/tile_tap_box.h"
#include "app/src/screens/tile_tileset/tileset_model.h"
#include "design/src/qv_icon_data.h"

class QvSegmented;
class QvElidedLine;

namespace quorvel {

class TileToggle;

// The map itself (key "tileset-map").
class TilesetMap : public QWidget {
  Q_OBJECT

 public:
  struct State {
    std::vector<PixelBufferPtr> tileImages;
    std::vector<bool> solid;  // per tile
    std::vector<int> cells;
    bool grid = true;
    bool collision = false;
    std::optional<int> hoverCell;
    std::function<void(int)> onPaint;
    std::function<void(std::optional<int>)> onHover;
  };

  explicit TilesetMap(QWidget* parent = nullptr);
  void setState(State state);
  void setZoom(int zoom);
  int zoom() const { return zoom_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  State state_;
  int zoom_ = 1;
  bool pressed_ = false;
  DragTrail trail_;
};

class TilesetMapArea : public QWidget {
  Q_OBJECT

 public:
  struct State {
    MapTool tool = MapTool::brush;
    std::function<void(MapTool)> onTool;
    std::function<void()> onToggleCollision;
    std::function<void()> onToggleGrid;
    TilesetMap::State map;
  };

  explicit TilesetMapArea(QWidget* parent = nullptr);
  void setState(State state);

  TilesetMap* map() const { return map_; }
  QString hoverText() const;
  QvSegmented* tools() const { return tools_; }

  // "zoom 8× · ô —", or the hovered cell's column and row. The zoom word stays 8× whatever the zoom.
  static QString hoverLine(std::optional<int> cell);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fitMap();

  State state_;
  QvSegmented* tools_ = nullptr;
  TileToggle* collision_ = nullptr;
  TileToggle* grid_ = nullptr;
  QvElidedLine* hover_ = nullptr;
  QWidget* scrollHolder_ = nullptr;
  TilesetMap* map_ = nullptr;
};

// A switch of the map toolbar: an icon and a label, in the accent while on (announced as a toggle).
class TileToggle : public TileTapBox {
  Q_OBJECT

 public:
  TileToggle(const QString& label, const QvIconDataPtr& icon, QWidget* parent = nullptr);
  void setState(bool on, std::function<void()> onTap);

 private:
  class Face;
  Face* face_ = nullptr;
};

}  // namespace quorvel
