/*
 * Builds a labelled one-line input from a QLineEdit inside a painted box, with a caption above for
 * the label and one below for an error. The setters for label and error restyle their caption and
 * then call syncLayout, which hides the empty parts and fixes the field's total height. Focus
 * belongs to the inner editor, so an event filter on it triggers the repaints of the box outline
 * and of the glow the field paints behind it. Typing and Return reach the caller through two
 * stored callbacks.
 */
#include "design/src/widgets/qv_text_field.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <cmath>

#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_painting.h"

namespace {

constexpr int kBoxHeight = 44;
constexpr int kBoxPadding = 12;
constexpr double kBoxRadius = 8;
constexpr int kGlow = 3;
constexpr int kLabelGap = 6;
constexpr int kErrorGap = 4;

}  // namespace

// A one-line caption painted in a text style.
class QvTextField::Caption : public QWidget {
 public:
  explicit Caption(QvTextStyle style) : style_(std::move(style)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }
  void set(const QString& text, const QvTextStyle& style) {
    text_ = text;
    style_ = style;
    setAccessibleName(text);
    // The fixed height takes effect at once, even while the caption is hidden, so syncLayout can
    // read height() right after this call. Rounding up keeps a fractional line height from being
    // clipped.
    setFixedHeight(static_cast<int>(std::ceil(style_.lineHeightPx())));
    update();
  }
  const QString& text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QvText::draw(painter, rect(), text_, style_, QvTextOptions::oneLine(Qt::AlignLeft | Qt::AlignTop));
  }

 private:
  QString text_;
  QvTextStyle style_;
};

// The painted 44 px box. The focus glow around it is painted by the field (see paintEvent).
class QvTextField::Box : public QWidget {
 public:
  explicit Box(QvTextField* field) : field_(field) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kBoxHeight);
  }

  QColor line() const {
    // An error outranks focus: a focused field with an error keeps the error outline, while the
    // glow around it still shows in the accent.
    if (!field_->errorText_.isEmpty()) return QColor(QvColors::error);
    return QColor(field_->isFocused() ? QvColors::accent : QvColors::border);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QvPainting::roundedBox(painter, rect(), kBoxRadius, QColor(QvColors::inset), line());
  }

 private:
  QvTextField* field_;
};

QvTextField::QvTextField(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  label_ = new Caption(QvType::caption().withWeight(500));
  labelGap_ = new QWidget;
  labelGap_->setFixedHeight(kLabelGap);
  box_ = new Box(this);
  errorGap_ = new QWidget;
  errorGap_->setFixedHeight(kErrorGap);
  error_ = new Caption(QvType::caption().withSize(12).withColor(QColor(QvColors::error)));
  // Adding the parts to the column also makes the field their parent, which then owns them.
  for (QWidget* w : {static_cast<QWidget*>(label_), labelGap_, static_cast<QWidget*>(box_), errorGap_, static_cast<QWidget*>(error_)}) {
    column->addWidget(w);
  }

  auto* row = new QHBoxLayout(box_);
  row->setContentsMargins(kBoxPadding, 0, kBoxPadding, 0);
  editor_ = new QLineEdit(box_);
  editor_->setFrame(false);
  editor_->setTextMargins(0, 0, 0, 0);
  editor_->setContentsMargins(0, 0, 0, 0);
  editor_->setAttribute(Qt::WA_TranslucentBackground);
  editor_->setAttribute(Qt::WA_MacShowFocusRect, false);
  // The field itself gets no focus events when the editor gains or loses focus; eventFilter picks
  // them up from here.
  editor_->installEventFilter(this);
  row->addWidget(editor_, 1, Qt::AlignVCenter);

  // textEdited fires for the user's edits only, so text set by code does not reach onChanged_.
  connect(editor_, &QLineEdit::textEdited, this, [this](const QString& text) { callCopy(onChanged_, text); });
  connect(editor_, &QLineEdit::returnPressed, this, [this] { callCopy(onSubmitted_, editor_->text()); });
  applyStyle();
  // Needed even with nothing set: it hides the empty captions and their gaps and gives the field
  // its first height, 44.
  syncLayout();
}

void QvTextField::setLabel(const QString& label) {
  label_->set(label, labelSize_ ? QvType::caption().withWeight(500).withSize(*labelSize_) : QvType::caption().withWeight(500));
  syncLayout();
}

