#pragma once
// The colour-variant screen's side panel: the selected variant's header with rename and delete, one row
// per colour mass (source swatch → target swatch, name, hex), one per kept colour, the palette picker
// of the selected mass, and the closing note. Rows and swatches are updated in place; only a change in
// their number rebuilds that list.

#include <vector>

#include <QWidget>

#include "app/src/screens/palette_swap/swap_state.h"

class QVBoxLayout;
class QvColorSwatch;
class QvIconButton;
class QvSectionLabel;
class QvStyledText;
class QvTapArea;
class QvWrapLayout;

namespace quorvel {

class MonoNote;

class SwapPanel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kRowSwatch = 36;
  static constexpr int kPickerSwatch = 44;

  explicit SwapPanel(QWidget* parent = nullptr);

  void setState(SwapPanelState state);
  const SwapPanelState& state() const { return state_; }

  QvStyledText* header() const { return header_; }
  QvIconButton* renameButton() const { return rename_; }
  QvIconButton* removeButton() const { return remove_; }
  QvStyledText* caption() const { return caption_; }
  // Row i (masses first, then kept colours), or null.
  QvTapArea* row(int i) const;
  int rowCount() const { return static_cast<int>(rows_.size()); }
  const std::vector<QvColorSwatch*>& picker() const { return picker_; }

 private:
  class Row;

  SwapPanelState state_;
  QvStyledText* header_ = nullptr;
  QvIconButton* rename_ = nullptr;
  QvIconButton* remove_ = nullptr;
  QvStyledText* caption_ = nullptr;
  QVBoxLayout* rowsLayout_ = nullptr;
  std::vector<Row*> rows_;
  QvSectionLabel* pickerHeading_ = nullptr;
  QWidget* pickerBox_ = nullptr;
  QvWrapLayout* pickerLayout_ = nullptr;
  std::vector<QvColorSwatch*> picker_;
  MonoNote* note_ = nullptr;
};

}  // namespace quorvel
