/*
 * Shows a value as a thumb on a track and turns mouse and keyboard input into proposed values on
 * an even grid of steps. The Track child converts a pointer position or key into a fraction of the
 * range, report() snaps it to a step and hands it to the callback, and the owner answers with
 * setValue, which repaints both children. The Header child only paints the label and the formatted
 * value. Both children read the slider's fields directly, and whether a callback is set decides if
 * the slider is enabled. Assistive tools see one slider node in place of the children.
 */
#include "design/src/widgets/qv_slider.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_focus_ring.h"

namespace {

constexpr int kStripHeight = 44;
// Equal to the thumb's radius, so the thumb at either end just touches the widget's edge and is
// not cut.
constexpr double kTrackInset = 9;   // space at both ends of the track
constexpr double kTrackHeight = 4;
constexpr double kThumbRadius = 9;
// Half of the strip's height, so the halo fits between top and bottom.
constexpr double kHaloRadius = 22;
constexpr double kFocusRadius = 8;  // the tap areas' corner

}  // namespace

class QvSlider::Header : public QWidget {
 public:
  explicit Header(QvSlider* slider) : slider_(slider) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }
  QvTextStyle valueStyle() const { return QvType::mono12().withColor(QColor(QvColors::textStrong)); }
  QSize sizeHint() const override {
    const double h = std::max(QvType::caption().lineHeightPx(), valueStyle().lineHeightPx());
    return {100, static_cast<int>(std::ceil(h))};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QString text = slider_->format_(slider_->value_);
    // The value is measured first and keeps its full width at the right; the label gets what
    // remains, down to nothing. Rounding up keeps a fraction of a pixel from cutting the value.
    const double valueWidth = std::ceil(QvText::measure(text, valueStyle(), std::numeric_limits<double>::infinity(), QvTextOptions::oneLine(Qt::AlignLeft)).width());
    QvText::draw(painter, QRectF(width() - valueWidth - 0.5, 0, valueWidth + 0.5, height()), text, valueStyle(), QvTextOptions::oneLine(Qt::AlignRight));
    QvText::draw(painter, QRectF(0, 0, std::max(0.0, width() - valueWidth), height()), slider_->label_, QvType::caption(), QvTextOptions::oneLine(Qt::AlignLeft));
  }

 private:
  QvSlider* slider_;
};

// The strip that takes all input. It holds only the press and hover flags; the value it draws is
// always the slider's, so a drag moves the thumb only once the owner has set the new value.
class QvSlider::Track : public QWidget {
 public:
  explicit Track(QvSlider* slider) : slider_(slider) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kStripHeight);
    setMouseTracking(true);
    QvFocusRing::attach(this, kFocusRadius);
  }

  // Must run whenever onChanged_ is set or cleared. Dropping the flags ends a drag in progress
  // when the slider becomes disabled, so later moves report nothing.
  void syncEnabled() {
    const bool enabled = slider_->isSliderEnabled();
    setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
    if (enabled) setCursor(Qt::PointingHandCursor);
    else unsetCursor();
    if (!enabled) {
      pressed_ = false;
      hovered_ = false;
    }
    update();
  }

  double fractionAt(double x) const {
    const double length = width() - 2 * kTrackInset;
    // At a width of 218 the track is 200 long, so x = 59 gives (59 - 9) / 200 = 0.25. Positions
    // over the insets or outside the strip give 0 or 1, and a strip with no room for a track gives
    // 0.
    return length > 0 ? std::clamp((x - kTrackInset) / length, 0.0, 1.0) : 0.0;
  }

  bool haloShown() const { return pressed_ || hovered_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    const bool enabled = slider_->isSliderEnabled();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double cy = height() / 2.0;
    const double left = kTrackInset;
    // Keeps the track's length from going negative in a strip narrower than its two insets.
    const double right = std::max(left, width() - kTrackInset);
    const double thumbX = left + (right - left) * slider_->fractionOf(slider_->value_);
    const QRectF whole(left, cy - kTrackHeight / 2, right - left, kTrackHeight);
    painter.setBrush(QColor(QvColors::inset));
    painter.drawRoundedRect(whole, kTrackHeight / 2, kTrackHeight / 2);
    painter.setBrush(QColor(enabled ? QvColors::accent : QvColors::border));
    painter.drawRoundedRect(QRectF(left, whole.top(), thumbX - left, kTrackHeight), kTrackHeight / 2, kTrackHeight / 2);
    if (enabled && haloShown()) {
      painter.setBrush(QvColors::withAlpha(QvColors::accent, QvColors::accentTintAlpha));
      painter.drawEllipse(QPointF(thumbX, cy), kHaloRadius, kHaloRadius);
    }
    painter.setBrush(QColor(enabled ? QvColors::textStrong : QvColors::textDisabled));
    painter.drawEllipse(QPointF(thumbX, cy), kThumbRadius, kThumbRadius);
  }

  void mousePressEvent(QMouseEvent* event) override {
    // An ignored press goes on to the parent widget, so a disabled slider does not swallow it.
    if (!slider_->isSliderEnabled() || event->button() != Qt::LeftButton) return event->ignore();
    pressed_ = true;
    update();
    slider_->report(fractionAt(event->position().x()));
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    // Mouse tracking delivers moves without a button held as well; only those after an accepted
    // press change the value. Qt keeps sending moves to the pressed widget, so a drag may leave
    // the strip.
    if (pressed_) slider_->report(fractionAt(event->position().x()));
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (!pressed_ || event->button() != Qt::LeftButton) return event->ignore();
    pressed_ = false;
    update();
  }
  void enterEvent(QEnterEvent*) override {
    hovered_ = slider_->isSliderEnabled();
    update();
  }
  void leaveEvent(QEvent*) override {
    hovered_ = false;
    update();
  }
  void keyPressEvent(QKeyEvent* event) override {
    const std::optional<int> steps = keySteps(event->key(), slider_->divisions_);
    // Keys that mean nothing to a slider go to the base class, which ignores them and so lets the
    // parent have them.
    if (!steps) return QWidget::keyPressEvent(event);
    // The step is added to the shown value, then snapped by report(). On 0..100 with 10 divisions,
    // Right from 34 gives 0.44, which snaps to 40; from 30 it also gives 40.
    slider_->report(slider_->fractionOf(slider_->value_) + double(*steps) / slider_->divisions_);
  }

 private:
  QvSlider* slider_;
  bool pressed_ = false;
  bool hovered_ = false;
};

