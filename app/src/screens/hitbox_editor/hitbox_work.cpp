/*
 * Shows the status line, the canvas with its marks, and the bar with playback, thumbnails and the
 * copy button. HitboxWork::setState refills these widgets in place and wires their callbacks
 * through heldAction, because an action can lead back into setState while it still runs. Thumbnail
 * tiles are reused by position, so setThumb must replace everything a tile showed before. The copy
 * button's label depends on the width and is therefore checked after a resize as well as after a
 * state.
 */
#include "app/src/screens/hitbox_editor/hitbox_work.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/editor/common/quiet_scroll.h"
#include "app/src/screens/kit_canvas/doc_canvas.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_pixel_image.h"

namespace quorvel {

namespace {

constexpr int kPictureTop = 6;

}  // namespace

HitboxThumbTile::HitboxThumbTile(QWidget* parent) : HitboxTile(QSize(kWidth, kHeight), parent) {
  // Starts without pixels; setThumb supplies the picture, its scale and its place.
  picture_ = new QvPixelImage(nullptr, 1, face());
}

void HitboxThumbTile::paintInside(QPainter& painter, const QRect& rect) const {
  // The caption gets the height left under the picture's square, whatever the size of the picture
  // within it.
  const QRectF text(0, kPictureTop + kPicture, rect.width(), rect.height() - kPictureTop - kPicture);
  QvText::draw(painter, text, caption(), QvType::mono12(), QColor(isOn() ? QvColors::accent : QvColors::textMuted),
               QvTextOptions::oneLine(Qt::AlignHCenter));
}

// Frames are counted from 1 for the user: frame 0 with two hit boxes reads "1 · 2 hit".
QString HitboxThumbTile::caption() const {
  return QString::number(thumb_.frame + 1) + QStringLiteral(" · ") + QString::number(thumb_.hitCount) +
         QStringLiteral(" hit");
}

void HitboxThumbTile::setThumb(const HitboxThumb& thumb) {
  thumb_ = thumb;
  // The name keeps the document's count from 0, unlike the caption, and moves with the frame when
  // the tile is reused for another.
  setObjectName(QStringLiteral("hitbox-thumb-") + QString::number(thumb.frame));
  setSemanticLabel(QStringLiteral("Khung ") + QString::number(thumb.frame + 1) + QStringLiteral(", ") +
                   QString::number(thumb.hitCount) + QStringLiteral(" hit"));
  setOn(thumb.current);
  const PixelBufferPtr& picture = thumb.picture;
  // Without a picture there is no size to fit, so the scale stays at 1.
  const double scale = picture ? QvPixelImage::fitScale(picture->width(), picture->height(), QSizeF(kPicture, kPicture)) : 1.0;
  picture_->setPixels(picture);
  picture_->setScale(scale);
  // Asked for only after the pixels and the scale are set, since the size shown depends on both.
  const QSize shown = picture_->sizeHint();
  // Half of the spare room goes before the picture on each axis: 10 spare pixels shift it by 5,
  // and with 11 the odd one falls to the right or below.
  picture_->setGeometry((kWidth - shown.width()) / 2, kPictureTop + (kPicture - shown.height()) / 2, shown.width(),
                        shown.height());
  // setOn repaints only when the selection changes, but the frame number or hit count in the
  // caption may differ without that.
  refresh();
}

HitboxWork::HitboxWork(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("hitbox-work"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(kPadding, 12, kPadding, 12);
  column->setSpacing(10);

  auto* status = new QHBoxLayout;
  status->setSpacing(12);
  position_ = new QvElidedLine(QString(), QvType::mono12());
  position_->setObjectName(QStringLiteral("hitbox-position"));
  hint_ = new QvElidedLine(QString(), QvType::bodySmall().withColor(QColor(QvColors::textMuted)));
  hint_->setObjectName(QStringLiteral("hitbox-hint"));
  hint_->setAlignment(Qt::AlignRight);
  status->addWidget(position_, 0);
  status->addWidget(hint_, 1);
  position_->setMinimumWidth(120);
  column->addLayout(status);

  canvas_ = new DocCanvas;
  canvas_->setObjectName(QStringLiteral("hitbox-canvas"));
  column->addWidget(canvas_, 1);

  bar_ = new QWidget;
  bar_->setObjectName(QStringLiteral("hitbox-bar"));
  bar_->setFixedHeight(kBarHeight);
  auto* bar = new QHBoxLayout(bar_);
  bar->setContentsMargins(0, 0, 0, 0);
  bar->setSpacing(12);
  play_ = new QvButton(QStringLiteral("Phát"), QvButtonVariant::secondary, QvButtonSize::large);
  play_->setObjectName(QStringLiteral("hitbox-play"));
  bar->addWidget(play_);
  strip_ = new QWidget;
  stripLayout_ = new QHBoxLayout(strip_);
  stripLayout_->setContentsMargins(0, 0, 0, 0);
  stripLayout_->setSpacing(kThumbGap);
  // The stretch stays last and takes the spare width, which keeps a short strip at the left.
  stripLayout_->addStretch(1);
  bar->addWidget(quietScroll(strip_, Qt::Horizontal), 1);
  copy_ = new QvButton(kCopyLong, QvButtonVariant::secondary, QvButtonSize::regular);
  copy_->setObjectName(QStringLiteral("hitbox-copy-hurt"));
  // The spoken label stays the long one even when the button shows the short text.
  copy_->setButtonSemanticLabel(kCopyLong);
  bar->addWidget(copy_);
  column->addWidget(bar_);
}

QString HitboxWork::positionText() const { return position_->text(); }

QString HitboxWork::hintText() const { return hint_->text(); }

void HitboxWork::setState(const HitboxState& state) {
  const HitboxActions& a = state.actions;
  position_->setText(state.position);
  hint_->setText(HitboxTools::hint(state.tool));

  DocCanvas::State canvas;
  canvas.image = state.picture;
  // The overlay is painted after this call has returned, so it holds its own copy of the marks and
  // not a reference into state.
  canvas.overlay = [marks = state.marks](QPainter& painter, const DocTransform& transform) {
    HitboxOverlay::paint(painter, transform, marks);
  };
  canvas.onDown = heldAction(a.down);
  canvas.onMove = heldAction(a.move);
  canvas.onUp = heldAction(a.up);
  canvas.onTap = heldAction(a.tap);
  canvas.onHover = heldAction(a.hover);
  canvas.grid = false;
  canvas.fill = kCanvasFill;
  canvas.label = QStringLiteral("Canvas hitbox");
  canvas_->setState(std::move(canvas));

  play_->setLabel(state.playing ? QStringLiteral("Dừng") : QStringLiteral("Phát"));
  play_->setOnPressed(heldAction(a.togglePlay));

  // Tiles are kept and refilled; only a change of the strip's length adds or removes some.
  while (thumbs_.size() > state.strip.size()) {
    // Deleting the widget also takes it out of stripLayout_; the pointer in thumbs_ has to be
    // dropped separately.
    delete thumbs_.back();
    thumbs_.pop_back();
  }
  while (thumbs_.size() < state.strip.size()) {
    auto* tile = new HitboxThumbTile;
    // The count so far is the index just before the stretch: with two tiles the third goes in at 2
    // and the stretch moves to 3.
    stripLayout_->insertWidget(static_cast<int>(thumbs_.size()), tile);
    thumbs_.push_back(tile);
  }
  for (std::size_t i = 0; i < state.strip.size(); ++i) {
    const HitboxThumb& thumb = state.strip[i];
    thumbs_[i]->setThumb(thumb);
    const auto select = heldAction(a.selectFrame);
    // The frame number is copied because thumb refers into the state passed in. Without a select
    // action the tile gets an empty callback, which also clears one left from an earlier state.
    thumbs_[i]->setOnTap(select ? std::function<void()>([select, frame = thumb.frame] { select(frame); })
                                : std::function<void()>());
  }
  copy_->setOnPressed(heldAction(a.copyHurt));
  syncCopyLabel();
}

void HitboxWork::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  syncCopyLabel();
}

// Chooses the long or the short label by the room in the bar.
void HitboxWork::syncCopyLabel() {
  // The bar spans the area inside its padding; its own geometry is laid out only after this resize.
  const QString label = width() - 2 * kPadding >= kLongCopyLabelFrom ? kCopyLong : kCopyShort;
  // Set only on a real change, so the label is not given again on every hover or drag step that
  // brings a state.
  if (copy_->label() != label) copy_->setLabel(label);
}

}  // namespace quorvel
