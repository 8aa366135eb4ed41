#pragma once
// The one scrolling strip of the design system: a scroll area that draws nothing of its own (no frame,
// no background) around content that paints itself, sized to the area across the scrolling direction.
// A sideways strip also takes the plain vertical mouse wheel, so that a mouse without a tilt wheel can
// reach its far end; at either end the wheel passes on to whatever scrolls around the strip.

#include <QScrollArea>

class QvScrollStrip : public QScrollArea {
  Q_OBJECT

 public:
  // Without scroll bars along a sideways strip (the wheel and the trackpad scroll it); a column shows
  // its bar only when the content is taller. Set the content with setContent.
  explicit QvScrollStrip(Qt::Orientation along, QWidget* parent = nullptr);

  // Takes ownership of content; its own background stays off so the strip shows what lies beneath.
  void setContent(QWidget* content);

  Qt::Orientation along() const { return along_; }

 protected:
  void wheelEvent(QWheelEvent* event) override;

 private:
  Qt::Orientation along_;
};