namespace {

// The slider's one accessibility node: its value is the label and the formatted value.
class SliderAccessible : public QAccessibleWidget {
 public:
  explicit SliderAccessible(QvSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}
  QString text(QAccessible::Text t) const override {
    const auto* slider = static_cast<QvSlider*>(widget());
    if (t == QAccessible::Value) return slider->accessibleValue();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // Enabled here means that a callback is set, which the widget's own enabled flag does not
    // tell.
    state.disabled = !static_cast<QvSlider*>(widget())->isSliderEnabled();
    return state;
  }
  // Reporting no children keeps the header and the track from appearing as nodes of their own.
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
};

QAccessibleInterface* sliderFactory(const QString& className, QObject* object) {
  // The static cast below relies on this class name check. Returning null for other classes leaves
  // them to Qt's other factories.
  if (className == QLatin1String("QvSlider") && object && object->isWidgetType()) {
    return new SliderAccessible(static_cast<QvSlider*>(object));
  }
  return nullptr;
}

}  // namespace

// Bounds in the wrong order collapse to min, and divisions is at least 1, so the range is never
// negative and no step calculation divides by zero.
QvSlider::QvSlider(const QString& label, double value, double min, double max, int divisions,
                   std::function<QString(double)> format, QWidget* parent)
    : QWidget(parent), label_(label), value_(value), min_(min), max_(std::max(min, max)),
      divisions_(std::max(1, divisions)), format_(std::move(format)) {
  // A function-local static runs its initialiser once, so the factory is installed with the first
  // slider and not again.
  static const bool installed = [] {
    QAccessible::installFactory(sliderFactory);
    return true;
  }();
  (void)installed;
  if (!format_) format_ = [](double v) { return QString::number(v); };
  setAttribute(Qt::WA_TranslucentBackground);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  header_ = new Header(this);
  track_ = new Track(this);
  track_->setObjectName(QStringLiteral("slider-track"));
  column->addWidget(header_);
  column->addWidget(track_);
  setAccessibleName(label);
  // No callback can be set yet, so the slider starts out disabled until setOnChanged.
  track_->syncEnabled();
}

void QvSlider::setOnChanged(std::function<void(double)> onChanged) {
  onChanged_ = std::move(onChanged);
  track_->syncEnabled();
}

// Stores the value as given, without clamping or snapping, and does not call onChanged_, so an
// owner may call this from inside its callback without a loop.
void QvSlider::setValue(double value) {
  if (value == value_) return;
  value_ = value;
  header_->update();
  track_->update();
  QAccessibleValueChangeEvent event(this, accessibleValue());
  QAccessible::updateAccessibility(&event);
}

QWidget* QvSlider::track() const { return track_; }

void QvSlider::setHeaderVisible(bool visible) { header_->setVisible(visible); }

QString QvSlider::accessibleValue() const { return label_ + QLatin1Char(' ') + format_(value_); }

double QvSlider::valueAtFraction(double fraction) const {
  // Rounds to the nearest step: on 0..5 with 10 divisions, a fraction of 0.33 gives 3.3, so step 3
  // and the value 1.5.
  const long k = std::lround(std::clamp(fraction, 0.0, 1.0) * divisions_);
  return min_ + static_cast<double>(k) * (max_ - min_) / divisions_;
}

double QvSlider::fractionOf(double value) const {
  // An empty range or a value that is not finite sits at the left end; this also avoids dividing
  // zero by zero.
  if (!(max_ > min_) || !std::isfinite(value)) return 0.0;
  return (std::clamp(value, min_, max_) - min_) / (max_ - min_);
}

void QvSlider::report(double fraction) {
  if (!onChanged_) return;
  const double next = valueAtFraction(fraction);
  // Once the owner has taken over a value, further moves within the same step stay silent.
  // Pressing a key at the end of the range is silent too.
  if (next == value_) return;
  callCopy(onChanged_, next);
}

std::optional<int> QvSlider::keySteps(int key, int divisions) {
  // Integer division: 100 divisions give a page of 10 steps and 25 give 2, while 5 would give 0
  // and is raised to 1.
  const int page = std::max(1, divisions / 10);
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Down: return -1;
    case Qt::Key_Right:
    case Qt::Key_Up: return 1;
    case Qt::Key_PageDown: return -page;
    case Qt::Key_PageUp: return page;
    // A whole range of steps overshoots from anywhere but the far end; valueAtFraction() clamps it
    // to the bound.
    case Qt::Key_Home: return -divisions;
    case Qt::Key_End: return divisions;
    default: return std::nullopt;
  }
}
