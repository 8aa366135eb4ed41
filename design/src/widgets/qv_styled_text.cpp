/*
 * Shows wrapped text in one style and tells layouts how high it becomes at a given width.
 * Measuring and painting build on the same options(), so line limits and the ellipsis agree
 * between them. Measured sizes are cached, and the setters that affect size go through changed(),
 * which drops the caches and asks for a new layout and a repaint. An accessibility node made by
 * the factory reports the text as the widget's name.
 */
#include "design/src/widgets/qv_styled_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Plain text, or a heading, named by its text.
class StyledTextAccessible : public QAccessibleWidget {
 public:
  // The role is read once, when this node is made, so a later setHeading does not alter an
  // existing node.
  explicit StyledTextAccessible(QvStyledText* text)
      : QAccessibleWidget(text, text->isHeading() ? QAccessible::Heading : QAccessible::StaticText) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<QvStyledText*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("QvStyledText") && object && object->isWidgetType()) {
    return new StyledTextAccessible(static_cast<QvStyledText*>(object));
  }
  return nullptr;
}

void ensureAccessibleFactory() {
  static const bool installed = [] {
    QAccessible::installFactory(accessibleFactory);
    return true;
  }();
  (void)installed;
}

// Rounds up to whole pixels but forgives tiny floating-point excess: 20.0000001 stays 20 instead
// of becoming 21, while 20.2 becomes 21.
int ceilPx(double v) { return static_cast<int>(std::ceil(v - 1e-6)); }

}  // namespace

QvStyledText::QvStyledText(const QString& text, const QvTextStyle& style, QWidget* parent)
    : QWidget(parent), text_(text), style_(style) {
  ensureAccessibleFactory();
  setAttribute(Qt::WA_TranslucentBackground);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  // Without this flag layouts would not ask heightForWidth(), and wrapped text would get the
  // height of its size hint.
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void QvStyledText::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  changed();
  QAccessibleEvent event(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void QvStyledText::setStyle(const QvTextStyle& style) {
  style_ = style;
  changed();
}

void QvStyledText::setAlignment(Qt::Alignment horizontal) {
  // Vertical bits are dropped because options() and paintEvent choose the vertical placement.
  // Alignment does not go into the cached sizes, so a repaint is enough.
  alignment_ = horizontal & Qt::AlignHorizontal_Mask;
  update();
}

void QvStyledText::setMaxWidth(double maxWidth) {
  maxWidth_ = maxWidth;
  changed();
}

void QvStyledText::setMaxLines(int lines) {
  // Negative counts become 0, for which options() also turns the ellipsis off.
  maxLines_ = std::max(0, lines);
  changed();
}

void QvStyledText::setHeading(bool heading) { heading_ = heading; }

// Both caches depend on the text, style, width limit and line limit, so any new setter that
// touches measurement must end here.
void QvStyledText::changed() {
  hint_.reset();
  heightAtWidth_.reset();
  updateGeometry();
  update();
}

QvTextOptions QvStyledText::options() const {
  QvTextOptions options;
  options.alignment = alignment_ | Qt::AlignTop;
  options.maxLines = maxLines_;
  options.ellipsis = maxLines_ > 0;
  return options;
}

QSize QvStyledText::sizeHint() const {
  if (!hint_) {
    const QSizeF size = QvText::measure(text_, style_, maxWidth_, options());
    hint_ = QSize(ceilPx(size.width()), ceilPx(size.height()));
  }
  return *hint_;
}

QSize QvStyledText::minimumSizeHint() const { return {0, ceilPx(style_.lineHeightPx())}; }

int QvStyledText::heightForWidth(int width) const {
  // Only the last width asked for is remembered; another width measures again and replaces it.
  if (!heightAtWidth_ || heightAtWidth_->first != width) {
    // Text never wraps wider than maxWidth_, even in a wider box, so the height is measured at the
    // smaller of the two.
    const QSizeF size = QvText::measure(text_, style_, std::min<double>(width, maxWidth_), options());
    heightAtWidth_.emplace(width, ceilPx(size.height()));
  }
  return heightAtWidth_->second;
}

bool QvStyledText::event(QEvent* event) {
  // Another screen may measure the same font otherwise.
  if (event->type() == QEvent::ScreenChangeInternal) changed();
  return QWidget::event(event);
}

void QvStyledText::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A row gives its text the height of its tallest member (a switch, a field, a 48 px option): the
  // lines sit on the middle of that box, as a label's do, and stay on top of a box too short for them.
  QvTextOptions drawn = options();
  if (height() > heightForWidth(width())) drawn.alignment = alignment_ | Qt::AlignVCenter;
  QvText::draw(painter, QRectF(rect()), text_, style_, drawn);
}
