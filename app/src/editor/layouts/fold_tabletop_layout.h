#pragma once
// A folding phone half opened and standing on a table: the fold splits the window into an upright upper
// half for watching (a large preview of the current frame, the playback status and the hinge angle) and
// a lower half lying on the table for drawing (the canvas on the left, big targets for tools, colours,
// undo, playback and layers on the right). When the lower half is too short for the full tool column, a
// compact column that scrolls replaces it.

#include <QWidget>

#include "app/src/editor/common/editor_actions.h"

class QvStyledText;

namespace quorvel {

class FoldSplit;
class PreviewSquare;
class SquareCanvasColumn;

class FoldTabletopLayout final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMinPreview = 96;
  static constexpr int kMaxPreview = 360;
  static inline const QString kUpperNote = QStringLiteral("Nửa trên dựng đứng để xem — vẽ ở nửa dưới đặt trên bàn");

  // Must be built under an editor scope (parent given). Takes the stack as its child. Reads the hinge
  // angle from the window layouts of actions.providers (none without them).
  FoldTabletopLayout(QWidget* stack, const EditorActions& actions, QWidget* parent);

  // The side of the preview in an upper half of that height: the height less 140, within 96 … 360.
  static int previewSideFor(int upperHeight);
  // The height the full tool column needs for a palette of that many colours: the tool grid and its gap
  // (134), the palette rows of 48 with gaps of 8, and the action row of 56.
  static int toolsHeightFor(int paletteSize);
  // "Bản lề 93°": the angle rounded to whole degrees.
  static QString hingeText(double degrees);

  FoldSplit* split() const { return split_; }
  QWidget* upperHalf() const;
  QWidget* lowerHalf() const { return lower_; }
  PreviewSquare* preview() const { return preview_; }
  // The hinge-angle line; hidden while the angle is not known.
  QvStyledText* hingeAngle() const { return hinge_; }
  // The tool column shown now: the full one, or the compact one ("tabletop-compact").
  QWidget* toolColumn() const;
  SquareCanvasColumn* drawingArea() const { return drawing_; }

 private:
  class Upper;
  class Tools;

  QWidget* buildUpper(const EditorActions& actions);
  QWidget* buildLower(QWidget* stack);
  void syncHinge();

  EditorActions actions_;
  FoldSplit* split_ = nullptr;
  Upper* upper_ = nullptr;
  QWidget* lower_ = nullptr;
  PreviewSquare* preview_ = nullptr;
  QvStyledText* hinge_ = nullptr;
  Tools* tools_ = nullptr;
  SquareCanvasColumn* drawing_ = nullptr;

  friend class Upper;
};

}  // namespace quorvel
