/*
 * Builds a tile from a tap area with one Face widget as its content. The tap area takes the
 * presses and announces the selection, while Face paints the box from on_ and then calls the
 * subclass's paintInside over it.
 */
#include "app/src/screens/hitbox_editor/hitbox_tile.h"

#include <QPainter>

#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_painting.h"

namespace quorvel {

class HitboxTile::Face final : public QWidget {
 public:
  Face(HitboxTile* tile, QSize size) : QWidget(tile), tile_(tile), size_(size) {
    // Leaves the corners outside the rounded box see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(size);
  }
  QSize sizeHint() const override { return size_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool on = tile_->on_;
    const QColor fill = on ? QvColors::withAlpha(QvColors::accent, QvColors::accentTintAlpha) : QColor(QvColors::raised);
    const QColor line = on ? QColor(QvColors::accent) : QColor(QvColors::border);
    // The half-pixel inset puts the centre of a one-pixel line on pixel centres, so it stays sharp
    // and inside the face.
    QvPainting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, fill, line);
    tile_->paintInside(painter, rect());
  }

 private:
  HitboxTile* tile_;
  QSize size_;
};

HitboxTile::HitboxTile(QSize size, QWidget* parent) : QvTapArea(parent) {
  setMinSize(QSizeF(size));
  setBorderRadius(kRadius);
  setSelected(false);
  face_ = new Face(this, size);
  setContent(face_);
}

void HitboxTile::setOn(bool on) {
  // An unchanged value costs no repaint, so a subclass whose other content changed must call
  // refresh itself.
  if (on == on_) return;
  on_ = on;
  setSelected(on);
  refresh();
}

QWidget* HitboxTile::face() const { return face_; }

void HitboxTile::refresh() { face_->update(); }

}  // namespace quorvel
