#pragma once
// A plain widget that lays each of its direct child widgets over its whole area, on resize and as they
// are added: where the editor places one view over a region (the canvas stack in a layout's canvas area,
// the layout or the hidden interface in the editor body).

#include <QWidget>

namespace quorvel {

class FillBox : public QWidget {
  Q_OBJECT

 public:
  explicit FillBox(QWidget* parent = nullptr) : QWidget(parent) {}

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void childEvent(QChildEvent* event) override;
};

}  // namespace quorvel
