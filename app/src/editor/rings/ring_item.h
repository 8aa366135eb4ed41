#pragma once
// One item of a ring menu: a 48-pixel circle (a colour, or an icon on a surface) with a border, as a tap
// area whose hit box is the circle's square.

#include <functional>

#include <QColor>

#include "design/src/qv_icon_data.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

class RingItem final : public QvTapArea {
  Q_OBJECT

 public:
  static constexpr double kSide = 48;

  struct Look {
    QColor fill;
    QColor border;
    double borderWidth = 1;
    QvIconDataPtr icon;  // none for a colour
    QColor iconColor;
    friend bool operator==(const Look&, const Look&) = default;
  };

  RingItem(std::function<void()> onTap, QWidget* parent = nullptr);

  // Repaints only when the look differs.
  void setLook(const Look& look);
  const Look& look() const { return look_; }

 private:
  class Face;

  Look look_;
  Face* face_;
};

}  // namespace quorvel
