#pragma once
// A tap area of the motion editor whose face is painted by a function given the face's rectangle and
// the area's hover, press and enabled state: the pill toggles, nudge and key buttons, preset cards and
// the cells of the grid. The face repaints whenever that state changes or setPaint gives a new look.

#include <functional>
#include <optional>

#include <QRgb>
#include <QRectF>
#include <QSize>
#include <QString>

#include "design/src/widgets/qv_tap_area.h"

class QPainter;

namespace quorvel {

class MotionTap : public QvTapArea {
  Q_OBJECT

 public:
  using Paint = std::function<void(QPainter& painter, const QRectF& face, const QvInteraction& interaction)>;

  // A face of the given size; expand lets it take the whole width it is given.
  MotionTap(QSize face, Paint paint, QWidget* parent = nullptr);

  void setPaint(Paint paint);
  void setFaceSize(QSize face);
  void setExpand(bool expand);

 private:
  class Face;
  Face* face_ = nullptr;
};

// The pill toggle: 44 high with 10 of padding, an optional colour dot, the label on one line; selected
// in the accent tint. Its label is its accessible name, its selected flag its toggled state.
class PillToggle final : public MotionTap {
  Q_OBJECT

 public:
  PillToggle(const QString& label, std::optional<QRgb> dot = std::nullopt, QWidget* parent = nullptr);

  void setChosen(bool chosen);
  bool chosen() const { return chosen_; }
  const QString& label() const { return label_; }
  // The width the label and the dot need.
  int naturalWidth() const;

 private:
  void repaintLook();

  QString label_;
  std::optional<QRgb> dot_;
  bool chosen_ = false;
};

}  // namespace quorvel
