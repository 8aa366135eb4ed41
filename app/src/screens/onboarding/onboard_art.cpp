/*
 * Paints one of three onboarding pictures, chosen by the step, into the largest centred square of
 * the widget. paintEvent sets up a coordinate system of kSide units and draws the common rounded
 * box; the picture functions then lay out in those units without knowing the widget's size. Widths
 * that depend on text are measured with the style used for drawing, so boxes fit their labels. The
 * widget also reports itself as invisible to accessibility tools.
 */
#include "app/src/screens/onboarding/onboard_art.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <algorithm>
#include <array>

#include "design/src/qv_colors.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "app/src/screens/onboarding/heart_painter.h"
#include "design/src/widgets/qv_painting.h"

namespace quorvel {

namespace {

constexpr double kBoxRadius = 20;

// _DrawArt: the heart on a 384 square, centred in the box.
constexpr double kDrawSide = 384;
// Column 5, row 2 holds a red cell in the heart pattern, so the gap lies inside the shape.
constexpr QPoint kHole(5, 2);
constexpr double kPencilSize = 150;
// Relative to the heart's square. The icon's box reaches 30 above it, and its lower left corner,
// (272, 120), falls inside the open cell, which spans 240..288 by 96..144.
constexpr QPointF kPencilAt(272, -30);

// _SwapArt: two tool cards around the gesture.
constexpr QSizeF kCard(148, 168);
constexpr double kCardRadius = 16;
constexpr double kCardIcon = 56;
constexpr double kCardSpacing = 14;
constexpr double kSwapGap = 28;
constexpr double kSwapIcon = 44;
constexpr double kPillHeight = 26;
constexpr double kPillPadding = 12;
constexpr double kMiddleSpacing = 10;

// _FramesArt: four frames, an arrow and the engines.
constexpr double kFrame = 96;
constexpr double kFrameSpacing = 6;
constexpr double kFrameMargin = 6;
constexpr double kLoweredScale = 0.92;
constexpr double kArrowGap = 28;
constexpr double kArrow = 32;
constexpr double kChipHeight = 36;
constexpr double kChipPadding = 14;
constexpr double kChipSpacing = 8;

// An accessibility factory is asked about objects of other classes too, so it returns nullptr for
// what it does not handle. The match is on the meta-object name including the namespace: renaming
// or moving the class means changing this string as well.
QAccessibleInterface* hiddenArt(const QString& className, QObject* object) {
  if (className != QLatin1String("quorvel::OnboardArt") || !object || !object->isWidgetType()) return nullptr;
  class Hidden : public QAccessibleWidget {
   public:
    using QAccessibleWidget::QAccessibleWidget;
    QAccessible::State state() const override {
      QAccessible::State s = QAccessibleWidget::state();
      // The invisible state tells assistive tools to pass over the picture; the painting itself is
      // unaffected.
      s.invisible = true;
      return s;
    }
  };
  return new Hidden(static_cast<QWidget*>(object), QAccessible::Graphic);
}

// The icon is drawn from the origin, hence the translation. Without a stroke the icon's own width
// is read, so the icon must not be null in that case.
void paintIcon(QPainter& painter, const QvIconDataPtr& icon, QPointF at, double size, QRgb colour,
               std::optional<double> stroke = std::nullopt) {
  painter.save();
  painter.translate(at);
  QvIconPainter(icon, QColor(colour), stroke.value_or(icon->strokeWidth())).paint(painter, QSizeF(size, size));
  painter.restore();
}

void paintCentredText(QPainter& painter, const QRectF& box, const QString& text, const QvTextStyle& style) {
  QvText::draw(painter, box, text, style, QvTextOptions::oneLine(Qt::AlignCenter).uncut());
}

QvTextStyle pillStyle() { return QvType::mono().withSize(12).withWeight(600).withColor(QColor(QvColors::textStrong)); }
QvTextStyle chipStyle() { return QvType::mono().withSize(13).withWeight(600).withColor(QColor(QvColors::textStrong)); }

void paintToolCard(QPainter& painter, QPointF at, const QvIconDataPtr& icon, const QString& label, bool on) {
  const QRectF box(at, kCard);
  if (on) {
    QvPainting::roundedBox(painter, box, kCardRadius, QvColors::withAlpha(QvColors::accent, 0x2E),
                           QvColors::withAlpha(QvColors::accent, 0x8C));
  } else {
    QvPainting::roundedBox(painter, box, kCardRadius, QColor(QvColors::raised), QColor(QvColors::border));
  }
  const QRgb colour = on ? QvColors::accent : QvColors::text;
  const QvTextStyle labelStyle = QvType::sans().withWeight(600).withColor(QColor(colour));
  const double labelHeight = labelStyle.lineHeightPx();
  // Centres icon, spacing and label as one block: with a label 20 high the block is 90, leaving 39
  // above and below it in the 168 high card.
  const double top = at.y() + (kCard.height() - (kCardIcon + kCardSpacing + labelHeight)) / 2;
  paintIcon(painter, icon, QPointF(at.x() + (kCard.width() - kCardIcon) / 2, top), kCardIcon, colour, 1.5);
  paintCentredText(painter, QRectF(at.x(), top + kCardIcon + kCardSpacing, kCard.width(), labelHeight), label,
                   labelStyle);
}

}  // namespace

OnboardArt::OnboardArt(int step, QString gesture, QWidget* parent)
    : QWidget(parent), step_(step), gesture_(std::move(gesture)) {
  // The static initialiser installs the factory once per process, when the first instance is
  // constructed.
  static const bool installed = [] {
    QAccessible::installFactory(hiddenArt);
    return true;
  }();
  (void)installed;
  // The area outside the rounded box is not painted here, so it has to let the background through.
  setAttribute(Qt::WA_TranslucentBackground);
}

void OnboardArt::setStep(int step) {
  if (step == step_) return;
  step_ = step;
  update();
}

void OnboardArt::paintEvent(QPaintEvent*) {
  // The shorter side sets the size: a 300 × 200 widget gets a square of 200, moved 50 to the
  // right. An empty widget returns before a painter is opened.
  const double side = std::min(width(), height());
  if (side <= 0) return;
  QPainter painter(this);
  painter.translate((width() - side) / 2, (height() - side) / 2);
  // Scaling follows the translation, so the centring offset stays in widget pixels.
  painter.scale(side / kSide, side / kSide);
  QvPainting::roundedBox(painter, QRectF(0, 0, kSide, kSide), kBoxRadius, QColor(QvColors::popup),
                         QColor(QvColors::border));
  switch (step_) {
    case 0: paintDrawArt(painter); break;
    case 1: paintSwapArt(painter); break;
    // Steps other than 0 and 1, including negative ones, show the frames picture.
    default: paintFramesArt(painter); break;
  }
}

void OnboardArt::paintDrawArt(QPainter& painter) const {
  painter.save();
  painter.translate((kSide - kDrawSide) / 2, (kSide - kDrawSide) / 2);
  detail::HeartPainter(detail::HeartPainter::heart(), true, kHole).paint(painter, kDrawSide);
  // The outline sits inside the open cell, exactly on its edges.
  const double cell = kDrawSide / 8;
  const double width = 3;
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(QColor(QvColors::accent), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  // The pen is centred on its path, so a 48 cell is outlined by a rectangle inset by 1.5 and 45 on
  // a side; the stroke then covers exactly 240..288 by 96..144.
  painter.drawRect(QRectF(kHole.x() * cell + width / 2, kHole.y() * cell + width / 2, cell - width, cell - width));
  paintIcon(painter, QvIcons::pencilArt(), kPencilAt, kPencilSize, QvColors::textStrong);
  painter.restore();
}

void OnboardArt::paintSwapArt(QPainter& painter) const {
  const double pillWidth = QvText::measure(gesture_, pillStyle()).width() + 2 * kPillPadding;
  // The middle column is as wide as the wider of icon and pill: a gesture text 60 wide makes a
  // pill of 84, and the whole row is 2 * 148 + 2 * 28 + 84 = 436.
  const double middleWidth = std::max(kSwapIcon, pillWidth);
  const double rowWidth = 2 * kCard.width() + 2 * kSwapGap + middleWidth;
  const double x = (kSide - rowWidth) / 2;
  const double y = (kSide - kCard.height()) / 2;

  paintToolCard(painter, QPointF(x, y), QvIcons::pencil(), QStringLiteral("Bút chì"), true);

  const double middleX = x + kCard.width() + kSwapGap;
  // Icon, spacing and pill are 44 + 10 + 26 = 80 high, so they start 44 below the top of the
  // cards.
  const double middleTop = y + (kCard.height() - (kSwapIcon + kMiddleSpacing + kPillHeight)) / 2;
  paintIcon(painter, QvIcons::swap(), QPointF(middleX + (middleWidth - kSwapIcon) / 2, middleTop), kSwapIcon,
            QvColors::textMuted);
  const QRectF pill(middleX + (middleWidth - pillWidth) / 2, middleTop + kSwapIcon + kMiddleSpacing, pillWidth,
                    kPillHeight);
  QvPainting::roundedBox(painter, pill, 9999, QColor(QvColors::inset), QColor(QvColors::border));
  paintCentredText(painter, pill, gesture_, pillStyle());

  paintToolCard(painter, QPointF(middleX + middleWidth + kSwapGap, y), QvIcons::eraser(), QStringLiteral("Tẩy"),
                false);
}

void OnboardArt::paintFramesArt(QPainter& painter) const {
  static const std::array<QString, 4> engines = {QStringLiteral("Unity"), QStringLiteral("Godot"),
                                                 QStringLiteral("Phaser"), QStringLiteral("GIF")};
  std::array<double, 4> chipWidths{};
  // Starts with the three gaps between four chips; the loop adds the chip widths. A different
  // number of engines needs this 3 changed too.
  double chipsWidth = kChipSpacing * 3;
  for (size_t i = 0; i < engines.size(); ++i) {
    chipWidths[i] = QvText::measure(engines[i], chipStyle()).width() + 2 * kChipPadding;
    chipsWidth += chipWidths[i];
  }
  // Four frames of 96, three gaps and two margins make a strip of 414 × 108; with the arrow, its
  // two gaps and the chips the column is 232 high.
  const QSizeF strip(2 * kFrameMargin + 4 * kFrame + 3 * kFrameSpacing, 2 * kFrameMargin + kFrame);
  const double height = strip.height() + 2 * kArrowGap + kArrow + kChipHeight;
  const double top = (kSide - height) / 2;

  const QRectF stripBox(QPointF((kSide - strip.width()) / 2, top), strip);
  QvPainting::roundedBox(painter, stripBox, 0, QColor(QvColors::inset), QColor(QvColors::border));
  for (int k = 0; k < 4; ++k) {
    painter.save();
    painter.translate(stripBox.left() + kFrameMargin + k * (kFrame + kFrameSpacing), stripBox.top() + kFrameMargin);
    // The second and fourth frames carry the lowered heart, which makes the strip read as a beat.
    const bool lowered = k % 2 == 1;
    if (lowered) {
      // Shrinks about the frame's centre: 96 becomes 88.32, leaving 3.84 free on each side.
      // Scaling alone would pull the heart towards the top left corner.
      painter.translate(kFrame / 2, kFrame / 2);
      painter.scale(kLoweredScale, kLoweredScale);
      painter.translate(-kFrame / 2, -kFrame / 2);
    }
    detail::HeartPainter(lowered ? detail::HeartPainter::loweredHeart() : detail::HeartPainter::heart(), false)
        .paint(painter, kFrame);
    painter.restore();
  }

  const double arrowTop = stripBox.bottom() + kArrowGap;
  paintIcon(painter, QvIcons::arrowDown(), QPointF((kSide - kArrow) / 2, arrowTop), kArrow, QvColors::textMuted);

  // Advances by chip width plus gap, the same sum as chipsWidth, so the row ends as far from the
  // right edge as it began from the left.
  double chipX = (kSide - chipsWidth) / 2;
  const double chipTop = arrowTop + kArrow + kArrowGap;
  for (size_t i = 0; i < engines.size(); ++i) {
    const QRectF chip(chipX, chipTop, chipWidths[i], kChipHeight);
    QvPainting::roundedBox(painter, chip, 8, QColor(QvColors::raised), QColor(QvColors::border));
    paintCentredText(painter, chip, engines[i], chipStyle());
    chipX += chipWidths[i] + kChipSpacing;
  }
}

}  // namespace quorvel
