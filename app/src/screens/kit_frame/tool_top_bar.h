#pragma once
// The top bar of a tool screen: the back button with the name of where it leads, a separator, the title
// with an optional subtitle, and the screen's action buttons on the right. With a vertical hinge the
// titles stay left of it and the actions go right of it.

#include <functional>
#include <optional>
#include <vector>

#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QvElidedLine;
class QvTapArea;

namespace quorvel {

class ToolTopBar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 56;

  struct State {
    QString backLabel;
    std::function<void()> onBack;
    QString title;
    std::optional<QString> subtitle;
    std::optional<QString> backKey;  // the back button's key
    std::optional<QRectF> hinge;     // a vertical hinge, in window coordinates
  };

  // Takes ownership of the actions, shown in order.
  explicit ToolTopBar(std::vector<QWidget*> actions, QWidget* parent = nullptr);

  void setState(State state);
  const State& state() const { return state_; }
  QvTapArea* backButton() const { return back_; }
  QWidget* leftGroup() const { return left_; }
  QWidget* actionsRow() const { return actions_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  class BackContent;

  State state_;
  QHBoxLayout* row_ = nullptr;
  QWidget* left_ = nullptr;
  QvTapArea* back_ = nullptr;
  BackContent* backContent_ = nullptr;
  QvElidedLine* title_ = nullptr;
  QvElidedLine* subtitle_ = nullptr;
  QWidget* hingeGap_ = nullptr;
  QWidget* actions_ = nullptr;
};

}  // namespace quorvel
