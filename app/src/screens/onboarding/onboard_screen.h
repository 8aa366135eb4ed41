#pragma once
// Onboarding ("/onboard"): three pages on pen and finger input, switching tools with the pen, and the
// road from frames to game files. Finishing ("Bắt đầu vẽ") or skipping ("Bỏ qua") records in the settings
// that onboarding is done, so later starts go from the splash straight to the gallery.

#include <QPointer>
#include <QWidget>

#include "app/src/platform/target_platform.h"

class QScrollArea;
class QvButton;
class QvStyledText;

namespace quorvel {

class OnboardArt;
class ProviderContainer;
namespace detail {
class OnboardText;
}

class OnboardScreen : public QWidget {
  Q_OBJECT

 public:
  // How the body is arranged for the space it has.
  enum class Arrangement { hinge, sideBySide, column, scrollingColumn };

  // step: the page to open, clamped to 0..2.
  OnboardScreen(ProviderContainer& container, int step, QWidget* parent = nullptr,
                TargetPlatform platform = currentTargetPlatform());
  ~OnboardScreen() override;

  static int clampStep(int step);

  int currentStep() const { return step_; }
  // Shows page step (clamped), as the dots and the back and next buttons do.
  void showStep(int step);
  Arrangement arrangement() const { return arrangement_; }

  OnboardArt* art() const { return art_; }
  detail::OnboardText* textColumn() const { return text_; }
  QvButton* skipButton() const { return skip_; }
  QScrollArea* scrollArea() const { return scroll_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void finish(const QString& location);
  void syncPage();
  void placeTopBar(int height, int pad);
  void relayout();

  ProviderContainer& container_;
  TargetPlatform platform_;
  int step_;
  bool finished_ = false;
  Arrangement arrangement_ = Arrangement::sideBySide;
  QWidget* topBar_ = nullptr;
  QvStyledText* wordmark_ = nullptr;
  QvButton* skip_ = nullptr;
  QWidget* body_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QWidget* page_ = nullptr;
  OnboardArt* art_ = nullptr;
  detail::OnboardText* text_ = nullptr;
  QPointer<QObject> watchedMetrics_;
};

}  // namespace quorvel
