/*
 * Draws one custom-colour slot and turns gestures on it into controller calls. The slot holds the
 * colour and the ring flag, and its inner Face paints from them and from the hover state. Gestures
 * do not change these fields: tap and remove ask the controller, and the new look arrives when the
 * owner calls setState.
 */
#include "app/src/editor/panels/colors/custom_slot.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/src/editor/common/color_of.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/long_press.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/colors/color_texts.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_icons.h"
#include "design/src/widgets/qv_painting.h"

namespace quorvel {

namespace {

constexpr double kMargin = 3;
constexpr double kBoxHeight = 28;
constexpr double kBoxRadius = 6;
constexpr double kIconSize = 12;
constexpr double kInnerRing = 2;  // the panel's background between the box and the accent ring
constexpr double kOuterRing = 4;

}  // namespace

class CustomSlot::Face final : public QWidget {
 public:
  explicit Face(CustomSlot* slot) : slot_(slot) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }

  QSize sizeHint() const override { return {34, kMinHeight}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // At the minimum height of 34 this is (34 - 28) / 2 = 3, the same as the side margin; a taller
    // slot keeps the box centred.
    const double top = (height() - kBoxHeight) / 2;
    const QRectF box(kMargin, top, width() - 2 * kMargin, kBoxHeight);
    if (!slot_->color_) {
      const QColor line(slot_->interaction().hovered ? QvColors::textMuted : QvColors::border);
      QvPainting::roundedBox(painter, box, kBoxRadius, Qt::transparent, line);
      painter.save();
      // Moves the origin so that the icon, painted from (0, 0), is centred in the box.
      painter.translate(box.center() - QPointF(kIconSize / 2, kIconSize / 2));
      const QvIconDataPtr& plus = QvIcons::plus();
      QvIconPainter(plus, QColor(QvColors::textMuted), plus->strokeWidth()).paint(painter, {kIconSize, kIconSize});
      painter.restore();
      return;
    }
    // Painted from back to front: accent 4 pixels out, panel background 2 pixels out, then the
    // colour box on top. What stays visible is an accent band 2 pixels wide with a 2-pixel gap
    // inside it. The radius grows by the same offset (6, 8, 10), which keeps the corners
    // concentric.
    if (slot_->ringed_) {
      QvPainting::roundedBox(painter, box.adjusted(-kOuterRing, -kOuterRing, kOuterRing, kOuterRing),
                             kBoxRadius + kOuterRing, QColor(QvColors::accent));
      QvPainting::roundedBox(painter, box.adjusted(-kInnerRing, -kInnerRing, kInnerRing, kInnerRing),
                             kBoxRadius + kInnerRing, QColor(QvColors::surface));
    }
    QvPainting::roundedBox(painter, box, kBoxRadius, colorOf(*slot_->color_));
  }

 private:
  CustomSlot* slot_;
};

CustomSlot::CustomSlot(int index, QWidget* parent) : QvTapArea(parent), index_(index) {
  setObjectName(QStringLiteral("custom-") + QString::number(index));
  // The zero width lets the grid decide how narrow a slot gets.
  setMinSize({0, kMinHeight});
  setBorderRadius(8);
  // A secondary click removes the slot here; no parent may offer a menu of its own.
  setContextMenuPolicy(Qt::PreventContextMenu);
  face_ = new Face(this);
  setContent(face_);
  connect(this, &QvTapArea::interactionChanged, face_, [this] { face_->update(); });
  setOnTap([this] { tap(); });
  // Needed here because a first setState with no colour matches the initial fields and returns
  // early, without setting a label.
  setSemanticLabel(ColorTexts::slotLabel(index_, std::nullopt));
  new LongPress(this, [this] { return color_.has_value(); }, [this](QPoint) { remove(); });
}

void CustomSlot::setState(std::optional<Color> color, bool selected) {
  // An empty slot is not ringed even if the caller passes selected, so the painter can skip the
  // ring for empty slots.
  const bool ringed = color && selected;
  // The controller's changes reach this slot even when they concern something else; an unchanged
  // slot skips the relabelling and repainting.
  if (color == color_ && ringed == ringed_) return;
  color_ = color;
  ringed_ = ringed;
  setSelected(ringed_);
  setSemanticLabel(ColorTexts::slotLabel(index_, color_));
  face_->update();
}

void CustomSlot::tap() {
  // scopeAction makes a callable, and the trailing () runs it at once. The colour is read at the
  // time of the tap and decides between choosing it and filling the slot.
  scopeAction(this, [this](EditorScope& scope) {
    EditorController& controller = scope.controller();
    if (color_) {
      controller.setPrimary(*color_);
    } else {
      controller.addCustomColor(controller.primary());
    }
  })();
}

void CustomSlot::remove() {
  // The secondary click comes here without a check of its own, so an empty slot is turned away at
  // this point.
  if (!color_) return;
  scopeAction(this, [index = index_](EditorScope& scope) { scope.controller().removeCustomColor(index); })();
}

void CustomSlot::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    // Accepting the press keeps it from going on to the parent widget, and returning before the
    // base class keeps it out of the tap handling.
    event->accept();
    remove();
    return;
  }
  QvTapArea::mousePressEvent(event);
}

}  // namespace quorvel
