#pragma once
// The base of the editor's small pressable boxes (tool buttons, colour chips, history buttons): a tap
// area whose content is a box of a given size painted by the subclass, that follows the controller of
// the nearest editor scope. sync runs when the button joins a scope and on every notification of its
// controller, so the button shows the controller's state without keeping a copy of it; it updates the
// button in place (hover and focus survive).
//
// It follows the scope through followScope, so it joins the nearest editor scope above it as soon as it
// has one: when built with a parent, when given a parent, and at the latest when shown (a bar built apart
// and then placed under a scope). Until then it is disabled and shows nothing of a controller.

#include <QPointer>
#include <QSizeF>

#include "design/src/qv_icon_data.h"
#include "design/src/widgets/qv_tap_area.h"

class QPainter;

namespace quorvel {

class EditorController;

class EditorButton : public QvTapArea {
  Q_OBJECT

 public:
  QSizeF boxSize() const { return boxSize_; }
  // Changes the size of the drawn box; the hit box stays at least the minimum size around it.
  void setBoxSize(QSizeF size);
  // The controller the button last showed; null before it joined a scope.
  EditorController* controller() const;

 protected:
  EditorButton(QSizeF boxSize, QWidget* parent);

  // Subclasses call this once, last in their constructor: it calls followScope, which joins the scope
  // (when the button already has a parent) and so runs the first sync, which a base constructor cannot do.
  void startFollowing();

  // Reads the controller into the button: accessibility, tap action, look.
  virtual void sync(EditorController& controller) = 0;
  // Paints the box, which fills the rectangle given.
  virtual void paintBox(QPainter& painter, const QRectF& box) = 0;

  // Paints icon at size × size in the middle of box.
  static void paintCentredIcon(QPainter& painter, const QRectF& box, const QvIconDataPtr& icon, double size,
                               const QColor& color);
  // Repaints the box (after a change of look).
  void repaintBox();

 private:
  class Face;

  QSizeF boxSize_;
  Face* face_;
  QPointer<EditorController> controller_;
};

}  // namespace quorvel
