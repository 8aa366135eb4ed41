#pragma once
// The pressable box of the asset tools' choices (glyph keys, preset cards, colour swatches, toggles): a
// tap area that paints a rounded face under the content it hosts, accent-tinted with an accent line
// when chosen, lighter while hovered, else the card colour with the normal line.

#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

class ChoiceBox : public QvTapArea {
  Q_OBJECT

 public:
  // radius: corner radius of the face; the tap area's minimum hit box stays 44 × 44.
  explicit ChoiceBox(double radius = 8, QWidget* parent = nullptr);

  // Marks the box chosen for the eye and for accessibility (selected, or toggled when toggle is set).
  void setChosen(bool chosen);
  bool isChosen() const { return chosen_; }
  void setToggle(bool toggle) { toggle_ = toggle; }
  // Only the line is painted, no fill (a swatch shows its colour inside).
  void setOutlineOnly(bool outlineOnly);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double radius_;
  bool chosen_ = false;
  bool toggle_ = false;
  bool outlineOnly_ = false;
};

}  // namespace quorvel
