#include "app/src/editor/common/editor_notice.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPointer>

#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace {

constexpr double kTop = 12;
constexpr double kPadX = 16;
constexpr double kPadY = 10;
constexpr double kPill = 9999;
constexpr double kWrappedRadius = 14;
// Room kept free on each side of the pill, so a long notice never touches the canvas's edges.
constexpr int kSide = 12;

const QvTextStyle& noticeText() {
  static const QvTextStyle style = QvType::bodySmall().withColor(QColor(QvColors::textStrong));
  return style;
}

}  // namespace

class EditorNotice::Face final : public QWidget {
 public:
  Face() {
    setAttribute(Qt::WA_TranslucentBackground);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(0, 0, 0, 0x73));
    shadow->setOffset(0, 6);
    shadow->setBlurRadius(20);
    setGraphicsEffect(shadow);
  }

  void setText(const QString& text) {
    text_ = text;
    updateGeometry();
    update();
  }

  // The widest the pill may be; a longer notice wraps onto more lines instead of being cut, so a
  // failure can always be read whole.
  void setMaxWidth(int width) {
    if (width == maxWidth_) return;
    maxWidth_ = width;
    updateGeometry();
    update();
  }

  QSize sizeHint() const override {
    const double oneLine = QvText::measure(text_, noticeText(), std::numeric_limits<double>::infinity(),
                                           QvTextOptions::oneLine())
                               .width();
    const double width = std::min(oneLine + 2 * kPadX, static_cast<double>(std::max(maxWidth_, 0)));
    const QSizeF text = QvText::measure(text_, noticeText(), std::max(width - 2 * kPadX, 1.0), wrapped());
    return {static_cast<int>(std::ceil(std::max(width, text.width() + 2 * kPadX))),
            static_cast<int>(std::ceil(text.height() + 2 * kPadY))};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pill while the notice is one line; a rounded box once it wraps, so no corner cuts into a line.
    const bool oneLine = height() <= std::ceil(noticeText().lineHeightPx() + 2 * kPadY);
    QvPainting::roundedBox(painter, rect(), oneLine ? kPill : kWrappedRadius, QColor(QvColors::raised),
                           QColor(QvColors::border));
    QvText::draw(painter, QRectF(rect()).adjusted(kPadX, kPadY, -kPadX + 0.5, -kPadY), text_, noticeText(), wrapped());
  }

 private:
  static QvTextOptions wrapped() {
    QvTextOptions options;
    options.alignment = Qt::AlignHCenter | Qt::AlignTop;
    return options;
  }

  QString text_;
  int maxWidth_ = std::numeric_limits<int>::max();
};

EditorNotice::EditorNotice(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_TransparentForMouseEvents, true);
  followScope(this, [this](EditorController& controller) { sync(controller); });
}

QvTapArea* EditorNotice::pill() const { return pill_ != nullptr && pill_->isVisible() ? pill_ : nullptr; }

QSize EditorNotice::sizeHint() const { return pill() != nullptr ? QSize(pill_->sizeHint().width(), pill_->sizeHint().height() + kTop) : QSize(0, 0); }

void EditorNotice::sync(EditorController& controller) {
  const std::optional<QString>& notice = controller.notice();
  if (!notice) {
    if (pill_ != nullptr) pill_->hide();
    // Lets clicks through to what lies below while nothing shows.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    updateGeometry();
    return;
  }
  if (pill_ == nullptr) {
    pill_ = new QvTapArea(this);
    pill_->setObjectName(QStringLiteral("editor-notice"));
    face_ = new Face();
    pill_->setContent(face_);
    pill_->setBorderRadius(8);
    pill_->setMinSize({44, 44});
  }
  QPointer<EditorController> target(&controller);
  pill_->setOnTap([target] {
    if (target) target->clearNotice();
  });
  pill_->setSemanticLabel(*notice);
  face_->setText(*notice);
  setAttribute(Qt::WA_TransparentForMouseEvents, false);
  pill_->show();
  place();
  updateGeometry();
}

void EditorNotice::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  place();
}

void EditorNotice::place() {
  if (pill_ == nullptr) return;
  // Before the area has its size there is nothing to wrap to yet.
  if (this->width() > 0) face_->setMaxWidth(std::max(this->width() - 2 * kSide, 0));
  const QSize hint = pill_->sizeHint();
  const int width = std::min(hint.width(), std::max(this->width(), 0));
  pill_->setGeometry((this->width() - width) / 2, static_cast<int>(kTop), width, hint.height());
  // Only the pill and its shadow take the pointer; the rest of the area lets it through.
  setMask(QRegion(pill_->geometry().adjusted(-20, -20, 20, 26)));
}

}  // namespace quorvel
