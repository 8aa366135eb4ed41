#pragma once
// The tile after the last frame of a frame strip that adds a frame: a dashed outline of the tile's
// size with a plus and, with labels, the caption "Thêm khung". It must be placed under an editor
// scope; a tap adds a frame to the scope's controller.

#include <QSize>

#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

class AddFrameTile final : public QvTapArea {
  Q_OBJECT

 public:
  AddFrameTile(QSize tileSize, bool showLabel, QWidget* parent = nullptr);

  // The outline's colour: the border colour, the muted text colour while hovered.
  QColor outlineColor() const;

 private:
  class Face;

  QSize tileSize_;
  bool showLabel_;
  Face* face_;
};

}  // namespace quorvel
