#pragma once
// The pressable box of the all-tools sheet: a rounded, bordered box holding one child centred, tinted in
// the accent colour while active. Without an action it is disabled and its child is drawn at 0.45
// opacity. Its hit area is at least 44 by 44.

#include <functional>
#include <optional>

#include <QColor>
#include <QMargins>

#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

class SheetBox final : public QvTapArea {
  Q_OBJECT

 public:
  struct Look {
    double height = 44;
    double radius = 8;
    QMargins padding;
    std::optional<double> width;  // none: the width the parent gives
    bool plain = false;           // no fill unless active or hovered
    std::optional<QColor> fill;   // the idle fill; none: the default dark fill

    static Look of(double height, double radius) {
      Look look;
      look.height = height;
      look.radius = radius;
      return look;
    }
    Look& padded(QMargins value) { return padding = value, *this; }
    Look& wide(double value) { return width = value, *this; }
    Look& plainIdle() { return plain = true, *this; }
    Look& idleFill(QColor value) { return fill = value, *this; }
  };

  static constexpr double kDisabledOpacity = 0.45;

  // Takes ownership of child.
  SheetBox(QWidget* child, const QString& label, const Look& look, QWidget* parent = nullptr);

  // Null disables the box.
  void setAction(std::function<void()> action);
  void setActive(bool active);
  bool isActive() const { return active_; }
  QWidget* child() const { return child_; }

 private:
  class Face;

  QWidget* child_;
  Look look_;
  Face* face_;
  bool active_ = false;
};

}  // namespace quorvel
