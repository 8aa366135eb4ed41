#pragma once
// The cards of the template library and the publish page: the card frame, the swatch grid and strip, the
// caption and preview well, the pixel art cell, and one card per kind of library item (palette, canvas
// template, brush pattern, animation template, tileset). Stateless: each shows what it is given and
// reports taps through its callbacks, which must not throw (pages hand over guarded callbacks). Grids
// of these cards use the gallery's CardGrid.

#include <functional>
#include <memory>

#include <QString>
#include <QStringList>
#include <QWidget>

#include "app/src/data/community/library_records.h"
#include "app/src/screens/library/library_art.h"
#include "design/src/widgets/qv_card.h"
#include "design/src/widgets/qv_tap_area.h"

class QvStyledText;

namespace quorvel {

// The card frame: card surface, a one-pixel border, corner radius 12, the child clipped inside. With a
// tap action the whole card is one tap area spoken as label; without one it is not tappable.
class LibraryCard : public QvCard {
  Q_OBJECT

 public:
  LibraryCard(QWidget* child, std::function<void()> onTap = {}, const QString& label = {}, QWidget* parent = nullptr);
};

// Colours in rows of `columns` equal cells sharing the height equally; cells past the last colour show
// the card surface; clipped to the radius. At least one colour.
class SwatchGrid : public QWidget {
  Q_OBJECT

 public:
  SwatchGrid(QStringList colors, int columns, double height, double radius, QWidget* parent = nullptr);

  int columns() const { return columns_; }
  int rows() const { return (int(colors_.size()) + columns_ - 1) / columns_; }
  // The colour painted in cell (row, column): the palette's or, past its end, the card surface.
  QColor cellColor(int row, int column) const;
  QSize sizeHint() const override;

  // Palette cards: n columns up to 8 colours, (n + 1) / 2 above.
  static int paletteColumns(int count) { return count <= 8 ? count : (count + 1) / 2; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QStringList colors_;
  int columns_;
  double height_;
  double radius_;
};

// A swatch grid with one column per colour.
inline SwatchGrid* swatchStrip(const QStringList& colors, double height, double radius) {
  return new SwatchGrid(colors, int(colors.size()), height, radius);
}

// The pixels drawn at `cell` screen pixels per pixel, without grid, over the deep and panel checker.
QWidget* cellArt(PixelBufferPtr buffer, double cell);

// One stick-figure pose on its 44 × 72 checker, clipped to radius 4.
class AnimPoseView : public QWidget {
  Q_OBJECT

 public:
  explicit AnimPoseView(const AnimPose& pose, QWidget* parent = nullptr);
  const AnimPose& pose() const { return pose_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  AnimPose pose_;
};

// The palette card: the open area (swatches, name) and below it the meta text and the save toggle.
class LibraryPaletteCard : public LibraryCard {
  Q_OBJECT

 public:
  LibraryPaletteCard(const LibraryPalette& palette, std::function<void()> onOpen, std::function<void()> onToggleSave,
              const QString& openKey, QWidget* parent = nullptr);

  SwatchGrid* swatches() const { return swatches_; }
  QvTapArea* openArea() const { return open_; }
  QvTapArea* saveToggle() const { return save_; }

 private:
  SwatchGrid* swatches_ = nullptr;
  QvTapArea* open_ = nullptr;
  QvTapArea* save_ = nullptr;
};

// A tappable card of a canvas template: the sprite's silhouette in a 128 × 128 box with its two dashed
// guides, the title and the note.
class CanvasTemplateCard : public LibraryCard {
  Q_OBJECT

 public:
  CanvasTemplateCard(const CanvasTemplate& canvas, std::function<void()> onTap, QWidget* parent = nullptr);

  // Where a guide at this fraction is drawn in the 128 px box: clamp(fraction × 128, 0, 127).
  static double guideY(double fraction);
};

// A brush pattern's sample and its add toggle ("Thêm cọ" / "Đã thêm").
class BrushCard : public LibraryCard {
  Q_OBJECT

 public:
  BrushCard(BrushPattern pattern, bool added, std::function<void()> onToggle, QWidget* parent = nullptr);
  QvTapArea* toggle() const { return toggle_; }

 private:
  QvTapArea* toggle_ = nullptr;
};

// A tappable card of an animation template: its four poses, the label and the detail.
class AnimTemplateCard : public LibraryCard {
  Q_OBJECT

 public:
  AnimTemplateCard(AnimTemplate anim, std::function<void()> onTap, QWidget* parent = nullptr);
};

// A tappable card of a tileset template: a tile field in its colours, the name and the meta text.
class TilesetTemplateCard : public LibraryCard {
  Q_OBJECT

 public:
  TilesetTemplateCard(const TilesetTemplate& tileset, std::function<void()> onTap, QWidget* parent = nullptr);
};

}  // namespace quorvel
