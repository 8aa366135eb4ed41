#pragma once
// The focus ring of a keyboard control that is not a tap area (a slider's strip, a game's stage): the
// tap areas' ring, drawn as for a content light inside its edge (the accent on the edge and the dark line
// inside it, which keeps the ring apart from what the control paints at its edge, a slider's thumb at
// either end). It shows while the control holds a focus that Tab, Backtab or a shortcut gave it; a click
// that focuses the control shows none.

#include <QWidget>

class QPainter;

class QvFocusRing : public QWidget {
  Q_OBJECT

 public:
  // How far the ring reaches in from the edge it is drawn along: its two lines, 2 px each.
  static constexpr int kSpan = 4;

  // Lays a ring with corners of the given radius over control, or over a part of it (around, a
  // descendant: the part that stays in view where the whole control may not).
  static QvFocusRing* attach(QWidget* control, double radius, QWidget* around = nullptr);
  // The ring that shows control's focus, or null.
  static QvFocusRing* of(const QWidget* control);
  // Where the ring lies, in control's coordinates.
  QRect boundsInControl() const;
  // Whether a control's focus shows after the focus comes to it for reason, given whether it showed
  // before: Tab, Backtab and shortcuts show it, the window coming back keeps it, anything else hides it.
  static bool shownAfter(Qt::FocusReason reason, bool before);
  // Paints a ring just inside bounds, with corners of the given radius: two lines 2 px wide, the accent
  // and a dark one, so that one of them stands out from whatever lies under it. The dark line goes on the
  // edge, unless the content is light just inside a darker edge (lightInside): then the accent does.
  static void paint(QPainter& painter, const QRectF& bounds, double radius, bool lightInside);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QvFocusRing(QWidget* control, QWidget* around, double radius);
  void sync();

  QWidget* control_;
  QWidget* around_;
  double radius_;
  bool keyboardFocus_ = false;
};
