/*
 * Draws a selectable card whose height follows its width. RatioBox supplies the proportion and the
 * tap area, and SwapCard stacks title, file name, preview and colour squares on a body that paints
 * the frame. setState() pushes new content into these parts, while the body reads selection and
 * hover from the card as it paints, so it must be repainted whenever either changes.
 */
#include "app/src/screens/palette_swap/swap_card.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/screens/kit_canvas/fit_pixels.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

// Shared by the tap area and the painted frame, so that their corners match.
constexpr double kRadius = 12;

}  // namespace

RatioBox::RatioBox(double heightPerWidth, QWidget* parent) : QvTapArea(parent), heightPerWidth_(heightPerWidth) {
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  // Without this flag layouts would not ask heightForWidth(), and the proportion would be lost.
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  setBorderRadius(kRadius);
}

// Adding 0.5 before the cast rounds to the nearest pixel: width 201 at a ratio of 0.8 gives 160.8,
// then 161.3, hence 161.
int RatioBox::heightForWidth(int width) const { return static_cast<int>(width * heightPerWidth_ + 0.5); }

// The card's frame, painted from its selected state.
class SwapCard::Body : public QWidget {
 public:
  explicit Body(SwapCard* card) : card_(card) { setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool selected = card_->state_.selected;
    const double width = selected ? 2 : 1;
    // The pen is centred on the outline, so the box shrinks by half its width to keep the stroke
    // inside the widget: by 1 when selected, by 0.5 otherwise.
    const QRectF box = QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    painter.setPen(QPen(QColor::fromRgba(selected ? QvColors::accent : QvColors::border), width));
    painter.setBrush(QColor::fromRgba(card_->interaction().hovered ? QvColors::raised : QvColors::surface));
    painter.drawRoundedRect(box, kRadius, kRadius);
  }

 private:
  SwapCard* card_;
};

// The first mass colours as small squares.
class SwapCard::Swatches : public QWidget {
 public:
  Swatches() { setFixedHeight(kSwatchSide); }
  void setColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    double x = 0;
    for (Color color : colors_) {
      painter.setPen(QPen(QColor::fromRgba(QvColors::border), 1));
      painter.setBrush(QColor::fromRgba(color));
      // The half-pixel offset puts the one-pixel border on whole pixels. Squares start kSwatchSide
      // + 6 apart, and those past the widget's right edge are cut off.
      painter.drawRoundedRect(QRectF(x + 0.5, 0.5, kSwatchSide - 1, kSwatchSide - 1), 4, 4);
      x += kSwatchSide + 6;
    }
  }

 private:
  std::vector<Color> colors_;
};

SwapCard::SwapCard(QWidget* parent) : RatioBox(kHeightPerWidth, parent) {
  body_ = new Body(this);
  auto* column = new QVBoxLayout(body_);
  column->setContentsMargins(12, 12, 12, 12);
  column->setSpacing(6);
  title_ = new QvElidedLine(QString(), QvType::body().withColor(QColor::fromRgba(QvColors::textStrong)));
  title_->setObjectName(QStringLiteral("swap-card-title"));
  column->addWidget(title_);
  file_ = new QvStyledText(QString(), QvType::mono12().withColor(QColor::fromRgba(QvColors::textMuted)));
  file_->setObjectName(QStringLiteral("swap-card-file"));
  file_->setMaxLines(2);
  column->addWidget(file_);
  preview_ = new FitPixels({nullptr, true, std::nullopt});
  preview_->setObjectName(QStringLiteral("swap-card-preview"));
  preview_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // The only part with a stretch factor, so the preview takes the height the texts and squares
  // leave.
  column->addWidget(preview_, 1);
  swatches_ = new Swatches;
  column->addWidget(swatches_);
  setContent(body_);
  // Hover changes without a call to setState(), so the body needs this signal to repaint its fill.
  connect(this, &QvTapArea::interactionChanged, body_, qOverload<>(&QWidget::update));
}

void SwapCard::setState(const SwapCardState& state, std::function<void(int)> onSelect) {
  state_ = state;
  setObjectName(QStringLiteral("variant-") + QString::number(state.v));
  setSemanticLabel(QStringLiteral("Biến thể ") + state.title);
  setSelected(state.selected);
  title_->setText(state.title);
  file_->setText(state.file);
  preview_->setState({state.preview, true, std::nullopt});
  swatches_->setColors(state.swatches);
  const int v = state.v;
  // The handler captures its own copies and does not depend on state_. An empty onSelect clears
  // the tap handler instead of wrapping a function that would throw when called.
  setOnTap(onSelect ? std::function<void()>([onSelect, v] { onSelect(v); }) : std::function<void()>());
  // The frame is painted from state_, and the body has no setter of its own that would request the
  // repaint.
  body_->update();
}

}  // namespace quorvel
