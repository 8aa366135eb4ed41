#pragma once
// The work area of the autotile editor: the terrain map at a whole scale of 1 to 5 (key "autotile-map"),
// with the optional cell grid and the outline of the square a click would paint, centred in a vertical
// scroll with the info pill (key "autotile-info") and a caption under it. Pointer input arrives as
// cells: a press, moves into cells while pressed, the release, and hovering (none when the pointer
// leaves the map). Stateless: it shows the State it is given.
//
// The picture, the grid and the outline lie on the device pixels of the box's window, in the blocks the
// picture is drawn in (QvPixelBlocks over the box), and pointer input maps through the same blocks, so a
// press lands in the cell drawn under it. At ratio 1 the blocks are the design's scale from the box's corner;
// on a scaled screen they are the largest whole number of device pixels the room holds (blockFor), and
// the box is sized to hold them.

#include <functional>
#include <optional>

#include <QRect>
#include <QRectF>
#include <QWidget>

#include "app/src/screens/tile_autotile/autotile_model.h"
#include "app/src/screens/tile_kit/drag_trail.h"
#include "core/src/model/pixel_buffer.h"

class QvPixelBlocks;

namespace quorvel {

class TilePill;

// The map box itself.
class AutotileMapBox : public QWidget {
  Q_OBJECT

 public:
  struct State {
    PixelBufferPtr picture;  // 128 × 96
    bool grid = false;
    std::optional<AutotileCell> hover;
    int outlineCells = 1;  // the side of the hover outline
    std::function<void(AutotileCell)> onPress;
    std::function<void(AutotileCell)> onDrag;  // the pointer entered another cell while pressed
    std::function<void()> onRelease;
    std::function<void(std::optional<AutotileCell>)> onHover;
  };

  explicit AutotileMapBox(QWidget* parent = nullptr);
  void setState(State state);
  // Sizes the box for art pixels of block device pixels on a screen of that ratio.
  void setBlock(int block, double ratio);
  // Device pixels per art pixel the box is sized for: at ratio 1 the design's scale.
  int block() const { return block_; }
  const PixelBufferPtr& picture() const { return state_.picture; }
  // The hover outline in box coordinates (its device square, widened to whole pixels), before the box
  // cuts it; empty without a hover.
  QRect hoverOutline() const;
  // The cell under a box position, through the picture's blocks on the window's device; none outside the map.
  std::optional<AutotileCell> cellAt(const QPointF& position) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // The device square of the hover outline, in the picture's blocks.
  QRectF hoverSquare(const QvPixelBlocks& blocks) const;

  State state_;
  int block_ = 1;
  bool pressed_ = false;
  DragTrail trail_;
  std::optional<AutotileCell> lastDragCell_;
};

class AutotileMapArea : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMaxScale = 5;
  static inline const QString kCaption =
      QStringLiteral("Chỉ cần tô địa hình — viền, góc ngoài và góc trong được chọn tự động theo ô xung quanh.");

  struct State {
    AutotileMapBox::State map;
    QString info;
  };

  explicit AutotileMapArea(QWidget* parent = nullptr);
  void setState(State state);

  AutotileMapBox* map() const { return map_; }
  TilePill* pill() const { return pill_; }
  // Device pixels per art pixel for a work area of that size on a screen of that ratio: the fit of
  // 128 × 96 into (width − 48, height − 140), within 1..5, times the ratio, rounded down. At ratio 1 the
  // design's whole scale.
  static int blockFor(const QSizeF& area, double ratio);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void fitMap();

  AutotileMapBox* map_ = nullptr;
  TilePill* pill_ = nullptr;
};

}  // namespace quorvel
