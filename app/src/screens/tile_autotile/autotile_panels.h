#pragma once
// The side pieces of the autotile editor. The left panel chooses the terrain, the tool, the brush size,
// the rule set and the view switches; the right panel shows the chosen terrain's variant sheet with the
// hovered cell's variant framed, the neighbour mask of the hovered cell and what the export bundles.
// Each shows the State it is given and updates its widgets in place.

#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "app/src/screens/tile_autotile/autotile_model.h"
#include "core/src/model/pixel_buffer.h"

class QvPixelImage;
class QvSegmented;
class QvStyledText;

namespace quorvel {

class MonoNote;
class SwitchRow;
class TileHeadingRow;
class TileOptionCard;

class AutotileLeftPanel : public QWidget {
  Q_OBJECT

 public:
  struct State {
    std::vector<TerrainStyle> styles;
    int terrain = 0;
    TerrainTool tool = TerrainTool::brush;
    int brushSize = 1;
    bool blob = true;
    bool showGrid = false;
    bool animate = true;
    std::function<void(int)> onTerrain;
    std::function<void(TerrainTool)> onTool;
    std::function<void(int)> onSize;
    std::function<void(bool)> onBlob;
    std::function<void(bool)> onGrid;
    std::function<void(bool)> onAnimate;
  };

  explicit AutotileLeftPanel(QWidget* parent = nullptr);
  void setState(State state);

  TileOptionCard* terrainCard(int index) const { return cards_.at(static_cast<std::size_t>(index)); }
  QvSegmented* tools() const { return tools_; }
  QvSegmented* sizes() const { return sizes_; }
  QvSegmented* rules() const { return rules_; }
  SwitchRow* gridSwitch() const { return grid_; }
  SwitchRow* animateSwitch() const { return animate_; }
  QString rulesCaption() const;

 private:
  QWidget* cardsHolder_ = nullptr;
  std::vector<TileOptionCard*> cards_;
  QvSegmented* tools_ = nullptr;
  QvSegmented* sizes_ = nullptr;
  QvSegmented* rules_ = nullptr;
  QvStyledText* rulesCaption_ = nullptr;
  SwitchRow* grid_ = nullptr;
  SwitchRow* animate_ = nullptr;
};

// The eight neighbours of a mask around the cell, lit where the mask has their bit; the four corners
// are dim in the 16 set, which ignores them.
class AutotileMaskGrid : public QWidget {
  Q_OBJECT

 public:
  explicit AutotileMaskGrid(QWidget* parent = nullptr);
  void setMask(std::optional<int> mask, bool blob);
  std::optional<int> mask() const { return mask_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<int> mask_;
  bool blob_ = true;
};

class AutotileRightPanel : public QWidget {
  Q_OBJECT

 public:
  struct State {
    QString terrainName;        // of the sheet shown
    int variantCount = 47;
    bool blob = true;
    PixelBufferPtr preview;
    std::optional<int> highlight;  // the variant framed
    std::optional<int> mask;       // of the hovered cell
    QString maskText;
    QString exportSize;
    std::function<void()> onSpriteSheet;
  };

  explicit AutotileRightPanel(QWidget* parent = nullptr);
  void setState(State state);

  QvPixelImage* preview() const { return preview_; }
  // The frame round the hovered cell's variant, hidden when none is framed (key "variant-highlight").
  QWidget* highlight() const { return highlight_; }
  AutotileMaskGrid* maskGrid() const { return maskGrid_; }
  QString maskText() const;
  QString headingText() const;
  QStringList exportLines() const;
  // The preview's scale: 4 for the blob set, 6 for the 16 set.
  static int previewScale(bool blob) { return blob ? 4 : 6; }

 private:
  class PreviewBox;

  State state_;
  TileHeadingRow* heading_ = nullptr;
  PreviewBox* previewBox_ = nullptr;
  QvPixelImage* preview_ = nullptr;
  QWidget* highlight_ = nullptr;
  AutotileMaskGrid* maskGrid_ = nullptr;
  QvStyledText* cornerNote_ = nullptr;
  QvStyledText* maskText_ = nullptr;
  MonoNote* exportNote_ = nullptr;
  std::function<void()> onSpriteSheet_;
};

}  // namespace quorvel
