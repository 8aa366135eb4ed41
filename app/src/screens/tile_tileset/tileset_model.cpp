/*
 * Holds the square tileset editor's state and turns edits, pointer positions and available width
 * into tile indices, cell indices and zoom. Cells refer to tiles by index into one vector that
 * grows only at its end, so adding a tile leaves the painted cells valid. Painting reads the tool
 * and selection that the other calls set, while the zoom and hit-test functions are static and
 * need no model.
 */
#include "app/src/screens/tile_tileset/tileset_model.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <QSize>
#include <QString>

namespace quorvel {

namespace {

constexpr const char* kAutotileTag = "autotile";

}  // namespace

TilesetModel::TilesetModel() : tiles_(ForestTiles::tiles()), cells_(ForestTiles::map(tiles_)) {}

void TilesetModel::select(int index) {
  if (index < 0 || index >= static_cast<int>(tiles_.size())) return;
  selectedIndex_ = index;
  tool_ = MapTool::brush;
}

bool TilesetModel::addTile() {
  const int n = static_cast<int>(tiles_.size());
  if (n >= kMaxTiles) return false;
  const QString id = QStringLiteral("tile_%1").arg(n, 2, 10, QLatin1Char('0'));
  // Appended, not `"N" + std::to_string(n)`, whose insert at the front draws a false -Wstringop-overflow
  // from GCC 12 at -O2.
  std::string key = "N";
  key += std::to_string(n);
  std::string name = "Ô mới ";
  // The first added tile, at n = 8, gets key "N8", name "Ô mới 1" and id "tile_08".
  name += std::to_string(n - 7);
  tiles_.push_back(selected().copyAs(std::move(key), std::move(name), id.toStdString()));
  selectedIndex_ = n;
  return true;
}

void TilesetModel::paint(int cell) {
  if (cell < 0 || cell >= ForestTiles::kCellCount) return;
  // Both tools write through the same line, so erasing also moves the hover cell, and a following
  // setHover for that cell reports no change.
  cells_[static_cast<std::size_t>(cell)] = tool_ == MapTool::erase ? 0 : selectedIndex_;
  hoverCell_ = cell;
}

bool TilesetModel::setHover(std::optional<int> cell) {
  if (cell == hoverCell_) return false;
  hoverCell_ = cell;
  return true;
}

int TilesetModel::uses(int tile) const { return static_cast<int>(std::count(cells_.begin(), cells_.end(), tile)); }

int TilesetModel::solidCount() const {
  return static_cast<int>(std::count_if(cells_.begin(), cells_.end(), [this](int tile) {
    // There is no upper bound check here: cells must hold indices below the tile count.
    return tile >= 0 && tiles_[static_cast<std::size_t>(tile)].solid;
  }));
}

TileMap TilesetModel::exportMap() const {
  TileMap map = ForestTiles::tileMap(tiles_, cells_);
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    Tile& tile = map.tileset.tiles[i];
    // Tile i of the built map must match tiles_[i], and its image must not be null.
    tile.image = tile.image->copy();
    if (tiles_[i].autoTile) tile.tags.emplace_back(kAutotileTag);
  }
  return map;
}

int TilesetModel::zoomFor(double width, bool grid) {
  const double g = grid ? 1 : 0;
  const double fit = std::floor((width - 40 - 11 * g) / 80);
  // An infinite width gives 1 too, not kMaxZoom. Width 360 with the grid gives floor(309 / 80) =
  // 3.
  if (!std::isfinite(fit)) return 1;
  return static_cast<int>(std::clamp(fit, 1.0, double(kMaxZoom)));
}

QSize TilesetModel::mapSize(int zoom, bool grid) {
  const int g = grid ? 1 : 0;
  const int c = ForestTiles::kTileSide * zoom;
  return {ForestTiles::kMapWidth * c + (ForestTiles::kMapWidth + 1) * g,
          ForestTiles::kMapHeight * c + (ForestTiles::kMapHeight + 1) * g};
}

std::optional<int> TilesetModel::cellAt(const QPointF& point, int zoom, bool grid) {
  return cellAmong(point, ForestTiles::kTileSide * zoom, grid ? 1 : 0);
}

std::optional<int> TilesetModel::cellAmong(const QPointF& point, double side, double gap) {
  const double pitch = side + gap;
  const double column = std::floor((point.x() - gap) / pitch);
  const double row = std::floor((point.y() - gap) / pitch);
  // Written as a negated range test so that NaN fails it as well. With side 64 and gap 1, x = 65
  // gives floor(64 / 65) = column 0, while x = 0 gives −1 and no cell.
  if (!(column >= 0 && column < ForestTiles::kMapWidth && row >= 0 && row < ForestTiles::kMapHeight)) {
    return std::nullopt;
  }
  return static_cast<int>(column) + ForestTiles::kMapWidth * static_cast<int>(row);
}

}  // namespace quorvel
