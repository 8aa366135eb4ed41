#pragma once
// The circular quick menu that floats over the canvas area: a dimmed backdrop over the whole area, a
// 264-pixel ring (RingGeometry places it) with a view in its middle and its items around it, the first at
// the top and the others clockwise. A press that no item takes (the backdrop, the ring, its middle)
// calls onClose. The colour wheel and the tool ring are its two kinds.

#include <functional>
#include <optional>
#include <vector>

#include <QPointF>
#include <QWidget>

namespace quorvel {

class RingMenu : public QWidget {
  Q_OBJECT

 public:
  // The backdrop's black, at 40 %.
  static constexpr int kBackdropAlpha = 102;
  // The ring's fill, the panel colour at 92 %.
  static constexpr int kRingAlpha = 235;

  // center: where the ring is centred, in the area's coordinates (the parent's); none centres it.
  RingMenu(std::function<void()> onClose, std::optional<QPointF> center, QWidget* parent = nullptr);

  // The ring's box in this widget's coordinates.
  QRectF ringRect() const;
  const std::vector<QWidget*>& items() const { return items_; }
  QWidget* middle() const { return middle_; }
  const std::optional<QPointF>& center() const { return center_; }

 protected:
  // Takes ownership; the middle lets every press through to the ring.
  void setMiddle(QWidget* middle);
  // Takes ownership of the new items. Items beyond the new list are deleted later (one of them may be
  // the one being tapped).
  void setItems(std::vector<QWidget*> items);
  void close();

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void arrange();

  std::function<void()> onClose_;
  std::optional<QPointF> center_;
  QWidget* middle_ = nullptr;
  std::vector<QWidget*> items_;
};

}  // namespace quorvel
