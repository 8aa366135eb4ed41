#pragma once
// The work area of the square tileset editor: a toolbar (brush or eraser, the collision and grid
// switches, the hover readout) over the 10 × 7 map, whose zoom follows the area's width. The map paints
// every cell's tile, the 1 px grid gaps and the collision squares, and reports presses, drags into other
// cells and hovering by cell index. Stateless: it shows the State it is given.
//
// The cells are placed on the device pixels of the map's window (Placement), and painting and pointer
// input both go through that one placement, so a press lands in the cell drawn under it. At ratio 1 it is
// the design's layout; on a scaled screen a tile pixel is the zoom times the ratio rounded down in device
// pixels, a grid gap the ratio rounded down, the whole centred on the box's whole device pixels in a well
// as wide on either side.

#include <functional>
#include <optional>
#include <vector>

#include <QPoint>
#include <QRect>
#include <QString>
#include <QTransform>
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

  // Where the cells lie on a device: cell i's square starts at origin + gap + (i mod 10, i div 10) ×
  // (side + gap), so that each device pixel belongs to one cell or gap.
  struct Placement {
    QPoint origin;  // a whole device pixel: the top-left corner of the first gap
    int block = 1;  // device pixels per tile pixel
    int gap = 0;    // device pixels of a grid gap
    QRect well;     // the map's background: the cells and gaps with the same room on either side
    int side() const;
    QRect square(int cell) const;
    // The cell under a device position; the gap after a cell belongs to it.
    std::optional<int> cellAt(const QPointF& device) const;
  };

  explicit TilesetMap(QWidget* parent = nullptr);
  void setState(State state);
  void setZoom(int zoom);
  int zoom() const { return zoom_; }
  // The cells' place on a device this map is shown through (its coordinates mapped by toDevice).
  Placement placement(const QTransform& toDevice) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // The cell under a widget position, through the placement on the window's device.
  std::optional<int> cellUnder(const QPointF& position) const;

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
