#pragma once
// The platformer editor as a view: the tile frame with the bordered level picture (key "platform-map"),
// its info pill and the collision legend as the work area, the left and right control columns.
// Stateless: it shows the State it is given; the frame itself is set again only when its subtitle
// changes, so the animation and hovering touch the pictures and texts alone.

#include <functional>
#include <memory>

#include <QString>
#include <QWidget>

#include "app/src/screens/tile_kit/pixel_map_view.h"
#include "app/src/screens/tile_platform/platform_controls.h"

namespace quorvel {

class PlatformLegend;
class TileFrame;
class TilePill;

class PlatformView : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kLeftWidth = 268;
  static constexpr double kRightWidth = 360;
  static inline const QString kTitle = QStringLiteral("level_1-1.qvl");

  struct State {
    QString subtitle;
    std::function<void()> onExport;
    std::function<void(const QString& screenId)> onGo;
    PixelMapView::State map;
    QString info;
    bool collisionView = false;  // the legend's swatches in their tints
    PlatformLeftControls::State left;
    PlatformRightControls::State right;
  };

  explicit PlatformView(QWidget* parent = nullptr);
  ~PlatformView() override;
  void setState(State state);

  TileFrame* frame() const { return frame_; }
  PixelMapView* map() const { return map_; }
  TilePill* pill() const { return pill_; }
  PlatformLegend* legend() const { return legend_; }
  PlatformLeftControls* left() const { return left_.get(); }
  PlatformRightControls* right() const { return right_.get(); }

 private:
  TileFrame* frame_ = nullptr;
  PixelMapView* map_ = nullptr;
  TilePill* pill_ = nullptr;
  PlatformLegend* legend_ = nullptr;
  // Their widgets are the frame's; they outlive the frame's use of them.
  std::unique_ptr<PlatformLeftControls> left_;
  std::unique_ptr<PlatformRightControls> right_;
};

}  // namespace quorvel
