/*
 * Draws one frame's tile in two layers: Face paints the rounded box and the duration, and a pixel
 * image placed on it shows the picture. setFrame feeds both, while setDropTarget changes just the
 * border. Face keeps no copy of the values; it reads them from the thumbnail at paint time, so a
 * change needs face_->update().
 */
#include "app/src/screens/timeline/grid_thumb.h"

#include <QPainter>

#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_pixel_image.h"

namespace quorvel {

namespace {
constexpr double kRadius = 10;
constexpr double kCurrentLine = 1.5;
constexpr double kDropLine = 2;
constexpr int kPictureTop = 1;
}  // namespace

class GridThumb::Face final : public QWidget {
 public:
  explicit Face(GridThumb* thumb) : thumb_(thumb) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kWidth, kHeight);
  }
  QSize sizeHint() const override { return {kWidth, kHeight}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool current = thumb_->current_;
    double line = current ? kCurrentLine : 1.0;
    QColor lineColor(current ? QvColors::accent : QvColors::border);
    // The drop border wins over the current one, but a current frame keeps its tinted fill.
    if (thumb_->dropTarget_) {
      line = kDropLine;
      lineColor = QColor(QvColors::warning);
    }
    const QColor fill = current ? QvColors::withAlpha(QvColors::accent, QvColors::accentTintAlpha) : QColor(QvColors::raised);
    // A pen is centred on its path, so the box shrinks by half the line to keep the stroke inside
    // the widget. A line of 2 gives an inset of 1 and a radius of 9.
    const double inset = line / 2;
    painter.setPen(QPen(lineColor, line));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kRadius - inset, kRadius - inset);
    // The text gets what is left below the picture: from 1 + 64 = 65 down, 19 high.
    const QRectF text(0, kPictureTop + kPicture, width(), height() - kPictureTop - kPicture);
    QvText::draw(painter, text, QString::number(thumb_->durationMs_) + QStringLiteral("ms"), QvType::mono12(),
                 QColor(current ? QvColors::accent : QvColors::textMuted), QvTextOptions::oneLine(Qt::AlignHCenter));
  }

 private:
  GridThumb* thumb_;
};

GridThumb::GridThumb(int index, QWidget* parent) : PressTile(parent), index_(index) {
  setObjectName(QStringLiteral("tl-frame-") + QString::number(index));
  setSemanticLabel(QStringLiteral("Khung ") + QString::number(index + 1));
  setMinSize({0, 0});
  setBorderRadius(kRadius);
  setSelected(false);
  face_ = new Face(this);
  setContent(face_);
  picture_ = new QvPixelImage(nullptr, 1, face_);
  picture_->setGeometry((kWidth - kPicture) / 2, kPictureTop, kPicture, kPicture);
}

void GridThumb::setFrame(PixelBufferPtr picture, int durationMs, bool current) {
  // Measured before the move below empties the pointer. A null picture gets scale 1.
  const double scale =
      picture ? QvPixelImage::fitScale(picture->width(), picture->height(), QSizeF(kPicture, kPicture)) : 1.0;
  picture_->setPixels(std::move(picture));
  picture_->setScale(scale);
  const QSize shown = picture_->sizeHint();
  // Centres the picture in its 64 square: one shown at 64 × 32 lands at x 1, y 1 + 16 = 17.
  picture_->setGeometry((kWidth - shown.width()) / 2, kPictureTop + (kPicture - shown.height()) / 2, shown.width(),
                        shown.height());
  // The picture has already been replaced here; just the repaint of the box and text is skipped.
  if (durationMs == durationMs_ && current == current_) return;
  durationMs_ = durationMs;
  current_ = current;
  setSelected(current);
  face_->update();
}

void GridThumb::setDropTarget(bool on) {
  if (on == dropTarget_) return;
  dropTarget_ = on;
  face_->update();
}

}  // namespace quorvel
