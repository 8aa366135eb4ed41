/*
 * Turns taps and hovers on the hex map into edits of the map or of the unit's place, and builds
 * the picture and the texts from the result. A cell is one index, row × width + column, and a
 * hover of -1 means none. apply() and setHover() report whether anything shown has changed, so a
 * caller can skip a redraw. Ranges are computed afresh when asked for, so they follow painted
 * terrain without any cache to clear.
 */
#include "app/src/screens/tile_hex/hex_editor_model.h"

namespace quorvel {

namespace {

// The part of the 360 × 280 picture that holds the hexes.
const QRect kPointyWindow(2, 24, 356, 232);
// Both windows are centred in the picture: here 28 + 304 leaves 28 of 360 on the right, and 4 +
// 272 leaves 4 of 280 below.
const QRect kFlatWindow(28, 4, 304, 272);

// A string_view need not end in a zero, so the length goes along.
QString text(std::string_view view) { return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size())); }

}  // namespace

HexEditorModel::HexEditorModel(std::shared_ptr<HexMap> map) : map_(std::move(map)) {}

void HexEditorModel::selectTerrain(HexTerrain terrain) {
  terrain_ = terrain;
  tool_ = HexTool::paint;
}

// The unit keeps its cell index through the turn; the hover is dropped because another cell may
// now lie under the pointer.
void HexEditorModel::setOrientation(HexOrientation orientation) {
  map_->setOrientation(orientation);
  hover_ = -1;
}

bool HexEditorModel::apply(int cell) {
  if (cell < 0 || cell >= HexGrid::kCellCount) return false;
  if (tool_ == HexTool::range) {
    // Water is refused without a word.
    if (!HexTerrains::cost(map_->cell(cell))) return false;
    // Tapping the unit's own cell still counts as a change when the hover was elsewhere, since the
    // picture outlines the hover.
    const bool changed = unit_ != cell || hover_ != cell;
    unit_ = cell;
    hover_ = cell;
    return changed;
  }
  // Both must match to skip. Dragging forest from cell 10 to a forest cell 11 changes no terrain
  // but moves the hover, so it returns true.
  if (map_->cell(cell) == terrain_ && cell == hover_) return false;
  map_->setCell(cell, terrain_);
  hover_ = cell;
  return true;
}

bool HexEditorModel::setHover(int cell) {
  if (cell == hover_) return false;
  hover_ = cell;
  return true;
}

PixelBufferPtr HexEditorModel::picture() const {
  if (tool_ != HexTool::range) return map_->render(hover_, showNeighbours_, showEdges_);
  // render() gets a pointer to this local, which lives until the call has returned.
  const HexReach range = reach();
  return map_->render(hover_, showNeighbours_, showEdges_, &range);
}

QRect HexEditorModel::windowOf(HexOrientation orientation) {
  return orientation == HexOrientation::flat ? kFlatWindow : kPointyWindow;
}

QString HexEditorModel::subtitle() const {
  return QStringLiteral("ô %1 × %2 · bản đồ %3 × %4 · %5")
      .arg(grid().tileWidth())
      .arg(grid().tileHeight())
      .arg(HexGrid::kWidth)
      .arg(HexGrid::kHeight)
      .arg(text(hexOrientationDescription(grid().orientation())));
}

QString HexEditorModel::info() const {
  if (tool_ == HexTool::range) {
    const HexReach range = reach();
    QString line = QStringLiteral("Chạm vào ô để đặt quân · tầm đi %1 điểm · %2 ô với tới").arg(movePoints_).arg(range.count());
    // The cost is added only for a reachable cell other than the unit's own; the test for -1 comes
    // first so that no missing hover is looked up.
    if (hover_ >= 0 && hover_ != unit_ && range.contains(hover_)) {
      line += QStringLiteral(" · đến (%1, %2) mất %3 đ")
                  .arg(hover_ % HexGrid::kWidth)
                  .arg(hover_ / HexGrid::kWidth)
                  .arg(range.costOf(hover_));
    }
    return line;
  }
  if (hover_ < 0) return QStringLiteral("trỏ vào một ô");
  const HexTerrain terrain = map_->cell(hover_);
  const std::optional<int> cost = HexTerrains::cost(terrain);
  // The cost is tested for presence, not for value, so a cost of 0 would still print as a number.
  QString line = QStringLiteral("(%1, %2) · %3 · chi phí %4")
                     .arg(hover_ % HexGrid::kWidth)
                     .arg(hover_ / HexGrid::kWidth)
                     .arg(terrainLabel(terrain), cost ? QString::number(*cost) : QStringLiteral("không đi được"));
  if (showNeighbours_) line += QStringLiteral(" · 6 ô kề tô tím");
  return line;
}

QString HexEditorModel::offsetText() const {
  if (hover_ < 0) return QStringLiteral("offset (cột, hàng) = —");
  return QStringLiteral("offset (cột, hàng) = (%1, %2)").arg(hover_ % HexGrid::kWidth).arg(hover_ / HexGrid::kWidth);
}

QString HexEditorModel::axialText() const {
  // -1 is no cell, so it must not get as far as the grid.
  if (hover_ < 0) return QStringLiteral("trục (q, r) = —");
  const Hex hex = grid().hexAt(hover_);
  return QStringLiteral("trục (q, r) = (%1, %2)").arg(hex.q).arg(hex.r);
}

QStringList HexEditorModel::exportLines() const {
  const bool flat = grid().flat();
  return {QStringLiteral("tileset 6 ô · %1 × %2 px").arg(grid().tileWidth()).arg(grid().tileHeight()),
          QStringLiteral("Tiled .tmj · orientation=\"hexagonal\""),
          QStringLiteral("staggeraxis=\"%1\" · staggerindex=\"odd\"").arg(flat ? QStringLiteral("x") : QStringLiteral("y"))};
}

QString HexEditorModel::costText(HexTerrain terrain) {
  const std::optional<int> cost = HexTerrains::cost(terrain);
  return cost ? QStringLiteral("%1 đ").arg(*cost) : QStringLiteral("×");
}

QString HexEditorModel::terrainLabel(HexTerrain terrain) { return text(HexTerrains::label(terrain)); }

}  // namespace quorvel
