#pragma once
// The autotile editor (ScreenIds::kTileAutotile): paints terrain on the 16 × 12 island map while the
// engine chooses every cell's edge and corner variant, with water that ripples every 320 ms. It shows the
// chosen terrain's variant sheet, the hovered cell's variant and neighbour mask, undoes up to 40 strokes
// and exports the whole autotile set as "island_terrain_autotile.zip". Every visit starts again from the
// island; the rule set comes from the route ("rules" 16 or 47) once, at the start.
//
// The water ticks on the frame clock and stands still (its ticks stopped) while motion is reduced. The
// export builds and zips its files on a worker over a copy of the map; a failed save shows as a toast.

#include <memory>

#include <QString>
#include <QWidget>

#include "app/src/screens/tile_autotile/autotile_model.h"

namespace quorvel {

class AutotileView;
class FrameClock;
class PeriodicTicks;
class ProviderContainer;
class Router;

class TileAutotileScreen : public QWidget {
  Q_OBJECT

 public:

  // Ticks run on clock (the application's frame clock when null).
  explicit TileAutotileScreen(ProviderContainer& container, bool blob = true,
                              std::shared_ptr<FrameClock> clock = nullptr, QWidget* parent = nullptr);
  ~TileAutotileScreen() override;

  AutotileView* view() const { return view_; }
  const AutotileModel& model() const { return model_; }
  bool waterRunning() const;

  void exportFiles();
  void sync();

 private:
  void toast(const QString& text);
  void go(const QString& screenId);
  void followMotion();
  void tick();
  // Applies an edit and shows the result.
  template <class Edit>
  auto change(Edit edit);

  ProviderContainer& container_;
  std::shared_ptr<Router> router_;
  AutotileModel model_;
  AutotileView* view_ = nullptr;
  std::unique_ptr<PeriodicTicks> water_;
  // The map picture and the preview, made again only when what they show changed.
  PixelBufferPtr picture_;
  PixelBufferPtr preview_;
  struct PictureKey {
    int revision = -1;
    bool blob = true;
    int phase = -1;
    int sheet = -1;
    bool operator==(const PictureKey&) const = default;
  };
  PictureKey pictureKey_;
  PictureKey previewKey_;
};

}  // namespace quorvel
