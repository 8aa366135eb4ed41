#pragma once
// What the selection screen's views show: the tool rail, the workspace (header, pointer readout and the
// canvas with its marching ants) and the side panel of operations. Plain values computed by the screen;
// an operation without an action is shown disabled.

#include <functional>
#include <optional>
#include <vector>

#include <QPointer>
#include <QString>

#include "app/src/screens/kit_canvas/doc_canvas.h"
#include "app/src/screens/selection_tools/select_tool.h"
#include "core/src/model/rgba.h"

class QVariantAnimation;

namespace quorvel {

struct SelectRailState {
  SelectTool tool = SelectTool::rect;
  std::function<void(SelectTool)> onTool;
};

struct SelectWorkState {
  SelectTool tool = SelectTool::rect;
  bool addMode = false;
  std::function<void(bool)> onAddMode;  // none: the toggle is disabled (the move tool)
  QString position;                     // "x 3 · y 5" or "x – · y –"
  DocCanvas::State canvas;
};

// One labelled operation button; no action disables it.
struct SelectOp {
  QString key;
  QString label;
  std::function<void()> action;
};

// One of the four one-pixel move buttons.
struct SelectArrow {
  QString key;
  QString text;
  QString label;
  std::function<void()> action;
};

struct SelectPanelState {
  std::vector<SelectOp> selectionOps;  // "Vùng chọn"
  std::vector<SelectOp> transformOps;  // "Biến đổi"
  double angle = 0;
  std::function<void(double)> onAngle;  // none: the slider is disabled
  std::vector<SelectArrow> arrows;      // up, left, down, right
  std::vector<Color> palette;
  Color primary = 0;
  std::function<void(Color)> onPrimary;
};

}  // namespace quorvel
