#pragma once
// The side pieces of the square tileset editor: the mode tabs ("Vẽ ô" opens the tiles in the pixel
// editor, "Ghép bản đồ" is this screen), the tile palette with its add button, and the chosen tile's
// info with its switches, tags and export note. Each shows the State it is given.

#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>
#include <QWidget>

#include "core/src/model/pixel_buffer.h"

class QvPixelImage;
class QvStyledText;
class QvWrapLayout;
class QGridLayout;
class QvButton;

namespace quorvel {

class MonoNote;
class SwitchRow;
class TileTapBox;

class TilesetModeTabs : public QWidget {
  Q_OBJECT

 public:
  explicit TilesetModeTabs(QWidget* parent = nullptr);
  // None while the tiles are being opened: "Vẽ ô" does nothing then.
  void setOnDrawTiles(std::function<void()> onDrawTiles);
  TileTapBox* drawTab() const { return draw_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TileTapBox* draw_ = nullptr;
};

class TilePalette : public QWidget {
  Q_OBJECT

 public:
  struct Tile {
    PixelBufferPtr image;
    QString name;
  };
  struct State {
    std::vector<Tile> tiles;
    int selected = 0;
    std::function<void(int)> onSelect;
    std::function<void()> onAdd;
  };

  static constexpr int kCellWidth = 56;
  static constexpr int kCellHeight = 51;
  static constexpr int kCellGap = 10;
  static constexpr int kTileScale = 8;  // before shrinking to fit the cell

  // Two columns in the rail, four in the side panel.
  explicit TilePalette(int columns, QWidget* parent = nullptr);
  void setState(State state);
  TileTapBox* cell(int index) const { return cells_.at(static_cast<std::size_t>(index)); }
  int cellCount() const { return static_cast<int>(cells_.size()); }
  // The width of every cell: 56, or wider as far as the longest name needs to show whole, as long as the
  // columns share the room.
  static int cellWidthFor(const std::vector<QString>& names, int room, int columns);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Face;

  void fitCells();

  int columns_;
  std::vector<QString> names_;
  QGridLayout* grid_ = nullptr;
  std::vector<TileTapBox*> cells_;
  std::vector<Face*> faces_;
  TileTapBox* add_ = nullptr;
};

class TileInfo : public QWidget {
  Q_OBJECT

 public:
  struct State {
    PixelBufferPtr image;
    QString name;
    QString id;
    int uses = 0;
    bool solid = false;
    bool autoTile = false;
    QStringList tags;
    int tileCount = 0;
    int solidCount = 0;
    std::function<void(bool)> onSolid;
    std::function<void(bool)> onAuto;
    std::function<void()> onSpriteSheet;
  };

  explicit TileInfo(QWidget* parent = nullptr);
  void setState(State state);

  // "dùng N lần trên bản đồ" (key "tile-uses").
  QString usesText() const;
  QStringList noteLines() const;
  QStringList tagsShown() const;
  SwitchRow* solidSwitch() const { return solid_; }
  SwitchRow* autoSwitch() const { return auto_; }

 private:
  QvPixelImage* picture_ = nullptr;
  QvStyledText* name_ = nullptr;
  QvStyledText* id_ = nullptr;
  QvStyledText* uses_ = nullptr;
  SwitchRow* solid_ = nullptr;
  SwitchRow* auto_ = nullptr;
  QWidget* tags_ = nullptr;
  QvWrapLayout* tagRow_ = nullptr;
  QStringList tagTexts_;
  MonoNote* note_ = nullptr;
  QvButton* spriteSheet_ = nullptr;
};

}  // namespace quorvel
