#pragma once
// The scrolling strip of the design system: a scroll area (QvScrollArea: no frame, no background, no
// keyboard stop of its own) around content that paints itself, scrolling one way only. A sideways strip
// also takes the plain vertical mouse wheel, so that a mouse without a tilt wheel can reach its far end;
// at either end the wheel passes on to whatever scrolls around the strip.

#include "design/src/widgets/qv_scroll_area.h"

class QvScrollStrip : public QvScrollArea {
  Q_OBJECT

 public:
  // Without scroll bars along a sideways strip (the wheel and the trackpad scroll it); a column shows
  // its bar only when the content is taller. Set the content with setContent.
  explicit QvScrollStrip(Qt::Orientation along, QWidget* parent = nullptr);

  Qt::Orientation along() const { return along_; }

 protected:
  void wheelEvent(QWheelEvent* event) override;

 private:
  Qt::Orientation along_;
};
