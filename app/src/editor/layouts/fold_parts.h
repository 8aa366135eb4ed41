#pragma once
// What the folding-phone and Android-tablet layouts share: the split at the window's fold line, the
// column that keeps the canvas square with its strip and notes under it, a surface with divider lines on
// chosen edges, and the way a layout swaps one of its views for a new one.

#include <vector>

class QHBoxLayout;

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "design/src/qv_text_style.h"

#include "design/src/widgets/qv_hinge_split.h"
#include "design/src/widgets/qv_retire.h"

namespace quorvel {

class EditorController;
struct EditorActions;

// "16×16 · khung 1": the document's size and the current frame counted from 1, as the device layouts'
// top bars show it.
QString sizeAndFrame(const EditorController& controller);

// The home button of the device layouts: a left chevron, "Quay lại", keyed "nav-" and the home screen's
// id, leaving through onHome.
QWidget* homeButton(const EditorActions& actions, QWidget* parent);
// Appends the home button, a gap and the document's name over sizeAndFrame to row, following the
// controller.
void addHomeAndTitle(QHBoxLayout* row, const EditorActions& actions, int gap, const QvTextStyle& nameStyle, QWidget* parent);

// The fold line of the window (a hinge running that way, else the zero-width or zero-height line through
// the window's middle), in the coordinates of widget.
QRectF foldLineIn(const QWidget* widget, bool vertical);

// Two panes on either side of the window's fold line; neither ever reaches under it. Vertical: side by
// side, the fold's left and right edges spanning the split's whole height; horizontal: above and below.
// It follows the window's metrics and its own place in the window.
class FoldSplit final : public QvHingeSplit {
  Q_OBJECT

 public:
  // Built with its parent, so that it finds the window's metrics at once.
  FoldSplit(QWidget* first, QWidget* second, bool vertical, QWidget* parent);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void follow();

  bool vertical_;
};

// A column that gives the canvas stack a square as large as the width and the height left by the views
// under it allow, at the top and centred, then each view under it after its gap, centred and no wider
// than the column. The square ("canvas-area") holds the stack over its whole area.
class SquareCanvasColumn final : public QWidget {
  Q_OBJECT

 public:
  SquareCanvasColumn(QWidget* stack, QWidget* parent);

  // Adds a view under the square (or under the last view) after gap pixels.
  void addBelow(int gap, QWidget* view);
  QWidget* canvasArea() const { return area_; }
  // The side the square takes in a column of that size.
  int sideFor(QSize size) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int heightOf(QWidget* view, int width) const;

  QWidget* area_;
  std::vector<std::pair<int, QWidget*>> below_;
};

class FramePreview;

// The current frame in a square box of the dark surface colour with a 1-pixel border and rounded corners,
// the frame preview centred in it, inset on every side. Built under an editor scope (parent given).
class PreviewSquare final : public QWidget {
  Q_OBJECT

 public:
  PreviewSquare(int side, int inset, double radius, QWidget* parent);

  int side() const { return side_; }
  // A new side: the box takes that fixed size and a preview of the new size replaces the old one.
  void setSide(int side);
  FramePreview* preview() const { return preview_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int side_ = -1;
  int inset_;
  double radius_;
  FramePreview* preview_ = nullptr;
};

// A surface of one theme colour with divider lines of the given width on the edges asked for.
class EdgeSurface : public QWidget {
 public:
  EdgeSurface(QRgb color, Qt::Edges lines, int lineWidth, QWidget* parent = nullptr);
  void setLines(Qt::Edges lines);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRgb color_;
  Qt::Edges lines_;
  int lineWidth_;
};

}  // namespace quorvel
