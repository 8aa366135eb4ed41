#pragma once
// The row chooser of the indexed colour screen: "Đặt làm bảng chính" (enabled while a row other than 0 is
// chosen), a caption and one selectable row per lookup-table row with its name, its colours as a strip
// and "hàng i". The chosen row is marked selected.

#include <vector>

#include <QWidget>

#include "app/src/screens/indexed_color/indexed_color_state.h"

class QVBoxLayout;
class QvButton;

namespace quorvel {

class LutRowCard : public QWidget {
  Q_OBJECT

 public:
  explicit LutRowCard(QWidget* parent = nullptr);

  // Shows the rows, the chosen one and the actions of state.
  void setState(const CenterState& state);

  QvButton* setMainButton() const { return setMain_; }
  // The tap area of row i.
  QWidget* row(int i) const;
  int rowCount() const { return static_cast<int>(rows_.size()); }

 private:
  class Row;

  QvButton* setMain_ = nullptr;
  QVBoxLayout* rowColumn_ = nullptr;
  std::vector<Row*> rows_;
};

}  // namespace quorvel
