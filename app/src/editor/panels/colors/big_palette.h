#pragma once
// The document's palette as large swatches for touch: `columns` per row, each as wide as the row allows
// (the width less the gaps, divided evenly and floored), `swatchHeight` high, `gap` apart both ways.
// Keys "palette-<index>". A tap makes the colour primary and, when the palette returns to the pencil and
// the eraser or the picker is current, switches to the pencil so that the next stroke paints. Tiles are made only when the palette's length
// changes; colours and the selection are updated in place.

#include <QPointer>
#include <QWidget>
#include <vector>

namespace quorvel {

class EditorController;
class SwatchTile;

class BigPalette final : public QWidget {
  Q_OBJECT

 public:
  // Follows the nearest editor scope (followScope).
  BigPalette(int columns, double swatchHeight, double gap, QWidget* parent = nullptr, bool returnsToPencil = true);

  // The width of each swatch when the palette is given width (never below 0).
  static int swatchWidth(int width, int columns, double gap);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void sync();
  void place();
  void tap(int index);

  QPointer<EditorController> controller_;
  int columns_;
  double swatchHeight_;
  double gap_;
  bool returnsToPencil_;
  std::vector<SwatchTile*> tiles_;
};

}  // namespace quorvel
