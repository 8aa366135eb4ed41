#pragma once
// The amber note that the library shows saved data while offline.

#include <QWidget>

namespace quorvel {

class OfflineBanner : public QWidget {
  Q_OBJECT

 public:
  static inline const QString kText = QStringLiteral(
      "Ngoại tuyến — đang hiển thị dữ liệu đã lưu. Bạn vẫn vẽ được, thay đổi sẽ đồng bộ khi có mạng.");

  explicit OfflineBanner(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorvel
