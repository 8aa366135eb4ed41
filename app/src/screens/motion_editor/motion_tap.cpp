/*
 * Lets a tap area hand its drawing to a swappable function, and builds a selectable pill on top of
 * that. MotionTap installs a Face widget as its content; painting starts in the Face, which gives
 * the stored function its own rectangle and the area's current interaction. PillToggle supplies a
 * function that reads its selection while painting, so a change of selection only needs a repaint.
 * Sizes flow outwards: the face reports a size hint, and the area announces a change to the layout
 * around it.
 */
#include "app/src/screens/motion_editor/motion_tap.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"

namespace quorvel {

class MotionTap::Face final : public QWidget {
 public:
  Face(MotionTap* area, QSize size, Paint paint) : area_(area), size_(size), paint_(std::move(paint)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  }
  void setPaint(Paint paint) {
    paint_ = std::move(paint);
    update();
  }
  void setSize(QSize size) {
    size_ = size;
    updateGeometry();
  }
  QSize sizeHint() const override { return size_; }
  QSize minimumSizeHint() const override {
    // An expanding face gives up its width as a minimum, so a layout may squeeze it below its
    // natural width; the height stays.
    return sizePolicy().horizontalPolicy() == QSizePolicy::Expanding ? QSize(0, size_.height()) : size_;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // An empty function draws nothing; a pill's face is in that state until its constructor calls
    // repaintLook.
    if (!paint_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    paint_(painter, QRectF(rect()), area_->interaction());
  }

 private:
  MotionTap* area_;
  QSize size_;
  Paint paint_;
};

MotionTap::MotionTap(QSize face, Paint paint, QWidget* parent) : QvTapArea(parent) {
  face_ = new Face(this, face, std::move(paint));
  setContent(face_);
  connect(this, &QvTapArea::interactionChanged, face_, [this] { face_->update(); });
}

void MotionTap::setPaint(Paint paint) { face_->setPaint(std::move(paint)); }

void MotionTap::setFaceSize(QSize face) {
  face_->setSize(face);
  updateGeometry();
}

void MotionTap::setExpand(bool expand) {
  face_->setSizePolicy(expand ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
  setSizePolicy(expand ? QSizePolicy::Expanding : QSizePolicy::Preferred, QSizePolicy::Fixed);
  updateGeometry();
}

namespace {

constexpr int kPillHeight = 44;
constexpr int kPillPadding = 10;
constexpr int kDotSize = 10;
constexpr int kDotGap = 6;

const QvTextStyle& pillStyle() {
  static const QvTextStyle style = QvType::bodySmall();
  return style;
}

}  // namespace

PillToggle::PillToggle(const QString& label, std::optional<QRgb> dot, QWidget* parent)
    : MotionTap(QSize(0, kPillHeight), {}, parent), label_(label), dot_(dot) {
  setBorderRadius(8);
  setMinSize(QSizeF(44, 44));
  setSemanticLabel(label);
  setToggled(false);
  // The base constructor ran before label_ and dot_ were set, so it got width 0; the real width
  // can be measured only from here on.
  setFaceSize(QSize(naturalWidth(), kPillHeight));
  repaintLook();
}

int PillToggle::naturalWidth() const {
  const double text = QvText::measure(label_, pillStyle(), std::numeric_limits<double>::infinity(),
                                      QvTextOptions::oneLine()).width();
  // A label measuring 31.2 gives 32 + 20 + 1 = 53, or 69 with a dot and its gap.
  return static_cast<int>(std::ceil(text)) + 2 * kPillPadding + (dot_ ? kDotSize + kDotGap : 0) + 1;
}

void PillToggle::setChosen(bool chosen) {
  if (chosen == chosen_) return;
  chosen_ = chosen;
  setToggled(chosen);
  repaintLook();
}

void PillToggle::repaintLook() {
  setPaint([this](QPainter& painter, const QRectF& face, const QvInteraction& interaction) {
    const QRectF box = face.adjusted(0.5, 0.5, -0.5, -0.5);
    if (chosen_) {
      painter.setBrush(QvColors::withAlpha(QvColors::accent, 0x24));
      painter.setPen(QPen(QvColors::withAlpha(QvColors::accent, 0x73), 1));
    } else {
      painter.setBrush(interaction.hovered ? QColor::fromRgba(QvColors::raised) : QColor(Qt::transparent));
      painter.setPen(QPen(QColor::fromRgba(QvColors::border), 1));
    }
    painter.drawRoundedRect(box, 8, 8);
    // The content is centred when the pill is wider than it needs.
    const double natural = naturalWidth();
    // A face 100 wide with a natural width of 53 starts its content at 23.5 + 10 = 33.5; a face
    // narrower than natural starts it at the padding alone.
    double x = face.left() + std::max(0.0, (face.width() - natural) / 2) + kPillPadding;
    if (dot_) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor::fromRgba(*dot_));
      painter.drawEllipse(QRectF(x, face.center().y() - kDotSize / 2.0, kDotSize, kDotSize));
      x += kDotSize + kDotGap;
    }
    const QColor color = QColor::fromRgba(chosen_ ? QvColors::accent : QvColors::text);
    QvText::draw(painter, QRectF(x, face.top(), std::max(0.0, face.right() - kPillPadding - x), face.height()),
                 label_, pillStyle(), color, QvTextOptions::oneLine());
  });
}

}  // namespace quorvel
