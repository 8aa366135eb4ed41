#pragma once
// Two layout views that keep content off a hinge: QvHingeSplit puts two panes on either side of
// it with a gap, QvHingeAvoid centres one view in the larger side. Hinges are given in the
// view's own coordinates (QvAdaptiveInfo::hingeIn).

#include <QPointer>
#include <QRectF>
#include <QWidget>
#include <optional>

class QvHingeSplit : public QWidget {
  Q_OBJECT

 public:
  // Takes ownership of both panes.
  QvHingeSplit(QWidget* first, QWidget* second, std::optional<QRectF> hinge, double gap, QWidget* parent = nullptr);

  void setHinge(std::optional<QRectF> hinge);
  void setGap(double gap);
  QWidget* first() const { return first_; }
  QWidget* second() const { return second_; }

  struct Panes {
    QRectF first;
    QRectF second;
  };
  // With a hinge: along the split axis (side by side when the hinge is not wider than tall, else
  // stacked) the first pane gets clamp(start − gap, 0, E), the second clamp(E − (end + gap), 0, E),
  // an empty spacer what is left; across the axis both fill the space. Without a hinge the panes
  // are stacked from the top at their own heights (firstHint, secondHint), full width.
  static Panes layoutPanes(const QSizeF& available, const std::optional<QRectF>& hinge, double gap,
                           const QSizeF& firstHint, const QSizeF& secondHint);

  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void relayout();

  QPointer<QWidget> first_;
  QPointer<QWidget> second_;
  std::optional<QRectF> hinge_;
  double gap_;
};

class QvHingeAvoid : public QWidget {
  Q_OBJECT

 public:
  // Takes ownership of the child.
  QvHingeAvoid(QWidget* child, std::optional<QRectF> hinge, double gap, QWidget* parent = nullptr);

  void setHinge(std::optional<QRectF> hinge);
  QWidget* child() const { return child_; }

  // The child (of size childSize, capped to its pane) centred in the whole space without a hinge,
  // else in the larger side of the hinge's split; a tie goes to the first (left or upper) side.
  static QRectF childRect(const QSizeF& available, const std::optional<QRectF>& hinge, double gap,
                          const QSizeF& childSize);

  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void relayout();

  QPointer<QWidget> child_;
  std::optional<QRectF> hinge_;
  double gap_;
};
