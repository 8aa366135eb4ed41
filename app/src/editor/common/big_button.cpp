/*
 * Draws a large labelled button over QvTapArea, which takes the taps and keeps the selected and
 * interaction states. The drawing is done by a child Face that stores no look of its own: on each
 * paint it asks the button for the label and the current colours. A change of state therefore
 * shows with the next repaint, which the setters and the interactionChanged connection request.
 */
#include "app/src/editor/common/big_button.h"

#include <cmath>

#include <QPainter>

#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"

namespace quorvel {

namespace {

// Shared by the painted box and the tap area's border, so that the two outlines agree.
constexpr double kRadius = 12;
constexpr int kSelectedBorderAlpha = 140;

}  // namespace

class BigButton::Face final : public QWidget {
 public:
  Face(BigButton* button, double height) : button_(button) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(static_cast<int>(std::lround(height)));
  }

  QSize sizeHint() const override {
    // Measured with the same weight that paintEvent draws with, or the label might not fit. The
    // added 32 leaves 16 on each side, more than the 8 that painting insets: a text 70.2 wide asks
    // for 71 + 32 = 103.
    const QSizeF text = QvText::measure(button_->label_, QvType::button().withWeight(600));
    return {static_cast<int>(std::ceil(text.width())) + 32, height()};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const Look look = button_->look();
    QvPainting::roundedBox(painter, rect(), kRadius, look.fill, look.border);
    QvText::draw(painter, QRectF(rect()).adjusted(8, 0, -8, 0), button_->label_, QvType::button().withWeight(600),
                 look.text, QvTextOptions::oneLine(Qt::AlignHCenter));
  }

 private:
  BigButton* button_;
};

// The order of the tests is the priority: disabled, then primary, then selected. A button that is
// both primary and selected looks just like a primary one, and only the plain case passes its fill
// through qvStateColor.
BigButton::Look BigButton::lookOf(bool selected, bool primary, const QvInteraction& interaction) {
  if (!interaction.enabled) return {QColor(Qt::transparent), QColor(QvColors::textDisabled), QColor(QvColors::border)};
  if (primary) return {QColor(QvColors::accent), QColor(QvColors::background), QColor(QvColors::accent)};
  if (selected) {
    return {QvColors::withAlpha(QvColors::accent, QvColors::accentTintAlpha), QColor(QvColors::accent),
            QvColors::withAlpha(QvColors::accent, kSelectedBorderAlpha)};
  }
  return {qvStateColor(QColor(QvColors::raised), interaction), QColor(QvColors::textStrong), QColor(QvColors::border)};
}

BigButton::BigButton(const QString& label, std::function<void()> onTap, bool selected, bool primary, double height,
                     QWidget* parent)
    : QvTapArea(parent), label_(label), primary_(primary) {
  face_ = new Face(this, height);
  setContent(face_);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setBorderRadius(kRadius);
  setMinSize({44, 44});
  setSemanticLabel(label_);
  setSelected(selected);
  setOnTap(std::move(onTap));
  // With the face as the context object, the connection ends when the face is destroyed.
  connect(this, &QvTapArea::interactionChanged, face_, [this] { face_->update(); });
}

void BigButton::setButtonSelected(bool selected) {
  setSelected(selected);
  face_->update();
}

void BigButton::setLabel(const QString& label) {
  if (label == label_) return;
  label_ = label;
  setSemanticLabel(label_);
  // The size hint depends on the label's width, so the layout has to ask again; a repaint alone
  // would keep the old size.
  face_->updateGeometry();
  face_->update();
}

void BigButton::setPrimary(bool primary) {
  primary_ = primary;
  face_->update();
}

}  // namespace quorvel
