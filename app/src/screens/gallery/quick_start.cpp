/*
 * Builds the quick-start panel: a row of tappable preset cards, each with a painted swatch and two
 * texts, held in a horizontal strip. The constructor makes the cards once from the preset list and
 * passes each tap, with its preset, to the caller's callback. Later resizes go through arrange,
 * which changes only widths, spacing and the strip's resizing mode, so the same cards serve both
 * the one-row and the scrolling form.
 */
#include "app/src/screens/gallery/quick_start.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <cmath>

#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_card.h"
#include "design/src/widgets/qv_checkerboard.h"
#include "design/src/widgets/qv_panel.h"
#include "design/src/widgets/qv_scroll_strip.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

constexpr int kRowGap = 16;
constexpr int kStripGap = 12;
constexpr int kCardSide = 16;
constexpr int kSwatchBox = 44;
constexpr double kSwatchRadius = 8;
constexpr double kCheckerCell = 3;
constexpr int kSwatchGap = 14;
constexpr int kLineGap = 2;
constexpr int kMaxLines = 2;

// The 44 × 44 swatch: a bordered box with the preset's checker square in an accent frame at its centre.
class PresetSwatch : public QWidget {
 public:
  PresetSwatch(double side, QWidget* parent) : QWidget(parent), side_(side) { setFixedSize(kSwatchBox, kSwatchBox); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(QvColors::border), 1));
    painter.setBrush(QColor::fromRgba(QvColors::inset));
    // The half-pixel inset centres the 1 px pen on whole pixels, so the border stays sharp and
    // inside the box.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kSwatchRadius, kSwatchRadius);
    // The squares need hard edges, so antialiasing goes off. A side of 16 puts the frame at (44 −
    // 16) / 2 = 14 and leaves a 14 px checker inside its 1 px edge; an even side keeps both on
    // whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRectF frame(QPointF((kSwatchBox - side_) / 2, (kSwatchBox - side_) / 2), QSizeF(side_, side_));
    painter.fillRect(frame, QColor::fromRgba(QvColors::accent));
    const QRectF inner = frame.adjusted(1, 1, -1, -1);
    painter.translate(inner.topLeft());
    QvCheckerPainter(kCheckerCell, QColor::fromRgba(QvColors::checker), QColor::fromRgba(QvColors::popup))
        .paint(painter, inner.size());
  }

 private:
  double side_;
};

QvCard* presetCard(const QuickPreset& preset, std::function<void()> onTap) {
  auto* content = new QWidget;
  auto* row = new QHBoxLayout(content);
  row->setContentsMargins(kCardSide, 0, kCardSide, 0);
  row->setSpacing(kSwatchGap);
  row->addWidget(new PresetSwatch(preset.swatchSide, content), 0, Qt::AlignVCenter);
  auto* lines = new QVBoxLayout;
  lines->setSpacing(kLineGap);
  lines->addStretch(1);
  // A card narrower than its words (five in a row at 1280 px, the 176 px strip) breaks them onto a
  // second line rather than cutting them: the card is tall enough for two lines of each.
  auto* title = new QvStyledText(preset.title, QvType::mono15(), content);
  title->setMaxLines(kMaxLines);
  auto* subtitle = new QvStyledText(preset.subtitle, QvType::caption(), content);
  subtitle->setMaxLines(kMaxLines);
  lines->addWidget(title);
  lines->addWidget(subtitle);
  lines->addStretch(1);
  // The texts get the width left beside the swatch: at most 176 − 2 × 16 − 44 − 14 = 86 px in a
  // strip card.
  row->addLayout(lines, 1);

  auto* card = new QvCard(content);
  card->setPadding(QMargins());
  card->setRadius(12);
  card->setFixedHeight(QuickStart::kCardHeight);
  card->setObjectName(QuickStart::keyOf(preset));
  card->setSemanticLabel(preset.title + u", "_s + preset.subtitle);
  card->setOnTap(std::move(onTap));
  return card;
}

}  // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The tileset preset sends the side of its whole grid, 8 × 16 = 128, while the custom one sends no
// size.
const std::vector<QuickPreset>& QuickStart::presets() {
  static const std::vector<QuickPreset> presets = {
      {u"16 × 16"_s, u"Nhân vật nhỏ"_s, 10, {{u"size"_s, u"16"_s}}},
      {u"32 × 32"_s, u"Nhân vật, quái"_s, 16, {{u"size"_s, u"32"_s}}},
      {u"64 × 64"_s, u"Chân dung, boss"_s, 24, {{u"size"_s, u"64"_s}}},
      {u"Tileset 16"_s, u"Lưới 8 × 8 ô"_s, 30, {{u"size"_s, u"128"_s}, {u"kind"_s, u"tileset"_s}}},
      {u"Tuỳ chỉnh"_s, u"Tối đa 512 px"_s, 20, {{u"custom"_s, u"1"_s}}},
  };
  return presets;
}

// The title alone tells the keys apart, so no two presets may share one.
QString QuickStart::keyOf(const QuickPreset& preset) { return u"preset-"_s + preset.title; }

QuickStart::QuickStart(std::function<void(const QuickPreset&)> onPreset, QWidget* parent) : QWidget(parent) {
  strip_ = new QvScrollStrip(Qt::Horizontal);
  strip_->setObjectName(u"quick-start-strip"_s);
  strip_->setFixedHeight(kCardHeight);
  auto* cards = new QWidget;
  row_ = new QHBoxLayout(cards);
  row_->setContentsMargins(0, 0, 0, 0);
  for (const QuickPreset& preset : presets()) {
    // Each tap handler holds its own copies of the callback and the preset, as it outlives the
    // constructor's parameter.
    QvCard* card = presetCard(preset, [onPreset, preset] { onPreset(preset); });
    cards_.push_back(card);
    row_->addWidget(card, 1);
  }
  strip_->setContent(cards);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QvPanel(u"Bắt đầu nhanh"_s, strip_, 12));
  arrange(false);
}

void QuickStart::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  arrange(width() >= kOneRowWidth);
}

void QuickStart::arrange(bool oneRow) {
  // A resize that stays on the same side of the threshold changes nothing. The constructor's call
  // must still get through although oneRow_ already starts as false, hence arranged_.
  if (arranged_ && oneRow == oneRow_) return;
  arranged_ = true;
  oneRow_ = oneRow;
  row_->setSpacing(oneRow ? kRowGap : kStripGap);
  for (QvCard* card : cards_) {
    if (oneRow) {
      // Lifts both limits that setFixedWidth put on the card, so the equal stretch factors can
      // share out the row.
      card->setMinimumWidth(0);
      card->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
      card->setFixedWidth(kStripCardWidth);
    }
  }
  // One row fits the width; the strip is as wide as its cards and scrolls.
  strip_->setWidgetResizable(oneRow);
  // In strip form the area no longer sizes its content, so the content takes its own width here,
  // after the cards and gaps are set: 5 × 176 + 4 × 12 = 928 px.
  if (!oneRow) strip_->widget()->adjustSize();
}

}  // namespace quorvel
