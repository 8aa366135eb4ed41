#pragma once
// The empty gallery's picture: a 192 × 192 checkerboard canvas with a first accent pixel, an outlined
// pixel beside it, and the two-colour pencil sticking out over its top-right corner.

#include <QWidget>

namespace quorvel {

class EmptyArt : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSide = 192;
  static inline const QString kLabel = QStringLiteral("Khung canvas trống với một pixel đầu tiên");

  explicit EmptyArt(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorvel
