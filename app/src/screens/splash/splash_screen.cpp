#include "app/src/screens/splash/splash_screen.h"

#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "design/src/qv_motion.h"
#include "app/src/routing/router.h"
#include "app/src/screens/splash/boot.h"
#include "app/src/screens/splash/splash_view.h"

namespace quorvel {

namespace {

constexpr double kWaitingCap = 0.95;
const QString kFailurePrefix = QStringLiteral("Không mở được thư viện dự án: ");

}  // namespace

SplashScreen::SplashScreen(ProviderContainer& container, QWidget* parent) : QWidget(parent), container_(container) {
  view_ = new SplashView(currentTargetPlatform());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);

  draw_ = new QVariantAnimation(this);
  draw_->setStartValue(0.0);
  draw_->setEndValue(1.0);
  draw_->setDuration(kDrawMs);
  // Every slot ends in the screen's boundary: a failure shows as the boot's error, with the retry button.
  const auto failure = &SplashScreen::showFailure;
  connect(draw_, &QVariantAnimation::valueChanged, this, guarded(this, failure, [this] { sync(); }));
  connect(draw_, &QVariantAnimation::finished, this, guarded(this, failure, [this] { maybeLeave(); }));
  connect(QvMotion::notifier(), &QvMotion::changed, this, guarded(this, failure, [this] {
            if (isVisible()) startDrawing();
          }));

  // Reading the boot starts it: the settings load while the screen is still being shown.
  boot_ = &container_.read(bootProvider);
  connect(boot_, &NotifierBase::changed, this, guarded(this, failure, [this] {
            sync();
            maybeLeave();
          }));
  sync();
}

SplashScreen::~SplashScreen() = default;

double SplashScreen::drawValue() const { return draw_->currentValue().toDouble(); }

void SplashScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  startDrawing();
}

void SplashScreen::startDrawing() {
  if (QvMotion::reduceMotion()) {
    // Standing still means the drawing is complete from the first frame; leaving waits for that frame.
    draw_->stop();
    draw_->setCurrentTime(kDrawMs);
    QTimer::singleShot(0, this, guarded(this, &SplashScreen::showFailure, [this] { maybeLeave(); }));
  } else if (draw_->state() != QAbstractAnimation::Running && drawValue() == 0.0) {
    draw_->start();
  }
}

void SplashScreen::maybeLeave() {
  if (left_ || drawValue() < 1.0 || !boot_) return;
  const AsyncValue<QString>& state = boot_->state();
  if (state.hasError() || !state.value()) return;  // the boot listener calls again
  const QString target = *state.value();
  const auto stayed = [](SplashScreen& screen, const QString& error) {
    screen.left_ = false;
    screen.showFailure(error);
  };
  runGuarded(this, stayed, [&] {
    std::shared_ptr<Router> router = container_.read(routerProvider);
    left_ = true;
    router->go(target);
  });
}

void SplashScreen::sync() {
  if (!boot_) return;
  const AsyncValue<QString>& state = boot_->state();
  if (state.hasError()) {
    showFailure(errorText(state.error()));
    return;
  }
  const bool ready = state.value().has_value();
  const double drawn = drawValue();
  // Built in place: moving a named state drew GCC's false maybe-uninitialized on its empty error.
  view_->setState({.progress = ready ? drawn : std::min(drawn, kWaitingCap),
                   .ready = ready,
                   .error = std::nullopt,
                   .onRetry = nullptr});
}

void SplashScreen::showFailure(const QString& text) {
  SplashView::State failed;
  failed.progress = 1.0;
  failed.ready = true;
  failed.error = kFailurePrefix + text;
  failed.onRetry = guarded(this, &SplashScreen::showFailure, [this] { retry(); });
  view_->setState(std::move(failed));
}

void SplashScreen::retry() { retryBoot(container_); }

}  // namespace quorvel
