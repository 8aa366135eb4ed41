#pragma once
// The editor with its interface hidden: the canvas stack fills the window, and a small "Hiện giao diện"
// button 16 pixels from the top and right edges brings the interface back. Nothing else shows.

#include <functional>

#include <QPointer>
#include <QWidget>

class QvButton;

namespace quorvel {

class HiddenUi final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kInset = 16;

  // Takes the stack as its child; show calls onShowUi.
  HiddenUi(QWidget* stack, std::function<void()> onShowUi, QWidget* parent = nullptr);

  QWidget* stack() const { return stack_; }
  QvButton* showButton() const { return button_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QPointer<QWidget> stack_;
  QvButton* button_;
};

}  // namespace quorvel
