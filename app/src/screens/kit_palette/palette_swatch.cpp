/*
 * Shows one colour through a child widget, Face, that is set as the tap area's content. The swatch
 * holds the shape, colour and selection, and Face reads them through its owner pointer at each
 * paint, so the setters only store a changed value and ask Face to repaint. heightForWidth adds
 * captionHeight below the box and the paint code subtracts it again, so both must keep using the
 * same function.
 */
#include "app/src/screens/kit_palette/palette_swatch.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_checkerboard.h"

namespace quorvel {

namespace {

constexpr double kRadius = 6;
constexpr double kCaptionGap = 4;
constexpr double kSelectedLine = 2.5;

QvTextStyle captionStyle(bool selected) {
  return QvType::mono12().withColor(QColor::fromRgba(selected ? QvColors::textStrong : QvColors::textMuted));
}

// Rounded up because widget heights are whole pixels; the selected style would give the same
// result, as it differs only in colour.
int captionHeight() { return int(std::ceil(kCaptionGap + captionStyle(false).lineHeightPx())); }

}  // namespace

class PaletteSwatch::Face : public QWidget {
 public:
  explicit Face(PaletteSwatch* owner) : QWidget(owner), owner_(owner) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool caption = owner_->shape_.hexCaption;
    const double boxHeight = caption ? height() - captionHeight() : height();
    const double line = owner_->selected_ ? kSelectedLine : 1;
    // A pen is centred on its path, so the box is drawn in by half the line: 1.25 px for the
    // selected 2.5 px line, which keeps the whole stroke inside the widget. The maximum stops the
    // height going negative when the widget is shorter than its caption.
    const QRectF box = QRectF(0, 0, width(), std::max(0.0, boxHeight)).adjusted(line / 2, line / 2, -line / 2, -line / 2);
    const QColor color = QColor::fromRgba(owner_->color_);
    // A colour that is not fully opaque gets a checkerboard beneath it. The checker painter is
    // given only a size, so the origin is moved to the box's corner first, and the restore drops
    // both the clip and the shift before the outline is drawn.
    if (color.alpha() < 255) {
      painter.save();
      QPainterPath shape;
      shape.addRoundedRect(box, kRadius, kRadius);
      painter.setClipPath(shape);
      painter.translate(box.topLeft());
      QvCheckerPainter(6, QColor::fromRgba(QvColors::popup), QColor::fromRgba(QvColors::inset)).paint(painter, box.size());
      painter.restore();
    }
    painter.setPen(QPen(QColor::fromRgba(owner_->selected_ ? QvColors::accent : QvColors::border), line));
    painter.setBrush(color);
    painter.drawRoundedRect(box, kRadius, kRadius);
    if (caption) {
      const QvTextStyle style = captionStyle(owner_->selected_);
      QvText::draw(painter, QRectF(0, boxHeight + kCaptionGap, width(), style.lineHeightPx()),
                   QString::fromStdString(Rgba::toHex(owner_->color_)), style,
                   QvTextOptions::oneLine(Qt::AlignHCenter));
    }
  }

 private:
  PaletteSwatch* owner_;
};

PaletteSwatch::PaletteSwatch(Shape shape, QWidget* parent) : QvTapArea(parent), shape_(shape) {
  face_ = new Face(this);
  setContent(face_);
  setBorderRadius(kRadius);
  setLightInside(true);  // a colour in a thin frame, until chosen
  setMinSize(QSizeF(0, 0));
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void PaletteSwatch::setColor(Color color) {
  if (color == color_) return;
  color_ = color;
  face_->update();
}

void PaletteSwatch::setSwatchSelected(bool selected) {
  if (selected == selected_) return;
  selected_ = selected;
  setSelected(selected);
  // The chosen swatch's accent outline takes the frame's place: the ring's dark line goes on the edge.
  setLightInside(!selected);
  face_->update();
}

int PaletteSwatch::heightForWidth(int width) const {
  const int box = shape_.fixedHeight ? *shape_.fixedHeight : int(std::lround(shape_.heightRatio * width));
  return box + (shape_.hexCaption ? captionHeight() : 0);
}

QSize PaletteSwatch::sizeHint() const { return QSize(56, heightForWidth(56)); }

QSize PaletteSwatch::minimumSizeHint() const { return QSize(16, heightForWidth(16)); }

}  // namespace quorvel
