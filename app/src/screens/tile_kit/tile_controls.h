#pragma once
// The small controls every tile-map editor shares: section titles and headings, option boxes and option
// cards with their swatch, an equal-width grid, the info pill under a map, pixel views and the export note.
// Each keeps only what it is given and reports taps through the callbacks it is given.

#include <functional>
#include <optional>
#include <vector>

#include <QColor>
#include <QMargins>
#include <QStringList>
#include <QWidget>

#include "app/src/screens/tile_kit/tile_tap_box.h"
#include "core/src/model/pixel_buffer.h"

class QGridLayout;
class QPainter;
class QvElidedLine;
class QvPixelImage;
class QvSectionLabel;
class QvStyledText;
class QVBoxLayout;

namespace quorvel {

// Accent fill and border of a chosen option or tile.
inline constexpr int kTileSelectedFillAlpha = 31;
inline constexpr int kTileSelectedBorderAlpha = 140;

// Paints a rounded box over the whole of rect: the fill, then a 1 px border line just inside it.
void paintTileBox(QPainter& painter, const QRect& rect, double radius, const QColor& fill, const QColor& border);

// A rounded box of a fill and a 1 px border line, painted under whatever its layout holds.
class TileBox : public QWidget {
  Q_OBJECT

 public:
  TileBox(QRgb fill, double radius, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRgb fill_;
  double radius_;
};

// A section label (the title upper-cased) taking the width, then an optional muted monospaced note, with
// `below` px of room under them. Both texts may change in place.
class TileHeadingRow : public QWidget {
  Q_OBJECT

 public:
  TileHeadingRow(const QString& title, const std::optional<QString>& trailing, int below, QWidget* parent = nullptr);
  void setTitle(const QString& title);
  QString title() const;
  // Only for a row made with a note.
  void setTrailing(const QString& trailing);
  QString trailing() const;

 private:
  QvSectionLabel* label_ = nullptr;
  QvStyledText* note_ = nullptr;
};

// The title upper-cased in the section-label style, alone on its row.
TileHeadingRow* tileSection(const QString& title);

// A section label taking the width, then an optional muted monospaced note; 10 px under it.
TileHeadingRow* tileHeading(const QString& title, const std::optional<QString>& trailing = std::nullopt);

// The tile editors' picture of a buffer: crisp at the scale, no checkerboard; with a label it is
// announced, without one it is hidden from accessibility.
QvPixelImage* pixelView(PixelBufferPtr image, double scale, const std::optional<QString>& label = std::nullopt);

// An option's face: the children centred one under the other, gap apart, in the middle of its height.
QWidget* centredColumn(const std::vector<QWidget*>& children, int gap);

// A box of a given height holding a child: raised and bordered, or in the accent when selected. The
// child's text takes optionText() of the state.
class TileOption : public TileTapBox {
  Q_OBJECT

 public:
  struct State {
    bool selected = false;
    std::function<void()> onTap;
    QString label;
    double height = 44;
    QMargins padding;
  };

  // Takes ownership of child.
  TileOption(QWidget* child, State state, QWidget* parent = nullptr);
  void setState(State state);
  // Accent when selected, light text otherwise.
  static QColor optionText(bool selected);

 private:
  QWidget* face_ = nullptr;
};

// A square of size with corners 6, filled, with a 2 px border.
class TileSwatch : public QWidget {
  Q_OBJECT

 public:
  TileSwatch(Color fill, Color border, int size = 26, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Color fill_;
  Color border_;
};

// A choice card: the leading swatch, then the title over a two-line description.
class TileOptionCard : public TileTapBox {
  Q_OBJECT

 public:
  struct State {
    bool selected = false;
    std::function<void()> onTap;
    QString title;
    QString description;
    QString label;
  };
  // Takes ownership of leading.
  TileOptionCard(QWidget* leading, State state, QWidget* parent = nullptr);
  // Shows another state in place (the leading view stays).
  void setState(State state);

 private:
  QvStyledText* title_ = nullptr;
  QvStyledText* description_ = nullptr;
};

// Rows of `columns` equal cells, `gap` apart both ways, children row by row; a short last row keeps its
// empty cells.
class TileGrid : public QWidget {
  Q_OBJECT

 public:
  TileGrid(std::vector<QWidget*> children, int columns, int gap, QWidget* parent = nullptr);
  int rowCount() const;
  int columnCount() const { return columns_; }

 private:
  QGridLayout* grid_ = nullptr;
  int columns_;
};

// The one-line fact under a map, in a pill (key "tile-info").
class TilePill : public QWidget {
  Q_OBJECT

 public:
  explicit TilePill(const QString& text, QWidget* parent = nullptr);
  void setText(const QString& text);
  QString text() const;
  // The whole text with its margins; narrower rooms cut it with an ellipsis.
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QvElidedLine* line_ = nullptr;
};

// The note of what an export writes: "Xuất", the lines, and a ghost button "Sprite sheet…" (key
// "nav-Export") that runs onSpriteSheet.
class TileExportNote : public QWidget {
  Q_OBJECT

 public:
  TileExportNote(const QStringList& lines, std::function<void()> onSpriteSheet, QWidget* parent = nullptr);
  // Shows other lines in place.
  void setLines(const QStringList& lines);
  QStringList lines() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<QvStyledText*> lines_;
  QVBoxLayout* column_ = nullptr;
};

}  // namespace quorvel
