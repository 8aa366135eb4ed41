#pragma once
// The layer tab of the all-tools sheet: the common layer operations, a compact layer list (eye, lock
// and name with the pixel count per row), a one-pixel nudge of the active layer, the layer note, and,
// where the sheet was given a way to open it, a link to the full layer panel.

#include <functional>
#include <vector>

#include <QWidget>

namespace quorvel {

class EditorController;
class SheetText;

class FeatureLayerTab final : public QWidget {
  Q_OBJECT

 public:
  // openFullPanel opens the full layer panel from the given context; without one the link is absent.
  explicit FeatureLayerTab(std::function<void(QWidget* context)> openFullPanel, QWidget* parent = nullptr);

  void sync(EditorController& controller);

 private:
  class Row;

  QWidget* list_ = nullptr;
  std::vector<Row*> rows_;
  SheetText* note_ = nullptr;
};

}  // namespace quorvel
