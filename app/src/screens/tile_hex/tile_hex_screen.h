#pragma once
// The hexagonal strategy-map editor (ScreenIds::kTileHex): paints six terrains on the 12 × 9 hex grid in
// pointy-top or flat-top tiles, places a unit and shows how far it moves with 2 to 6 points (never onto
// water), reads the hovered cell's offset and axial coordinates, and exports the six-tile tileset with a
// Tiled hexagonal map. The map lives in hexMapProvider for the whole run; the tool, unit and switches
// start afresh on every visit. There is no undo.
//
// The export encodes on a worker over a copy of the map and saves the two files one after the other; a
// failed save shows as a toast (when the second fails the first stays written).

#include <memory>

#include <QString>
#include <QWidget>

#include "app/src/screens/tile_hex/hex_editor_model.h"

namespace quorvel {

class HexView;
class ProviderContainer;
class Router;

class TileHexScreen : public QWidget {
  Q_OBJECT

 public:
  static inline const QString kImageName = QStringLiteral("strategy_map_tileset.png");
  static inline const QString kMapName = QStringLiteral("strategy_map.tmj");

  explicit TileHexScreen(ProviderContainer& container, QWidget* parent = nullptr);
  ~TileHexScreen() override;

  HexView* view() const { return view_; }
  const HexEditorModel& model() const { return model_; }

  void exportFiles();
  void sync();

 private:
  void toast(const QString& text);
  void go(const QString& screenId);
  template <class Edit>
  auto change(Edit edit);

  ProviderContainer& container_;
  std::shared_ptr<Router> router_;
  HexEditorModel model_;
  HexView* view_ = nullptr;
  bool dragging_ = false;
};

}  // namespace quorvel
