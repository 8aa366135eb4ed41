#pragma once
// The phone held sideways: a narrow left rail (home, the four drawing tools by their shortcut letters,
// undo), the canvas, and a right column with the document's name and frame, "Tất cả" (the all-tools
// sheet as a 400-wide side drawer) and "Xuất", the palette grid with the shade ramp, the layer sheet's
// chip naming the active layer, and the frame strip. Both side columns scroll.

#include <QWidget>

#include "app/src/editor/common/editor_actions.h"

class QvElidedLine;

namespace quorvel {

class FrameStrip;
class ToggleChip;

class PhoneLandscapeLayout final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kRailWidth = 104;
  static constexpr int kColumnWidth = 320;

  // Must be built under an editor scope (parent given). Takes the stack as its child.
  PhoneLandscapeLayout(QWidget* stack, const EditorActions& actions, QWidget* parent);

  QWidget* rail() const { return rail_; }
  QWidget* canvasArea() const { return canvasArea_; }
  QWidget* sideColumn() const { return column_; }
  QvElidedLine* title() const { return title_; }
  ToggleChip* layersChip() const { return layersChip_; }
  FrameStrip* frameStrip() const { return frames_; }

 private:
  QWidget* buildRail(const EditorActions& actions);
  QWidget* buildColumn(const EditorActions& actions);

  QWidget* rail_ = nullptr;
  QWidget* canvasArea_ = nullptr;
  QWidget* column_ = nullptr;
  QvElidedLine* title_ = nullptr;
  ToggleChip* layersChip_ = nullptr;
  FrameStrip* frames_ = nullptr;
};

}  // namespace quorvel
