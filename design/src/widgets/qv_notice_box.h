#pragma once
// A short notice at the bottom of a window frame: the text in the small body style on a raised box
// with a thin border and rounded corners, wrapped at a readable width. The frame that owns it places it
// with placeIn(), or several of its notices one above the other with stackIn(). The notices of a frame
// stand above those of the frames around it (a page's above the window's), so that the notices of one
// window form one stack and none covers another. Whenever a box is shown, hidden, moved or resized it
// sends its window placedEvent(), so that whatever else floats over the bottom of the window can keep
// clear of it.

#include <initializer_list>
#include <optional>

#include <QEvent>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "design/src/qv_text.h"

class QvNoticeBox : public QWidget {
  Q_OBJECT

 public:
  explicit QvNoticeBox(QWidget* parent = nullptr);

  // The text, shown as plain text; an empty text hides the box.
  void setText(const QString& text);
  const QString& text() const { return text_; }
  // Shows the text for durationMs, then clears it; a newer notice replaces it and starts a full
  // period again.
  void showFor(const QString& text, int durationMs);
  // The one-shot timer that clears the notice.
  QTimer* clearTimer() { return &clearTimer_; }
  // Centres the box horizontally between 16 px from the left and right edges of area, 24 px above its
  // bottom edge, as wide as the text needs and no wider than that space or kMaxWidth (a longer text
  // wraps on several lines), and no taller than leaves 16 px above it: the lines past that are cut, the
  // last shown ending in "…". While the frames around the box's own show notices, the bottom of area is
  // taken as kStackGap above the highest of them, and the box follows when they move.
  void placeIn(const QRect& area);
  // Places the boxes that have a text one above the other in area, the first at the bottom, each as
  // placeIn() places one alone and kStackGap above the one below: notices shown together never cover
  // one another.
  static void stackIn(const QRect& area, std::initializer_list<QvNoticeBox*> boxes);
  static constexpr int kStackGap = 8;
  // The widest a notice is: about 75 characters of the small body style to a line.
  static constexpr int kMaxWidth = 560;

  // The type of the event a box sends its window when its place on screen changes.
  static QEvent::Type placedEvent();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void announcePlace();
  // Places the box in the area last given, above the notices of the frames around it.
  void place();
  // The window whose placedEvent() moves the box (a page's frame moves to a window after it is made).
  void watchWindow();

  QString text_;
  std::optional<QRect> area_;
  QPointer<QWidget> watched_;
  QTimer clearTimer_;
  QvTextOptions textOptions_{Qt::AlignHCenter | Qt::AlignTop, 0, true};
};
