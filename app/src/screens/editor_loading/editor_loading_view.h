#pragma once
// The loading screen's picture, stateless: the editor's skeleton (top bar with "Dự án", the file's title
// and subtitle and a disabled "Xuất sprite"; the rail and timeline on wide windows, the side panel on
// large ones) with the loading or failure card over the canvas ghost, kept off a hinge.

#include <functional>

#include <QWidget>

#include "app/src/screens/editor_loading/open_state.h"

class QvButton;
class QvElidedLine;
class QvHingeAvoid;

namespace quorvel {

class FailureCard;
class LoadingCard;

class EditorLoadingView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kTopBarHeight = 56;

  struct State {
    QString title;
    QString subtitle;
    OpenState state;
    std::function<void()> onBack;
    std::function<void()> onRetry;
  };

  explicit EditorLoadingView(QWidget* parent = nullptr);
  ~EditorLoadingView() override;

  void setState(State state);
  const State& state() const { return state_; }

  LoadingCard* loadingCard() const { return loading_; }
  FailureCard* failureCard() const { return failure_; }
  bool showsFailure() const;
  QvButton* backButton() const { return back_; }
  QString titleText() const;
  QString subtitleText() const;
  // Which skeletons the width class shows.
  bool showsRail() const;
  bool showsPanel() const;
  bool showsTimeline() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* buildTopBar();
  void adapt();

  State state_;
  QvButton* back_ = nullptr;
  QvElidedLine* title_ = nullptr;
  QvElidedLine* subtitle_ = nullptr;
  QWidget* rail_ = nullptr;
  QWidget* panel_ = nullptr;
  QWidget* timeline_ = nullptr;
  QWidget* canvasArea_ = nullptr;
  QvHingeAvoid* avoid_ = nullptr;
  LoadingCard* loading_ = nullptr;
  FailureCard* failure_ = nullptr;
};

}  // namespace quorvel
