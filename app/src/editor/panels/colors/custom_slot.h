#pragma once
// One custom-colour slot of CustomColors: a 28-pixel box with a 3-pixel margin, empty (a border and a
// plus) or filled with its colour, ringed while its colour is the primary. Its owner gives it its state
// (setState); a tap, and on a filled slot a long press or a secondary click, act on the slot's index
// through the editor scope.

#include <optional>

#include "core/src/model/rgba.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

class CustomSlot final : public QvTapArea {
  Q_OBJECT

 public:
  static constexpr int kMinHeight = 34;

  CustomSlot(int index, QWidget* parent = nullptr);

  void setState(std::optional<Color> color, bool selected);
  const std::optional<Color>& color() const { return color_; }
  bool isRinged() const { return ringed_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  class Face;

  void tap();
  void remove();

  int index_;
  std::optional<Color> color_;
  bool ringed_ = false;
  Face* face_ = nullptr;
};

}  // namespace quorvel
