#pragma once
// The pressable box of the tile editors' options, tiles and tabs: a tap area that paints its face (a
// rounded fill and border, each with its own colour while hovered) under the content it hosts.

#include <optional>

#include <QColor>

#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

class TileTapBox : public QvTapArea {
  Q_OBJECT

 public:
  struct Look {
    QColor fill = Qt::transparent;
    std::optional<QColor> hoverFill;  // none: the fill
    std::optional<QColor> border;
    std::optional<QColor> hoverBorder;  // none: the border
    double radius = 8;
    double borderWidth = 1;
  };

  explicit TileTapBox(QWidget* parent = nullptr);

  void setLook(Look look);
  const Look& look() const { return look_; }
  // The fill and border painted now, for the present hover.
  QColor fillShown() const;
  std::optional<QColor> borderShown() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Look look_;
};

}  // namespace quorvel
