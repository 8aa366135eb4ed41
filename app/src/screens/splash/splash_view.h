#pragma once
// The picture of the splash screen, stateless: the logo drawn up to the progress, the wordmark and the
// device line, then either the progress bar with its message or the error with a retry button, and the
// version line pinned near the bottom. SplashScreen feeds it on every tick.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "app/src/platform/target_platform.h"

class QScrollArea;
class QvButton;
class QvProgressBar;
class QvStyledText;

namespace quorvel {

namespace detail {
class LogoPainter;
}

class SplashView : public QWidget {
  Q_OBJECT

 public:
  struct State {
    double progress = 0;                // 0 to 1
    bool ready = false;                 // the boot has its value
    std::optional<QString> error;       // shown instead of the progress when present
    std::function<void()> onRetry;      // the retry button's action; none disables it
  };

  explicit SplashView(TargetPlatform platform = currentTargetPlatform(), QWidget* parent = nullptr);

  void setState(State state);
  const State& state() const { return state_; }

  // Indices of the logo's coloured cells in painting order (SplashLogo::order).
  static const std::vector<int>& order();
  // The status line for the progress: index floor(progress × 3.99), clamped to [0, 3] when ready and to
  // [0, 2] while the boot runs, so "Sẵn sàng" only appears once it is done.
  static QString messageFor(bool ready, double progress);
  // How many logo cells a progress paints: round(63 × progress), halves away from zero.
  static int paintedCount(double progress);
  // "Apple Pencil" on iOS, "S Pen" on Android, "bảng vẽ Wacom" elsewhere.
  static QString deviceWord(TargetPlatform platform);
  // "v2.0.0 · build 14   ·   " followed by the platform name.
  static QString versionLine(TargetPlatform platform);

  detail::LogoPainter* logo() const { return logo_; }
  QvProgressBar* progressBar() const { return bar_; }
  QvStyledText* message() const { return message_; }
  QvStyledText* errorText() const { return errorText_; }
  QvButton* retryButton() const { return retry_; }
  QvStyledText* deviceLine() const { return device_; }
  QvStyledText* versionText() const { return version_; }
  // True while the error and its retry button stand where the progress was.
  bool showsError() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeVersionLine();

  State state_;
  QScrollArea* scroll_ = nullptr;
  detail::LogoPainter* logo_ = nullptr;
  QvStyledText* device_ = nullptr;
  QWidget* progressBlock_ = nullptr;
  QvProgressBar* bar_ = nullptr;
  QvStyledText* message_ = nullptr;
  QWidget* errorBlock_ = nullptr;
  QvStyledText* errorText_ = nullptr;
  QvButton* retry_ = nullptr;
  QvStyledText* version_ = nullptr;
};

}  // namespace quorvel
