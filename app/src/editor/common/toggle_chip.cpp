/*
 * Shows an on/off chip built from two layers: the outer tap area holds the state, the tap action
 * and the accessibility text, and an inner widget paints from those fields through a back pointer.
 * The setters store the new value first and then ask the inner widget to repaint, so a paint reads
 * the current state. A tap runs the given callback and leaves on_ alone; on_ changes only through
 * setOn, which the owner calls.
 */
#include "app/src/editor/common/toggle_chip.h"

#include <cmath>
#include <limits>

#include <QPainter>

#include "design/src/qv_colors.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_disabled_look.h"
#include "design/src/widgets/qv_painting.h"

namespace quorvel {

namespace {

constexpr double kRadius = 8;
constexpr double kIconSize = 16;
constexpr double kIconGap = 6;
constexpr int kTextSize = 13;
constexpr double kLineHeight = 1.2;

const QvTextStyle& chipText() {
  static const QvTextStyle style = QvType::bodySmall().withSize(kTextSize).withHeight(kLineHeight);
  return style;
}

}  // namespace

// Keeps no copy of the label, icon or state, so whoever changes a field of the chip must also call
// update() here, and updateGeometry() when the width depends on it.
class ToggleChip::Face final : public QWidget {
 public:
  explicit Face(ToggleChip* chip) : chip_(chip) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }

  double padding() const { return chip_->compact_ ? 10 : 12; }
  double iconPart() const { return chip_->icon_ ? kIconSize + kIconGap : 0; }

  // Rounded up so the label is not cut: a compact chip with an icon and a label 30.2 wide needs 20
  // + 22 + 30.2 = 72.2 and asks for 73.
  QSize sizeHint() const override {
    const double text = QvText::measure(chip_->label_, chipText(), std::numeric_limits<double>::infinity(),
                                        QvTextOptions::oneLine())
                            .width();
    return {static_cast<int>(std::ceil(2 * padding() + iconPart() + text)), static_cast<int>(std::ceil(chip_->height_))};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QColor fill(QvColors::raised);
    QColor line(QvColors::border);
    QColor ink(QvColors::text);
    // On wins over hover: a chip that is on looks the same under the pointer.
    if (chip_->on_) {
      fill = QvColors::withAlpha(QvColors::accent, 0x24);
      line = QvColors::withAlpha(QvColors::accent, 0x73);
      ink = QColor(QvColors::accent);
    } else if (chip_->interaction().hovered) {
      fill = QColor(QvColors::border);
    }
    QvPainting::roundedBox(painter, rect(), kRadius, fill, line);
    double x = padding();
    if (chip_->icon_) {
      painter.save();
      // Centres the icon vertically; at height 36 it starts at (36 - 16) / 2 = 10.
      painter.translate(x, (height() - kIconSize) / 2.0);
      QvIconPainter(chip_->icon_, ink, chip_->icon_->strokeWidth()).paint(painter, {kIconSize, kIconSize});
      painter.restore();
      x += kIconSize + kIconGap;
    }
    // The extra half pixel gives the label a little slack over the width left between icon and
    // padding.
    QvText::draw(painter, QRectF(x, 0, width() - x - padding() + 0.5, height()), chip_->label_, chipText(), ink,
                 QvTextOptions::oneLine());
  }

 private:
  ToggleChip* chip_;
};

ToggleChip::ToggleChip(const QString& label, bool on, std::function<void()> onTap, QvIconDataPtr icon, double height,
                       bool compact, QWidget* parent)
    : QvTapArea(parent), label_(label), on_(on), icon_(std::move(icon)), height_(height), compact_(compact) {
  // Created in the body, after the fields that its size hint reads have been initialised.
  face_ = new Face(this);
  setContent(face_);
  setOnTap(std::move(onTap));
  // A chip draws no disabled state of its own: without an action it takes the design system's.
  QvDisabledLook::follow(this);
  setBorderRadius(kRadius);
  setMinSize({44, 44});
  setSemanticLabel(label_);
  setToggled(on_);
  connect(this, &QvTapArea::interactionChanged, face_, [this] { face_->update(); });
}

void ToggleChip::setOn(bool on) {
  if (on == on_) return;
  on_ = on;
  setToggled(on_);
  face_->update();
}

void ToggleChip::setLabel(const QString& label) {
  if (label == label_) return;
  label_ = label;
  setSemanticLabel(label_);
  // The label's width is part of both size hints, so the inner widget and the chip each have to
  // tell their layout.
  face_->updateGeometry();
  updateGeometry();
  face_->update();
}

}  // namespace quorvel
