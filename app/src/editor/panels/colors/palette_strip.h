#pragma once
// The document's palette as one row of swatches ("strip-<index>") for the compact layouts. A tap makes
// the colour primary and changes nothing else (the tool stays). Every swatch but the last has `gap` to
// its right. A scrolling strip keeps every swatch at its size and scrolls sideways; otherwise, when the
// row is too narrow, every swatch shrinks to the same width so that all stay visible, and none ever
// grows beyond its size. Tiles are made only when the palette's length changes.

#include <QPointer>
#include <QSizeF>
#include <QWidget>
#include <vector>

namespace quorvel {

class EditorController;
class SwatchTile;

class PaletteStrip final : public QWidget {
  Q_OBJECT

 public:
  // Follows the nearest editor scope (followScope).
  PaletteStrip(QSizeF swatchSize, double gap, bool scrolls, QWidget* parent = nullptr);

  // The width of each swatch in a row of count swatches given width: the swatch's own width, or less
  // where the row is too narrow (never below 0).
  static double swatchWidth(double width, int count, double side, double gap);

  const std::vector<SwatchTile*>& tiles() const { return tiles_; }
  bool scrolls() const { return scrolls_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void sync();
  void place();
  void tap(int index);
  double naturalWidth() const;

  QPointer<EditorController> controller_;
  QSizeF swatch_;
  double gap_;
  bool scrolls_;
  QWidget* row_ = nullptr;  // the tiles' parent: the scrolled content, or this strip
  std::vector<SwatchTile*> tiles_;
};

}  // namespace quorvel
