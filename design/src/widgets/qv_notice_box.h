#pragma once
// A short notice at the bottom of a window frame: the text in the small body style on a raised box
// with a thin border and rounded corners. The frame that owns it places it with placeIn().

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
  // bottom edge, as wide as the text needs and no wider than that space, and no taller than leaves
  // 16 px above it: the lines past that are cut, the last shown ending in "…".
  void placeIn(const QRect& area);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  QTimer clearTimer_;
  QvTextOptions textOptions_{Qt::AlignHCenter | Qt::AlignTop, 0, true};
};
