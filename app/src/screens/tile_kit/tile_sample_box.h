#pragma once
// The box that shows an editor's sample enlarged: the child centred inside a padding, over an optional
// fill, in a 1 px border with corners 10. The child must fit inside the border.

#include <optional>

#include <QColor>
#include <QWidget>

namespace quorvel {

class TileSampleBox : public QWidget {
  Q_OBJECT

 public:
  // Takes ownership of child. A height of 0 lets the box take the child's height and the padding.
  TileSampleBox(QWidget* child, std::optional<QColor> fill, int padding, int height = 0, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<QColor> fill_;
};

}  // namespace quorvel
