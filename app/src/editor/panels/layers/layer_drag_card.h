#pragma once
// The card a layer drag carries under the pointer: 220 × 40, the raised fill with an accent border and
// a soft shadow, showing the dragged node's name or the count of dragged nodes. It lies over the whole
// window and lets every pointer event through.

#include <QWidget>

namespace quorvel {

class LayerDragCard final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 220;
  static constexpr int kHeight = 40;
  // How far below the card's top-left corner the drag looks for the row it is over.
  static constexpr int kProbeY = 22;

  // A child of window, showing text.
  LayerDragCard(const QString& text, QWidget* window);

  // Puts the card's top-left corner at topLeft, in global coordinates.
  void moveCardTo(QPoint topLeft);
  // The card's top-left corner in global coordinates.
  QPoint cardTopLeft() const;
  const QString& text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
};

}  // namespace quorvel
