#pragma once
// The isometric editor as a view: the tile frame with the map picture (key "iso-map") and its info pill
// as the work area, the left and right control columns. Stateless: it shows the State it is given; the
// frame itself is set again only when its subtitle changes, so hovering touches the map and texts alone.

#include <functional>
#include <memory>

#include <QString>
#include <QWidget>

#include "app/src/screens/tile_kit/pixel_map_view.h"
#include "app/src/screens/tile_iso/iso_controls.h"

namespace quorvel {

class TileFrame;
class TilePill;

class IsoView : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kLeftWidth = 292;
  static constexpr double kRightWidth = 380;
  static inline const QString kTitle = QStringLiteral("iso_village.qvl");

  struct State {
    QString subtitle;
    std::function<void()> onExport;
    std::function<void(const QString& screenId)> onGo;
    PixelMapView::State map;
    QString info;
    IsoLeftControls::State left;  // its onRotate also runs "[" and "]"
    IsoRightControls::State right;
  };

  explicit IsoView(QWidget* parent = nullptr);
  ~IsoView() override;
  void setState(State state);

  TileFrame* frame() const { return frame_; }
  PixelMapView* map() const { return map_; }
  TilePill* pill() const { return pill_; }
  IsoLeftControls* left() const { return left_.get(); }
  IsoRightControls* right() const { return right_.get(); }

 private:
  TileFrame* frame_ = nullptr;
  PixelMapView* map_ = nullptr;
  TilePill* pill_ = nullptr;
  // Their widgets are the frame's; they outlive the frame's use of them.
  std::unique_ptr<IsoLeftControls> left_;
  std::unique_ptr<IsoRightControls> right_;
};

}  // namespace quorvel
