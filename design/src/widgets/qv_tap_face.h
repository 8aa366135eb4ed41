#pragma once
// The drawn face of a QvTapArea: a widget of a fixed height (and a fixed or stretching width) that paints
// through a callback handed the tap area's present interaction, and repaints whenever it changes. The
// controls made of one tap area and a painted look use it instead of a face class each.

#include <functional>

#include <QWidget>

#include "design/src/widgets/qv_interaction.h"

class QPainter;
class QvTapArea;

class QvTapFace : public QWidget {
 public:
  using Paint = std::function<void(QPainter& painter, const QRectF& box, const QvInteraction& interaction)>;

  // Becomes area's content. width 0: the face stretches to the area's width.
  QvTapFace(QvTapArea* area, int width, int height, Paint paint);

  void setPaint(Paint paint);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QvTapArea* area_;
  int width_;
  int height_;
  Paint paint_;
};
