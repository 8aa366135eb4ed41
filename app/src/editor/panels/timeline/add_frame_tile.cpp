/*
 * Splits the tile in two: the tap area handles input and adds the frame, while a child face paints
 * the outline, the plus and the optional caption. The face keeps no settings of its own and reads
 * size, label flag and outline colour from the tile. Hover changes therefore have to be passed on
 * to the face as a repaint.
 */
#include "app/src/editor/panels/timeline/add_frame_tile.h"

#include <QPainter>
#include <QPainterPath>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/timeline/timeline_shape.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"

namespace quorvel {

namespace {

constexpr double kIconSize = 22;
constexpr double kCaptionGap = 8;
constexpr double kDash = 4;

const QvTextStyle& captionStyle() {
  static const QvTextStyle style = QvType::caption().withSize(12);
  return style;
}

// A 1 px line along the rectangle inset by half a pixel, in dashes of 4 with gaps of 4 from the
// outline's start point.
void paintDashedOutline(QPainter& painter, const QRectF& rect, const QColor& color) {
  QPen pen(color, 1);
  // Qt's default square cap would lengthen each dash by half a pen width at both ends and shrink
  // the gaps from 4 pixels to 3.
  pen.setCapStyle(Qt::FlatCap);
  pen.setDashPattern({kDash, kDash});  // in pen widths, and the pen is 1 px wide
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  QPainterPath outline;
  outline.addRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), TimelineShape::kBoxRadius, TimelineShape::kBoxRadius);
  painter.drawPath(outline);
  painter.restore();
}

}  // namespace

// Reads the tile's size while being constructed, so the tile must create it after its own members
// are initialised.
class AddFrameTile::Face final : public QWidget {
 public:
  explicit Face(AddFrameTile* tile) : tile_(tile) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(tile->tileSize_);
  }

 protected:
  QSize sizeHint() const override { return tile_->tileSize_; }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    paintDashedOutline(painter, rect(), tile_->outlineColor());
    const QColor muted(QvColors::textMuted);
    // The gap and the caption line count only when shown, so the icon and caption are centred as
    // one group. On a face 80 high without a label, the icon starts at (80 - 22) / 2 = 29.
    const double captionHeight = tile_->showLabel_ ? kCaptionGap + captionStyle().lineHeightPx() : 0;
    const double top = (height() - kIconSize - captionHeight) / 2;
    painter.save();
    painter.translate((width() - kIconSize) / 2, top);
    QvIconPainter(QvIcons::plus(), muted, QvIcons::plus()->strokeWidth()).paint(painter, {kIconSize, kIconSize});
    // Undoes the shift to the icon's corner, because the caption's rectangle below is given in
    // face coordinates.
    painter.restore();
    if (tile_->showLabel_) {
      const QRectF line(0, top + kIconSize + kCaptionGap, width(), captionStyle().lineHeightPx());
      QvText::draw(painter, line, QStringLiteral("Thêm khung"), captionStyle(), muted,
                   QvTextOptions::oneLine(Qt::AlignHCenter));
    }
  }

 private:
  AddFrameTile* tile_;
};

AddFrameTile::AddFrameTile(QSize tileSize, bool showLabel, QWidget* parent)
    : QvTapArea(parent), tileSize_(tileSize), showLabel_(showLabel) {
  setObjectName(QStringLiteral("add-frame"));
  face_ = new Face(this);
  setContent(face_);
  setBorderRadius(TimelineShape::kFocusRingRadius);
  setMinSize({44, 44});
  setSemanticLabel(QStringLiteral("Thêm khung"));
  setOnTap(scopeAction(this, [](EditorScope& scope) { scope.controller().addFrame(); }));
  // The hover state belongs to the tap area but is painted by the face, which would keep the old
  // outline colour without this update.
  connect(this, &QvTapArea::interactionChanged, face_, [this] { face_->update(); });
}

QColor AddFrameTile::outlineColor() const {
  return QColor(interaction().hovered ? QvColors::textMuted : QvColors::border);
}

}  // namespace quorvel
