/*
 * Builds the splash picture once and afterwards only changes it through setState, which stores the
 * state and pushes it into the widgets. The progress and error blocks both sit in one centred
 * column inside a scroll area, and exactly one of them is shown after each call. The logo follows
 * the progress in either case. The version line lies outside the column, so it is placed by hand
 * on each resize and does not scroll.
 */
#include "app/src/screens/splash/splash_view.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>  // qv_progress_bar.h holds a QPointer to one
#include <algorithm>
#include <array>
#include <cmath>

#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_scroll_area.h"
#include "design/src/widgets/qv_styled_text.h"
#include "app/src/screens/splash/splash_logo.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_progress_bar.h"

namespace quorvel {

namespace {

constexpr int kBarWidth = 280;
constexpr double kErrorMaxWidth = 420;
constexpr int kVersionBottom = 36;
const QString kVersion = QStringLiteral("2.0.0");
constexpr int kBuild = 14;

QvTextStyle wordmarkStyle() {
  return QvType::mono().withSize(32).withWeight(700).withHeight(1.125).withColor(QColor(QvColors::textStrong));
}

// NaN would pass through std::clamp and make the later conversions to int meaningless, so a value
// that is not finite counts as 0. That includes positive infinity, which does not become 1.
double clampedProgress(double progress) { return std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 0.0; }

}  // namespace

const std::vector<int>& SplashView::order() { return SplashLogo::order(); }

QString SplashView::messageFor(bool ready, double progress) {
  static const std::array<QString, 4> messages = {
      QStringLiteral("Đang mở thư viện dự án…"), QStringLiteral("Đọc chỉ mục & ảnh xem trước…"),
      QStringLiteral("Nạp bảng màu & mẫu canvas…"), QStringLiteral("Sẵn sàng")};
  // For example, 0.5 gives floor(1.995) = 1, the second message. At 0.95 the result is floor(3.79)
  // = 3, which the next line lowers to 2 until the boot is ready. A factor of 3.99 rather than 4
  // brings full progress to index 3, the last one.
  const double scaled = std::floor(clampedProgress(progress) * 3.99);
  const int index = std::clamp(static_cast<int>(scaled), 0, ready ? 3 : 2);
  return messages[index];
}

int SplashView::paintedCount(double progress) {
  // Half progress gives 31.5 and so 32 cells; 0.95 gives 59.85 and so 60.
  return static_cast<int>(std::lround(SplashLogo::kColouredCells * clampedProgress(progress)));
}

QString SplashView::deviceWord(TargetPlatform platform) {
  switch (platform) {
    case TargetPlatform::iOS: return QStringLiteral("Apple Pencil");
    case TargetPlatform::android: return QStringLiteral("S Pen");
    default: return QStringLiteral("bảng vẽ Wacom");
  }
}

QString SplashView::versionLine(TargetPlatform platform) {
  return QStringLiteral("v") + kVersion + QStringLiteral(" · build ") + QString::number(kBuild) +
         QStringLiteral("   ·   ") + platformName(platform);
}

SplashView::SplashView(TargetPlatform platform, QWidget* parent) : QWidget(parent) {
  scroll_ = new QvScrollArea(Qt::ScrollBarAsNeeded, Qt::ScrollBarAsNeeded, this);

  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // This stretch and the equal one at the end of the column share the spare height, which centres
  // the content vertically.
  layout->addStretch(1);

  logo_ = new detail::LogoPainter;
  layout->addWidget(logo_, 0, Qt::AlignHCenter);
  layout->addSpacing(28);
  layout->addWidget(new QvStyledText(QStringLiteral("Quorvel"), wordmarkStyle()), 0, Qt::AlignHCenter);
  layout->addSpacing(6);
  device_ = new QvStyledText(QStringLiteral("Pixel art cho game, vẽ bằng ") + deviceWord(platform),
                           QvType::sans().withColor(QColor(QvColors::textMuted)));
  device_->setAlignment(Qt::AlignHCenter);
  layout->addWidget(device_, 0, Qt::AlignHCenter);
  layout->addSpacing(28);

  // The bar and its message share one parent, so that setState can swap them for the error with a
  // single hide and show.
  progressBlock_ = new QWidget;
  auto* progress = new QVBoxLayout(progressBlock_);
  progress->setContentsMargins(0, 0, 0, 0);
  progress->setSpacing(0);
  bar_ = new QvProgressBar(0.0);
  bar_->setFixedWidth(kBarWidth);
  bar_->setBarHeight(4);
  bar_->setTrackColor(QColor(QvColors::raised));
  bar_->setColor(QColor(QvColors::accent));
  bar_->setSemanticLabel(QStringLiteral("Đang khởi động"));
  progress->addWidget(bar_, 0, Qt::AlignHCenter);
  progress->addSpacing(12);
  message_ = new QvStyledText(messageFor(false, 0), QvType::caption());
  message_->setAlignment(Qt::AlignHCenter);
  progress->addWidget(message_, 0, Qt::AlignHCenter);
  layout->addWidget(progressBlock_, 0, Qt::AlignHCenter);

  errorBlock_ = new QWidget;
  auto* failure = new QVBoxLayout(errorBlock_);
  failure->setContentsMargins(0, 0, 0, 0);
  failure->setSpacing(0);
  errorText_ = new QvStyledText(QString(), QvType::caption().withColor(QColor(QvColors::errorText)));
  errorText_->setAlignment(Qt::AlignHCenter);
  // The limit makes a long error wrap instead of widening the column.
  errorText_->setMaxWidth(kErrorMaxWidth);
  failure->addWidget(errorText_, 0, Qt::AlignHCenter);
  failure->addSpacing(12);
  retry_ = new QvButton(QStringLiteral("Thử lại"), QvButtonVariant::secondary, QvButtonSize::regular);
  failure->addWidget(retry_, 0, Qt::AlignHCenter);
  layout->addWidget(errorBlock_, 0, Qt::AlignHCenter);
  errorBlock_->hide();

  layout->addStretch(1);
  // The scroll area takes ownership of the column here, which was created without a parent.
  scroll_->setWidget(column);
  column->setAutoFillBackground(false);  // setWidget turns it on; the page colour shows through

  // Its parent is the view itself, not the column, so no layout moves it.
  version_ = new QvStyledText(versionLine(platform), QvType::mono().withSize(12), this);
  version_->setAlignment(Qt::AlignHCenter);
  // The line spans the full width and is raised above the scroll area, so without this it would
  // take clicks and wheel events meant for the content beneath.
  version_->setAttribute(Qt::WA_TransparentForMouseEvents);

  // This comes last because setState touches the bar, the message, the retry button, both blocks
  // and the logo, which must all exist by then.
  setState(State{});
}

// isHidden reads the block's own flag, set by the explicit hide and show in setState. isVisible
// would also be false whenever the view itself is not on screen.
bool SplashView::showsError() const { return !errorBlock_->isHidden(); }

void SplashView::setState(State state) {
  // The argument is empty after the move, so the rest reads state_.
  state_ = std::move(state);
  if (state_.error) {
    errorText_->setText(*state_.error);
    // The bar and message are left as they were while the error stands; the other branch refreshes
    // them before they are shown again.
    retry_->setOnPressed(state_.onRetry);
    progressBlock_->hide();
    errorBlock_->show();
  } else {
    bar_->setValue(state_.progress);
    message_->setText(messageFor(state_.ready, state_.progress));
    // Clearing the action also lets go of whatever the last callback captured.
    retry_->setOnPressed(nullptr);
    errorBlock_->hide();
    progressBlock_->show();
  }
  // This runs for errors too, so a failure with progress 1 shows the complete logo.
  logo_->setCount(paintedCount(state_.progress));
}

void SplashView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(QvColors::popup));
}

void SplashView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  scroll_->setGeometry(rect());
  placeVersionLine();
}

void SplashView::placeVersionLine() {
  const int height = version_->sizeHint().height();
  version_->setGeometry(0, this->height() - kVersionBottom - height, width(), height);
  version_->raise();
}

}  // namespace quorvel
