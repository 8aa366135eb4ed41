#pragma once
// The two control columns of the hexagonal editor. The left one chooses the terrain (six options with
// their tile and cost), the tool, the unit's movement points (range tool only), the orientation and the
// outline switches; the right one shows the chosen terrain's tile enlarged, its cost and defence, the
// hovered cell's offset and axial coordinates and what the export writes. Each shows the State it is
// given and updates its widgets in place.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>
#include <QWidget>

#include "app/src/screens/tile_hex/hex_editor_model.h"

class QvPixelImage;
class QvSegmented;
class QvStyledText;

namespace quorvel {

class SwitchRow;
class TileExportNote;
class TileHeadingRow;
class TileOption;

class HexLeftColumn : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMovePointChoices[] = {2, 3, 4, 6};

  struct State {
    HexTerrain terrain = HexTerrain::forest;
    HexTool tool = HexTool::paint;
    int movePoints = 4;
    HexOrientation orientation = HexOrientation::pointy;
    bool showEdges = true;
    bool showNeighbours = true;
    std::function<void(HexTerrain)> onTerrain;
    std::function<void(HexTool)> onTool;
    std::function<void(int)> onMovePoints;
    std::function<void(HexOrientation)> onOrientation;
    std::function<void(bool)> onEdges;
    std::function<void(bool)> onNeighbours;
  };

  explicit HexLeftColumn(QWidget* parent = nullptr);
  void setState(State state);

  TileOption* terrainOption(HexTerrain terrain) const { return options_.at(static_cast<std::size_t>(terrain)); }
  QvSegmented* tools() const { return tools_; }
  // Shown with the range tool only (key "hex-mp").
  QvSegmented* movePoints() const { return movePoints_; }
  QvSegmented* orientations() const { return orientations_; }
  SwitchRow* edgesSwitch() const { return edges_; }
  SwitchRow* neighboursSwitch() const { return neighbours_; }

 private:
  class OptionFace;

  std::vector<TileOption*> options_;
  std::vector<OptionFace*> faces_;
  QvSegmented* tools_ = nullptr;
  QWidget* movePointsBlock_ = nullptr;
  QvSegmented* movePoints_ = nullptr;
  QvSegmented* orientations_ = nullptr;
  SwitchRow* edges_ = nullptr;
  SwitchRow* neighbours_ = nullptr;
};

class HexRightColumn : public QWidget {
  Q_OBJECT

 public:
  struct State {
    HexTerrain terrain = HexTerrain::forest;
    bool flat = false;
    QString offsetText;
    QString axialText;
    QStringList exportLines;
    std::function<void()> onSpriteSheet;
  };

  explicit HexRightColumn(QWidget* parent = nullptr);
  void setState(State state);

  QString sectionText() const;
  QvPixelImage* sample() const { return sample_; }
  QString costValue() const;
  QString defenceValue() const;
  QString offsetText() const;
  QString axialText() const;
  QStringList exportLines() const;

 private:
  TileHeadingRow* section_ = nullptr;
  QvPixelImage* sample_ = nullptr;
  QvStyledText* cost_ = nullptr;
  QvStyledText* defence_ = nullptr;
  QvStyledText* offset_ = nullptr;
  QvStyledText* axial_ = nullptr;
  TileExportNote* note_ = nullptr;
  std::function<void()> onSpriteSheet_;
  std::optional<std::pair<HexTerrain, bool>> sampleOf_;
};

}  // namespace quorvel
