#pragma once
// The controls of the isometric editor's two columns. The left ones choose the block's material and the
// tool, turn the map by quarter turns and switch the diamond grid; the right ones show the chosen block
// enlarged, the 2:1 line rule, the export's tile size and what the export writes. Each set makes its
// widgets once, for the tile frame to hold in its columns, and shows the State it is given in them.

#include <functional>
#include <optional>
#include <vector>

#include <QStringList>

class QWidget;

#include "core/src/game/iso/iso_material.h"

class QvPixelImage;
class QvSectionLabel;
class QvSegmented;
class QvStyledText;

namespace quorvel {

class SwitchRow;
class TileExportNote;
class TileOption;

class IsoLeftControls {
 public:
  struct State {
    IsoMaterial material = IsoMaterial::grass;
    IsoTool tool = IsoTool::raise;
    bool grid = false;
    std::function<void(IsoMaterial)> onMaterial;
    std::function<void(IsoTool)> onTool;
    std::function<void(bool clockwise)> onRotate;
    std::function<void(bool)> onGrid;
  };

  IsoLeftControls();
  IsoLeftControls(const IsoLeftControls&) = delete;
  IsoLeftControls& operator=(const IsoLeftControls&) = delete;

  // In order; the frame takes ownership of them.
  const std::vector<QWidget*>& widgets() const { return widgets_; }
  void setState(State state);

 private:
  std::vector<QWidget*> widgets_;
  std::vector<TileOption*> materialOptions_;
  std::vector<QvStyledText*> materialLabels_;
  std::vector<TileOption*> toolOptions_;
  std::vector<QvStyledText*> toolLabels_;
  SwitchRow* gridSwitch_ = nullptr;
  std::function<void(bool clockwise)> onRotate_;
};

class IsoRightControls {
 public:
  static constexpr int kTileSizes[] = {32, 64, 128};

  struct State {
    IsoMaterial material = IsoMaterial::grass;
    int tileSize = kTileSizes[0];
    QStringList exportLines;
    std::function<void(int)> onTileSize;
    std::function<void()> onSpriteSheet;
  };

  IsoRightControls();
  IsoRightControls(const IsoRightControls&) = delete;
  IsoRightControls& operator=(const IsoRightControls&) = delete;

  // In order; the frame takes ownership of them.
  const std::vector<QWidget*>& widgets() const { return widgets_; }
  void setState(State state);

 private:
  std::vector<QWidget*> widgets_;
  QvSectionLabel* sampleTitle_ = nullptr;
  QvPixelImage* sample_ = nullptr;
  QvSegmented* sizes_ = nullptr;
  TileExportNote* note_ = nullptr;
  std::function<void()> onSpriteSheet_;
  std::optional<IsoMaterial> sampleOf_;
};

}  // namespace quorvel
