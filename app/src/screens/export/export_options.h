#pragma once
// The export screen's options column: the format rows, the parts scope (parts only), the scale, the
// sheet layout and padding, the engine metadata pills and the transparency switch. A control that the
// chosen format does not use is disabled and keeps its value.

#include <functional>
#include <vector>

#include <QWidget>

#include "app/src/screens/export/export_choices.h"

class QvSegmented;
class QvStyledText;

namespace quorvel {

class CanvasOption;
class SwitchRow;

class ExportOptionsColumn : public QWidget {
  Q_OBJECT

 public:
  struct State {
    ExportChoices choices;
    int partsCount = 0;  // parts in the chosen scope
    std::function<void(const ExportChoices&)> onChanged;
  };

  // frames: the document's frame count, which names the grid layout ("Lưới 2×2").
  explicit ExportOptionsColumn(int frames, QWidget* parent = nullptr);

  void setState(State state);
  const State& state() const { return state_; }

  CanvasOption* formatRow(ExportFormat format) const { return formats_[static_cast<std::size_t>(format)]; }
  CanvasOption* metaPill(EngineMeta meta) const { return pills_[static_cast<std::size_t>(meta)]; }
  QvSegmented* scaleControl() const { return scale_; }
  QvSegmented* layoutControl() const { return layout_; }
  QvSegmented* paddingControl() const { return padding_; }
  QvSegmented* scopeControl() const { return scope_; }
  SwitchRow* transparencyRow() const { return transparent_; }

 private:
  // Reports the choices with one change applied.
  void change(const std::function<void(ExportChoices&)>& apply);

  State state_;
  std::vector<CanvasOption*> formats_;
  QWidget* partsBox_ = nullptr;
  QvSegmented* scope_ = nullptr;
  QvStyledText* partsSummary_ = nullptr;
  QvSegmented* scale_ = nullptr;
  QvSegmented* layout_ = nullptr;
  QvSegmented* padding_ = nullptr;
  std::vector<CanvasOption*> pills_;
  SwitchRow* transparent_ = nullptr;
  bool pillsEnabled_ = true;  // read by the pills' faces
};

}  // namespace quorvel
