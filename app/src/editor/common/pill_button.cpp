/*
 * Splits the button into a tap area, which handles the tap and its interaction state, and a face
 * widget set as its content, which measures and paints the label. The face reads label and state
 * back from the button, so the label has to be set before the face is built.
 */
#include "app/src/editor/common/pill_button.h"

#include <cmath>
#include <limits>

#include <QPainter>

#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"

namespace quorvel {

namespace {

constexpr double kPadding = 14;
constexpr double kRound = 9999;

const QvTextStyle& labelStyle() {
  static const QvTextStyle style = QvType::caption().withSize(14);
  return style;
}

}  // namespace

class PillButton::Face final : public QWidget {
 public:
  explicit Face(PillButton* button) : button_(button) {
    setAttribute(Qt::WA_TranslucentBackground);
    // The size is fixed once from the label at construction; nothing here measures it again.
    setFixedSize(sizeHint());
  }

  QSize sizeHint() const override {
    const QSizeF text = QvText::measure(button_->label_, labelStyle(), std::numeric_limits<double>::infinity(),
                                        QvTextOptions::oneLine());
    // Rounding up keeps the text from losing a fraction of a pixel: a label 50.2 wide plus 28 of
    // padding gives 79.
    return {static_cast<int>(std::ceil(text.width() + 2 * kPadding)), kHeight};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QvPainting::roundedBox(painter, rect(), kRound, qvStateColor(QColor(Qt::transparent), button_->interaction()),
                           QColor(QvColors::border));
    QvText::draw(painter, QRectF(rect()), button_->label_, labelStyle(), QColor(QvColors::textMuted),
                 QvTextOptions::oneLine(Qt::AlignHCenter).uncut());
  }

 private:
  PillButton* button_;
};

PillButton::PillButton(const QString& label, std::function<void()> onTap, QWidget* parent)
    : QvTapArea(parent), label_(label) {
  auto* face = new Face(this);
  setContent(face);
  setBorderRadius(kHeight / 2.0);
  setMinSize({44, 44});
  setSemanticLabel(label_);
  setOnTap(std::move(onTap));
  // The face is a separate widget, so it needs its own update when the button's state changes the
  // tint.
  connect(this, &QvTapArea::interactionChanged, face, [face] { face->update(); });
}

}  // namespace quorvel
