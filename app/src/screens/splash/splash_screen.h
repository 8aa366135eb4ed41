#pragma once
// The first page ("/"): draws the logo over 1400 ms while the boot loads the settings and the project
// list, then replaces itself with the location the boot gives once both are done. A failed boot shows
// its error with a retry button.

#include <QPointer>
#include <QString>
#include <QWidget>

#include "app/src/async/notifier.h"

class QVariantAnimation;

namespace quorvel {

class ProviderContainer;
class SplashView;

class SplashScreen : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDrawMs = 1400;

  explicit SplashScreen(ProviderContainer& container, QWidget* parent = nullptr);
  ~SplashScreen() override;

  SplashView* view() const { return view_; }
  // The drawing, 0 to 1 linearly over kDrawMs; it runs on the animation clock.
  QVariantAnimation* drawAnimation() const { return draw_; }
  double drawValue() const;
  // True once the screen has asked the router to leave; later boot changes do nothing.
  bool hasLeft() const { return left_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void startDrawing();
  void maybeLeave();
  void sync();
  void retry();
  void showFailure(const QString& text);

  ProviderContainer& container_;
  QPointer<detail::FunctionNotifier<QString>> boot_;
  QVariantAnimation* draw_ = nullptr;
  SplashView* view_ = nullptr;
  bool left_ = false;
};

}  // namespace quorvel
