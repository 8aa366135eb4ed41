/*
 * Builds a tile in two layers: a Face child that paints the box and the number, and above it a
 * FrameImage that shows the picture. The constructor sets up what needs no controller, then
 * followScope passes the controller to sync, which makes the picture on its first run and
 * afterwards repaints only when the tile becomes or stops being the current frame. Face keeps no
 * state of its own but reads the tile's fields through a back pointer, so current_ has to change
 * before face_->update() is called.
 */
#include "app/src/editor/panels/timeline/frame_thumb.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/frame_image.h"
#include "app/src/editor/common/long_press.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/timeline/frame_menu.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/panels/timeline/timeline_shape.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"

namespace quorvel {

namespace {

constexpr double kPictureRadius = 4;
constexpr double kSelectedLine = 1.5;
constexpr int kLabelGap = 6;
constexpr int kLabelRoom = 30;
constexpr int kPlainRoom = 12;
constexpr int kSideRoom = 12;
constexpr int kMinSide = 16;

const QvTextStyle& numberStyle() { return QvType::mono12(); }

}  // namespace

// Draws the tile's box and number and holds the picture, placed as the tile's size decides.
class FrameThumb::Face final : public QWidget {
 public:
  // Reads tileSize_ at once, so the tile must have initialised its own fields before it makes the
  // face.
  explicit Face(FrameThumb* thumb) : thumb_(thumb) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(thumb->tileSize_);
  }

  // The picture's square, the picture and the number centred together.
  QRect pictureRect() const {
    // For an 84 x 100 tile without a number the side is 72, which puts the square at left 6 and
    // top 14.
    const int side = thumbSide(thumb_->tileSize_, thumb_->showLabel_);
    const double below = thumb_->showLabel_ ? kLabelGap + numberStyle().lineHeightPx() : 0;
    const int top = static_cast<int>(std::round((height() - side - below) / 2));
    return {(width() - side) / 2, top, side, side};
  }

 protected:
  QSize sizeHint() const override { return thumb_->tileSize_; }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const bool current = thumb_->current_;
    if (current) {
      painter.setRenderHint(QPainter::Antialiasing);
      // The pen is centred on its path, so half of its width, 0.75, is taken off each side to keep
      // the line inside the widget. The radius shrinks by the same amount, to 9.25, so that the
      // outer edge of the line still curves at 10.
      const double inset = kSelectedLine / 2;
      const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
      painter.setPen(QPen(QColor(QvColors::accent), kSelectedLine));
      painter.setBrush(QvColors::withAlpha(QvColors::accent, QvColors::accentTintAlpha));
      painter.drawRoundedRect(box, TimelineShape::kBoxRadius - inset, TimelineShape::kBoxRadius - inset);
    } else {
      QvPainting::roundedBox(painter, rect(), TimelineShape::kBoxRadius, QColor(QvColors::raised), QColor(QvColors::border));
    }
    if (thumb_->showLabel_) {
      const QRect picture = pictureRect();
      // QRect::bottom() is the last row inside the picture, so 1 is added to reach its lower edge
      // before the gap.
      const QRectF line(0, picture.bottom() + 1 + kLabelGap, width(), numberStyle().lineHeightPx());
      const QColor ink(current ? QvColors::accent : QvColors::textMuted);
      QvText::draw(painter, line, QString::number(thumb_->index_ + 1), numberStyle(), ink,
                   QvTextOptions::oneLine(Qt::AlignHCenter));
    }
  }

 private:
  FrameThumb* thumb_;
};

// With a number, an 84 x 100 tile gives min(100 - 30, 84 - 12) = 70; without one it gives min(88,
// 72) = 72. A tile 20 wide would leave 8, so the minimum of 16 applies.
int FrameThumb::thumbSide(QSize tileSize, bool showLabel) {
  const int room = showLabel ? kLabelRoom : kPlainRoom;
  return std::max(kMinSide, std::min(tileSize.height() - room, tileSize.width() - kSideRoom));
}

FrameThumb::FrameThumb(int index, QSize tileSize, bool showLabel, QWidget* parent)
    : QvTapArea(parent), index_(index), tileSize_(tileSize), showLabel_(showLabel) {
  setObjectName(QStringLiteral("frame-") + QString::number(index));
  setSemanticLabel(QStringLiteral("Khung ") + QString::number(index + 1));
  setSelected(false);
  setBorderRadius(TimelineShape::kFocusRingRadius);
  setMinSize({44, 44});
  // A secondary click opens the frame menu here; no parent may offer a menu of its own.
  setContextMenuPolicy(Qt::PreventContextMenu);
  face_ = new Face(this);
  setContent(face_);
  setOnTap(scopeAction(this, [this](EditorScope& scope) { scope.controller().selectFrame(index_); }));
  // The long press gets the same isTapEnabled() test that mousePressEvent makes for the right
  // button.
  new LongPress(this, [this] { return isTapEnabled(); }, [this](QPoint global) { openMenu(global); });

  followScope(this, [this](EditorController& controller) { sync(controller); });
}

void FrameThumb::sync(EditorController& controller) {
  if (image_ == nullptr) {
    // Built here, not in the constructor: the picture needs the scope, which the tile may meet later.
    const QRect picture = face_->pictureRect();
    image_ = new FrameImage(index_, false, picture.width() / 8.0, face_);
    // Geometry and mask are set once, as the tile's size is fixed. The mask is in the image's own
    // coordinates, so its path starts at 0, 0.
    image_->setGeometry(picture);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, picture.width(), picture.height()), kPictureRadius, kPictureRadius);
    image_->setMask(QRegion(clip.toFillPolygon().toPolygon()));
    // A child made after its parent is already visible stays hidden until it is shown.
    image_->show();
  }
  // A tile beyond the last frame is about to be removed by its strip.
  if (index_ >= controller.document().frameCount()) return;
  const bool current = controller.frame() == index_;
  // current_ starts false, in step with setSelected(false) in the constructor, so a tile that
  // isn't current can return here on its first run.
  if (current == current_) return;
  current_ = current;
  setSelected(current_);
  face_->update();
}

QMenu* FrameThumb::openMenu(QPoint globalPos) {
  EditorScope* scope = EditorScope::find(this);
  if (scope == nullptr) return nullptr;
  // The menu belongs to the window, not to the tile: the tile may go while the menu is open.
  return FrameMenu::open(scope->controller(), index_, globalPos, window());
}

void FrameThumb::mousePressEvent(QMouseEvent* event) {
  // The right button is handled here and doesn't reach QvTapArea; other buttons, and a right press
  // on a disabled tile, go on to the base class.
  if (event->button() == Qt::RightButton && isTapEnabled()) {
    event->accept();
    openMenu(event->globalPosition().toPoint());
    return;
  }
  QvTapArea::mousePressEvent(event);
}

}  // namespace quorvel
