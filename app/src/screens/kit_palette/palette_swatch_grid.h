#pragma once
// A palette's colours as a grid of PaletteSwatch cells in equal columns, the selected one marked; a tap
// reports the cell's index. Cells are kept and recoloured in place while the colour count stays.

#include <functional>
#include <vector>

#include <QString>
#include <QWidget>

#include "app/src/screens/kit_palette/palette_swatch.h"

class QGridLayout;

namespace quorvel {

class PaletteSwatchGrid : public QWidget {
  Q_OBJECT

 public:
  struct Look {
    int columns = 8;
    int columnGap = 10;
    int rowGap = 10;
    PaletteSwatch::Shape shape;
    QString cellKey;
  };

  explicit PaletteSwatchGrid(Look look, QWidget* parent = nullptr);

  // label: the accessible name of the cell of that index and colour.
  void setColors(const std::vector<Color>& colors, int selected, const std::function<QString(int, Color)>& label,
            std::function<void(int)> onPick);
  const std::vector<PaletteSwatch*>& cells() const { return cells_; }

 private:
  Look look_;
  QGridLayout* grid_ = nullptr;
  std::vector<PaletteSwatch*> cells_;
  std::function<void(int)> onPick_;
};

}  // namespace quorvel