void QvTextField::setLabelStyleSize(int pixelSize) {
  // Kept so that later setLabel calls use the same size; passing the present text back through
  // setLabel restyles it and updates the height.
  labelSize_ = pixelSize;
  setLabel(label_->text());
}

void QvTextField::setHint(const QString& hint) { editor_->setPlaceholderText(hint); }

void QvTextField::setErrorText(const QString& error) {
  errorText_ = error;
  error_->set(error, QvType::caption().withSize(12).withColor(QColor(QvColors::error)));
  syncLayout();
  box_->update();
}

void QvTextField::setMono(bool mono) {
  mono_ = mono;
  applyStyle();
}

void QvTextField::setFontWeight(int weight) {
  weight_ = weight;
  applyStyle();
}

void QvTextField::setFieldKey(const QString& key) { editor_->setObjectName(key); }

// The line edit does not take ownership, so the caller keeps the validator alive. While one is
// set, Return submits only text that it accepts, because returnPressed is not emitted otherwise.
void QvTextField::setValidator(const QValidator* validator) { editor_->setValidator(validator); }

void QvTextField::setOnChanged(std::function<void(const QString&)> onChanged) { onChanged_ = std::move(onChanged); }

void QvTextField::setOnSubmitted(std::function<void(const QString&)> onSubmitted) { onSubmitted_ = std::move(onSubmitted); }

QWidget* QvTextField::box() const { return box_; }

bool QvTextField::isFocused() const { return editor_->hasFocus(); }

void QvTextField::applyStyle() {
  const QvTextStyle style = (mono_ ? QvType::mono() : QvType::sans()).withSize(15).withWeight(weight_);
  editor_->setFont(style.font());
  QPalette palette = editor_->palette();
  palette.setColor(QPalette::Text, QColor(QvColors::textStrong));
  palette.setColor(QPalette::PlaceholderText, QColor(QvColors::textMuted));
  // A transparent base lets the fill painted by the box show through behind the text.
  palette.setColor(QPalette::Base, Qt::transparent);
  palette.setColor(QPalette::Highlight, QvColors::withAlpha(QvColors::accent, QvColors::accentSelectionAlpha));
  palette.setColor(QPalette::HighlightedText, QColor(QvColors::textStrong));
  editor_->setPalette(palette);
}

void QvTextField::syncLayout() {
  const bool hasLabel = !label_->text().isEmpty();
  const bool hasError = !errorText_.isEmpty();
  label_->setVisible(hasLabel);
  labelGap_->setVisible(hasLabel);
  error_->setVisible(hasError);
  errorGap_->setVisible(hasError);
  // The sum must match what the column shows, gaps included. With a label 18 px high and an error
  // 16 px high it is 44 + 18 + 6 + 4 + 16 = 88; with neither it is 44.
  int height = kBoxHeight;
  if (hasLabel) height += label_->height() + kLabelGap;
  if (hasError) height += kErrorGap + error_->height();
  setFixedHeight(height);
}

bool QvTextField::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    // The outline is painted by the box and the glow by the field, so both need a repaint. The
    // event is only observed and still goes on to the editor.
    box_->update();
    update();
  }
  return QWidget::eventFilter(watched, event);
}

void QvTextField::paintEvent(QPaintEvent*) {
  if (!isFocused()) return;
  // The glow spreads 3 px around the box without blur or offset. A widget cannot paint beyond
  // its own bounds, so it shows where the field has room: over the label gap above and the
  // error gap below, and at the sides only when the caller leaves a margin.
  QPainter painter(this);
  const QRectF box = QRectF(box_->geometry());
  const QRectF outer = box.adjusted(-kGlow, -kGlow, kGlow, kGlow);
  QPainterPath glow;
  // The radius grows with the spread, 8 + 3 = 11, so the glow's corners stay concentric with the
  // box's and the ring is equally wide all round.
  glow.addRoundedRect(outer, kBoxRadius + kGlow, kBoxRadius + kGlow);
  QPainterPath inner;
  inner.addRoundedRect(box, kBoxRadius, kBoxRadius);
  painter.setRenderHint(QPainter::Antialiasing);
  // Cutting the box out of the larger shape leaves just the 3 px ring, so the translucent accent
  // does not tint the area under the box.
  painter.fillPath(glow.subtracted(inner), QvColors::withAlpha(QvColors::accent, QvColors::accentGlowAlpha));
}
