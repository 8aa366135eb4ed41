#pragma once
// The selection screen's workspace: a header row (the tool's name, the add-mode toggle, the tool's hint),
// the readout of the hovered cell, and the canvas of the current frame with the marching ants on top.

#include <QWidget>

#include "app/src/screens/selection_tools/select_state.h"

class QvElidedLine;
class QvSectionLabel;
class QvStyledText;
class QvSwitchMark;
class QvTapArea;

namespace quorvel {

class DocCanvas;

class SelectWork : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeaderHeight = 60;
  static constexpr double kCanvasFill = 0.86;

  explicit SelectWork(QWidget* parent = nullptr);

  void setState(SelectWorkState state);
  DocCanvas* canvas() const { return canvas_; }
  QvTapArea* addToggle() const { return addToggle_; }
  QvSwitchMark* addMark() const { return mark_; }
  QvStyledText* position() const { return position_; }
  QvElidedLine* hint() const { return hint_; }

 private:
  SelectWorkState state_;
  QvSectionLabel* toolLabel_ = nullptr;
  QvTapArea* addToggle_ = nullptr;
  QvSwitchMark* mark_ = nullptr;
  QvStyledText* addText_ = nullptr;
  QvElidedLine* hint_ = nullptr;
  QvStyledText* position_ = nullptr;
  DocCanvas* canvas_ = nullptr;
};

}  // namespace quorvel
