/*
 * Builds a palette card as a painting function handed to CanvasOption, together with a height
 * worked out before painting. heightFor adds up the same margins, gaps and line heights that
 * paletteFace steps through from top to bottom, so a change to one needs the same change in the
 * other. The painting function captures its own palette pointer and texts and never reaches back
 * into the card.
 */
#include "app/src/screens/kit_palette/palette_card.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"

namespace quorvel {

namespace {

constexpr double kMargin = 12;
constexpr double kStripGap = 10;
constexpr double kStripHeight = 14;
constexpr double kCaptionGap = 8;

QvTextStyle nameStyle(bool selected) {
  return QvType::bodySmall().withWeight(600).withColor(
      QColor::fromRgba(selected ? QvColors::textStrong : QvColors::text));
}

// Without a caption this is 12 + 10 + 14 + 12 = 48 px plus the name's line height, rounded up so
// that a fractional line height is not cut off. The unselected style serves both states because
// nameStyle changes only the colour.
int heightFor(bool withCaption) {
  double height = kMargin + nameStyle(false).lineHeightPx() + kStripGap + kStripHeight + kMargin;
  if (withCaption) height += kCaptionGap + QvType::caption().withSize(12).lineHeightPx();
  return int(std::ceil(height));
}

CanvasOption::Face paletteFace(const PalettePtr& palette, std::optional<QString> trailing,
                               std::optional<QString> caption) {
  return [palette, trailing = std::move(trailing), caption = std::move(caption)](QPainter& painter,
                                                                                  const QRectF& area, bool selected) {
    const QvTextStyle title = nameStyle(selected);
    const QRectF line(area.left(), kMargin, area.width(), title.lineHeightPx());
    double trailingWidth = 0;
    if (trailing) {
      const QvTextStyle mono = QvType::mono12();
      // The extra 8 px become the gap between the name's rectangle and the trailing text.
      trailingWidth = QvText::measure(*trailing, mono).width() + 8;
      QvText::draw(painter, line, *trailing, mono, QvTextOptions::oneLine(Qt::AlignRight).uncut());
    }
    QvText::draw(painter, line.adjusted(0, 0, -trailingWidth, 0), QString::fromStdString(palette->name()), title,
                 QvTextOptions::oneLine(Qt::AlignLeft));
    const QRectF strip(area.left(), line.bottom() + kStripGap, area.width(), kStripHeight);
    const std::vector<Color>& colors = palette->colors();
    const std::size_t shown = std::min<std::size_t>(colors.size(), PaletteCard::kMaxStripColors);
    // An empty palette draws no strip, which also keeps the cell width below from dividing by
    // zero.
    if (shown > 0) {
      QPainterPath shape;
      shape.addRoundedRect(strip, 3, 3);
      painter.save();
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setClipPath(shape);
      const double cell = strip.width() / double(shown);
      for (std::size_t i = 0; i < shown; ++i) {
        // Each cell is half a pixel too wide, so fractional cell edges leave no antialiased seam
        // between neighbours. The next cell paints over the overlap, and the clip cuts it off
        // after the last one.
        painter.fillRect(QRectF(strip.left() + double(i) * cell, strip.top(), cell + 0.5, kStripHeight),
                         QColor::fromRgba(colors[i]));
      }
      painter.restore();
    }
    if (caption) {
      const QvTextStyle style = QvType::caption().withSize(12);
      QvText::draw(painter, QRectF(area.left(), strip.bottom() + kCaptionGap, area.width(), style.lineHeightPx()),
                   *caption, style, QvTextOptions::oneLine(Qt::AlignLeft));
    }
  };
}

}  // namespace

// The base class is initialised before palette_, so the face and the label have read palette by
// the time it is moved from. It must not be null, since its name is read here.
PaletteCard::PaletteCard(PalettePtr palette, std::function<void()> onTap, std::optional<QString> trailing,
                         std::optional<QString> caption, QWidget* parent)
    : CanvasOption(paletteFace(palette, trailing, caption), {heightFor(caption.has_value()), 10, false},
                   QStringLiteral("Bảng màu ") + QString::fromStdString(palette->name()), std::move(onTap), parent),
      palette_(std::move(palette)) {}

}  // namespace quorvel
