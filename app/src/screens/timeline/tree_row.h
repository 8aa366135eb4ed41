#pragma once
// One row of the layer tree in the timeline grid, 45 high under a thin line: the tree part (212 wide:
// indent, a group's collapse toggle, the name, a layer's onion-skin "O") and one cel dot per frame. A
// row is built for one kind (layer or group) and one frame count; the grid replaces it when either
// changes and otherwise feeds it in place.

#include <vector>

#include <QWidget>

#include "app/src/screens/timeline/timeline_state.h"

class QvElidedLine;
class QvTapArea;

namespace quorvel {

class CelDot;

class TreeRow final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kIndentStep = 12;
  static constexpr int kIndentBase = 12;
  static constexpr int kToggleSide = 44;
  static constexpr int kOnionWidth = 26;
  static constexpr int kOnionHeight = 22;
  static constexpr int kTreeGap = 8;

  TreeRow(bool isGroup, int frames, QWidget* parent = nullptr);

  bool isGroup() const { return isGroup_; }
  int frames() const { return static_cast<int>(dots_.size()); }
  // index: the row's place in the list, handed back to the actions.
  void setRow(const TimelineRow& row, int index, int current, bool onionOn, const TimelineActions& actions);

  // "Lớp Nền" / "Nhóm Đầu".
  static QString nameSemantics(const TimelineRow& row);
  // "Mở nhóm Đầu" while collapsed, else "Thu gọn nhóm Đầu".
  static QString toggleSemantics(const TimelineRow& row);

  QvTapArea* nameArea() const { return name_; }
  QvTapArea* toggle() const { return toggle_; }
  QvTapArea* onionBox() const { return onion_; }
  CelDot* dot(int frame) const { return dots_[static_cast<std::size_t>(frame)]; }
  const TimelineRow& row() const { return row_; }
  bool onionShownLit() const { return onionLit_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  class Chevron;
  class OnionFace;
  class NameFace;

  void place();

  bool isGroup_;
  TimelineRow row_;
  int index_ = 0;
  bool onionLit_ = false;
  bool placed_ = false;
  TimelineActions actions_;
  QvTapArea* toggle_ = nullptr;
  Chevron* chevron_ = nullptr;
  QvTapArea* name_ = nullptr;
  NameFace* nameFace_ = nullptr;
  QvTapArea* onion_ = nullptr;
  OnionFace* onionFace_ = nullptr;
  std::vector<CelDot*> dots_;
};

}  // namespace quorvel
