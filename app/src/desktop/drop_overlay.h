#pragma once
// The frame shown over the window while files are dragged over it: a faint accent fill with an accent
// border and the hint text in the middle. It lets pointer events through to the page below.

#include <QWidget>

namespace quorvel {

class DropOverlay : public QWidget {
  Q_OBJECT

 public:
  static inline const QString kText = QStringLiteral("Thả tệp .qvl, ảnh hoặc bảng màu vào đây");

  explicit DropOverlay(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorvel
