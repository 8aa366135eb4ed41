/*
 * Wraps a child widget in a tap area with a painted, fixed-height background. The tap area holds a
 * Face, and the Face's layout holds the child. Face keeps no state of its own: it reads the look,
 * the active flag and the hover state from the box while painting, so whatever changes one of
 * these must also call update() on the face.
 */
#include "app/src/editor/panels/all_tools/sheet_box.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>

#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_painting.h"

namespace quorvel {

class SheetBox::Face final : public QWidget {
 public:
  // Reads the box's look at once, so look_ must be set before the face is created; the box's
  // initialiser list sees to that.
  explicit Face(SheetBox* box) : box_(box) {
    setAttribute(Qt::WA_TranslucentBackground);
    const Look& look = box_->look_;
    setSizePolicy(look.width ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(static_cast<int>(look.height));
    if (look.width) setFixedWidth(static_cast<int>(*look.width));
  }

  QSize sizeHint() const override {
    const Look& look = box_->look_;
    const int width = look.width ? static_cast<int>(*look.width) : (layout() ? layout()->sizeHint().width() : 0);
    return {width, static_cast<int>(look.height)};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const Look& look = box_->look_;
    QColor fill = look.fill.value_or(QColor(QvColors::raised));
    // The order sets the priority: active beats hover, and hover beats the plain look. A plain box
    // therefore still shows the hover fill, but only while it can be tapped.
    if (box_->active_) {
      fill = QvColors::withAlpha(QvColors::accent, QvColors::accentTintAlpha);
    } else if (box_->interaction().hovered && box_->isTapEnabled()) {
      fill = QColor(QvColors::border);
    } else if (look.plain) {
      fill = Qt::transparent;
    }
    const QColor line = box_->active_ ? QvColors::withAlpha(QvColors::accent, 0x73) : QColor(QvColors::border);
    QvPainting::roundedBox(painter, rect(), look.radius, fill, line);
  }

 private:
  SheetBox* box_;
};

SheetBox::SheetBox(QWidget* child, const QString& label, const Look& look, QWidget* parent)
    : QvTapArea(parent), child_(child), look_(look) {
  face_ = new Face(this);
  auto* row = new QHBoxLayout(face_);
  row->setContentsMargins(look_.padding);
  row->setSpacing(0);
  row->addWidget(child_, 0, Qt::AlignCenter);
  setContent(face_);
  setBorderRadius(look_.radius);
  setMinSize({44, 44});
  setSemanticLabel(label);
  if (look_.width)
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  else
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // The box starts without an action, so the dimming effect starts enabled. It stays installed on
  // the child, and setAction only switches it on or off.
  auto* opacity = new QGraphicsOpacityEffect(child_);
  opacity->setOpacity(kDisabledOpacity);
  opacity->setEnabled(true);
  child_->setGraphicsEffect(opacity);
  connect(this, &QvTapArea::interactionChanged, face_, [this] { face_->update(); });
}

void SheetBox::setAction(std::function<void()> action) {
  // Tested before the move below, because a moved-from std::function has an unspecified state.
  const bool enabled = static_cast<bool>(action);
  setOnTap(std::move(action));
  if (auto* effect = child_->graphicsEffect()) effect->setEnabled(!enabled);
  face_->update();
}

void SheetBox::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  face_->update();
}

}  // namespace quorvel
