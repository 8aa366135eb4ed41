#pragma once
// The draw tab of the all-tools sheet: the eight main tools, brush size, ink with its explanation, the
// editor's toggles, four transforms of the active layer and undo/redo. Every control calls one
// controller operation; the sheet hands it sync on every change of the controller.

#include <vector>

#include <QWidget>

namespace quorvel {

class EditorController;
class SheetBox;
class SheetSegs;
class SheetText;

class FeatureDrawTab final : public QWidget {
  Q_OBJECT

 public:
  explicit FeatureDrawTab(QWidget* parent = nullptr);

  void sync(EditorController& controller);

 private:
  class ToolCell;

  std::vector<SheetBox*> tools_;
  std::vector<ToolCell*> toolCells_;
  SheetSegs* sizes_ = nullptr;
  SheetSegs* inks_ = nullptr;
  SheetText* inkNote_ = nullptr;
  std::vector<SheetBox*> flags_;
  SheetText* layerNote_ = nullptr;
  SheetBox* undo_ = nullptr;
  SheetBox* redo_ = nullptr;
};

}  // namespace quorvel
