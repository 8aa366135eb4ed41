#pragma once
// What the hexagonal editor's screen holds over the shared map: the terrain it paints, the tool, the two
// outline switches, the hovered cell, and the unit with its movement points for the range. The map itself
// belongs to hexMapProvider and outlives the screen; everything here starts afresh on every visit.
// Plain rules and texts, no widgets.

#include <memory>
#include <optional>

#include <QString>
#include <QRect>
#include <QStringList>

#include "core/src/game/hex/hex_map.h"

namespace quorvel {

enum class HexTool { paint, range };

class HexEditorModel {
 public:
  static constexpr int kStartUnit = 53;
  static constexpr int kStartMovePoints = 4;

  // The map is shared, never null.
  explicit HexEditorModel(std::shared_ptr<HexMap> map);

  const HexMap& map() const { return *map_; }
  const HexGrid& grid() const { return map_->grid(); }
  HexTerrain terrain() const { return terrain_; }
  HexTool tool() const { return tool_; }
  bool showEdges() const { return showEdges_; }
  bool showNeighbours() const { return showNeighbours_; }
  int hover() const { return hover_; }
  int unit() const { return unit_; }
  int movePoints() const { return movePoints_; }

  // Paints with the terrain from now on.
  void selectTerrain(HexTerrain terrain);
  void setTool(HexTool tool) { tool_ = tool; }
  void setMovePoints(int points) { movePoints_ = points; }
  void setShowEdges(bool on) { showEdges_ = on; }
  void setShowNeighbours(bool on) { showNeighbours_ = on; }
  // Turns every tile; each cell keeps its terrain. Clears the hover.
  void setOrientation(HexOrientation orientation);
  // The cell under a point of the map picture, -1 away from every hex.
  int pick(double x, double y) const { return grid().pick(x, y); }
  // Paints the cell, or with the range tool moves the unit there (never onto water). False when
  // nothing changed; -1 is ignored.
  bool apply(int cell);
  // False when the cell was the hover cell already.
  bool setHover(int cell);

  // The unit's range with its movement points.
  HexReach reach() const { return map_->reach(unit_, movePoints_); }
  // The map picture with the hover, the switches and, with the range tool, the range.
  PixelBufferPtr picture() const;
  // The part of the picture that holds the hexes, in picture pixels.
  static QRect windowOf(HexOrientation orientation);

  QString subtitle() const;
  QString info() const;
  // "offset (cột, hàng) = (c, r)" and "trục (q, r) = (q, r)", with "—" without a hover.
  QString offsetText() const;
  QString axialText() const;
  QStringList exportLines() const;

  // "1 đ", or "×" for an impassable terrain.
  static QString costText(HexTerrain terrain);
  static QString terrainLabel(HexTerrain terrain);

 private:
  std::shared_ptr<HexMap> map_;
  HexTerrain terrain_ = HexTerrain::forest;
  HexTool tool_ = HexTool::paint;
  bool showEdges_ = true;
  bool showNeighbours_ = true;
  int hover_ = -1;
  int unit_ = kStartUnit;
  int movePoints_ = kStartMovePoints;
};

}  // namespace quorvel
