#pragma once
// The note that the projects are saved on this machine: a green dot, with the words beside it in the
// sidebar form and as the dot's tooltip in the compact form of the rails.

#include <QWidget>

namespace quorvel {

class LocalStatus : public QWidget {
  Q_OBJECT

 public:
  static inline const QString kText = QStringLiteral("Đã lưu trên máy");

  explicit LocalStatus(bool compact, QWidget* parent = nullptr);

  bool isCompact() const { return compact_; }

 private:
  bool compact_;
};

}  // namespace quorvel
