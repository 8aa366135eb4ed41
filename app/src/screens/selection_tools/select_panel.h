#pragma once
// The selection screen's side panel: the selection operations and the transforms as grids of labelled
// buttons, the free-rotation slider, the four one-pixel moves, the paint colour swatches and the key
// note. Every button's action comes from the state; a button without one is dimmed and ignores taps.

#include <vector>

#include <QWidget>

#include "app/src/screens/selection_tools/select_state.h"

class QGridLayout;
class QvColorSwatch;
class QvSlider;
class QvTapArea;
class QvWrapLayout;

namespace quorvel {

class SelectPanel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kColumns = 3;
  static constexpr int kGap = 6;
  static constexpr double kButtonRatio = 2.2;  // width to height
  static constexpr int kSwatch = 36;

  explicit SelectPanel(QWidget* parent = nullptr);

  void setState(SelectPanelState state);
  // The button of an operation or arrow by its key, or null.
  QvTapArea* button(const QString& key) const;
  QvSlider* slider() const { return slider_; }
  const std::vector<QvColorSwatch*>& swatches() const { return swatches_; }

 private:
  class OpButton;

  std::vector<OpButton*> grid(QGridLayout* layout, int count);

  SelectPanelState state_;
  QGridLayout* selectionGrid_ = nullptr;
  QGridLayout* transformGrid_ = nullptr;
  std::vector<OpButton*> selectionButtons_;
  std::vector<OpButton*> transformButtons_;
  std::vector<OpButton*> arrowButtons_;
  QvSlider* slider_ = nullptr;
  QvWrapLayout* swatchLayout_ = nullptr;
  std::vector<QvColorSwatch*> swatches_;
};

}  // namespace quorvel
