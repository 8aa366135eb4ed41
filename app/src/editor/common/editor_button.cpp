/*
 * Pairs a tap area with an inner Face widget whose paint event hands the drawing back to the
 * subclass's paintBox. The box size lives in the button and Face reads it for its size hint. Once
 * startFollowing has run, each controller update is remembered and passed to sync.
 */
#include "app/src/editor/common/editor_button.h"

#include <cmath>

#include <QPainter>

#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "design/src/qv_icon_painter.h"

namespace quorvel {

class EditorButton::Face final : public QWidget {
 public:
  explicit Face(EditorButton* button) : button_(button) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  }

  QSize sizeHint() const override {
    // Widget sizes are whole pixels; lround takes 35.5 to 36.
    return {static_cast<int>(std::lround(button_->boxSize_.width())),
            static_cast<int>(std::lround(button_->boxSize_.height()))};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    button_->paintBox(painter, QRectF(rect()));
  }

 private:
  EditorButton* button_;
};

EditorButton::EditorButton(QSizeF boxSize, QWidget* parent) : QvTapArea(parent), boxSize_(boxSize) {
  face_ = new Face(this);
  setContent(face_);
  setMinSize({44, 44});
  // Every button of the rail and its kin rings its focus at this radius, whatever its box's corners.
  setBorderRadius(8);
  // Face is a widget of its own, so a change in the button's interaction has to request its
  // repaint.
  connect(this, &QvTapArea::interactionChanged, face_, [this] { face_->update(); });
}

void EditorButton::startFollowing() {
  followScope(this, [this](EditorController& controller) {
    // Stored before sync, so code that sync calls can already use controller().
    controller_ = &controller;
    sync(controller);
  });
}

void EditorButton::setBoxSize(QSizeF size) {
  if (size == boxSize_) return;
  boxSize_ = size;
  // Face has a fixed size policy, so its layout must be told to ask for the new size hint.
  face_->updateGeometry();
  face_->update();
}

// Also null once the controller is destroyed, because controller_ is a QPointer.
EditorController* EditorButton::controller() const { return controller_.data(); }

void EditorButton::paintCentredIcon(QPainter& painter, const QRectF& box, const QvIconDataPtr& icon, double size,
                                    const QColor& color) {
  painter.save();
  // For a 40 × 40 box at the origin and size 24, the icon's corner lands at 20 - 12 = 8 on both
  // axes.
  painter.translate(box.center() - QPointF(size / 2, size / 2));
  QvIconPainter(icon, color, icon->strokeWidth()).paint(painter, {size, size});
  painter.restore();
}

void EditorButton::repaintBox() { face_->update(); }

}  // namespace quorvel
