/*
 * Shows one palette in detail: name and tags, swatch grid, facts about the picked colour, a strip
 * of the colours in the order the state gives, and cards for similar palettes. The constructor
 * builds the fixed widgets once; setState then replaces the whole state and pushes it into them,
 * ending in syncSimilar(), which rebuilds the cards if their palettes changed. How many cards
 * stand in a row depends on the width, so placeCards() runs after a rebuild and on each resize.
 */
#include "app/src/screens/palette_detail/palette_colors_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "app/src/screens/kit_palette/palette_swatch.h"
#include "app/src/screens/kit_palette/palette_swatch_grid.h"
#include "app/src/screens/kit_panel/panel_card.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tag.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

namespace {

// The colours side by side in equal widths, inside a rounded box.
void paintStrip(QPainter& painter, const QRectF& area, const std::vector<Color>& colors, double radius) {
  // Without colours there is nothing to paint, and the cell width below would divide by zero.
  if (colors.empty()) return;
  QPainterPath shape;
  shape.addRoundedRect(area, radius, radius);
  // The clip must end with the strip: CardFace goes on to draw the palette's name with the same
  // painter.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setClipPath(shape);
  // For 8 colours in 240 px a cell is 30 px and is painted 30.5 px wide; the clip cuts the half
  // pixel by which the last one overruns the area.
  const double cell = area.width() / double(colors.size());
  for (std::size_t i = 0; i < colors.size(); ++i) {
    // Each cell reaches into the next so no seam shows between them.
    painter.fillRect(QRectF(area.left() + double(i) * cell, area.top(), cell + 0.5, area.height()),
                     QColor::fromRgba(colors[i]));
  }
  painter.restore();
}

}  // namespace

class PaletteColorsView::Strip : public QWidget {
 public:
  Strip() { setFixedHeight(kStripHeight); }
  void setColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    paintStrip(painter, QRectF(rect()), colors_, 8);
  }

 private:
  std::vector<Color> colors_;
};

// A catalogue palette as a card: its colours as a strip above its name; the selected card in accent.
class PaletteColorsView::CardFace : public QWidget {
 public:
  // The palette must not be null, as paintEvent reads its colours and name unchecked.
  explicit CardFace(PalettePtr palette) : palette_(std::move(palette)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Two paddings of 12, the 20 px strip and the 8 px gap make 52 px, plus one line of text.
    // paintEvent uses the same 20 and 8, so they have to change together.
    setFixedHeight(int(kPadding * 2 + 20 + 8 + QvType::bodySmall().lineHeightPx()));
  }
  void setSelected(bool selected) {
    selected_ = selected;
    update();
  }
  QSize sizeHint() const override { return QSize(120, height()); }
  QSize minimumSizeHint() const override { return QSize(60, height()); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double line = selected_ ? 2.5 : 1;
    // A pen is centred on its path, so the box shrinks by half the line, 1.25 px when selected and
    // 0.5 px otherwise, to keep the border inside the widget.
    const QRectF box = QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2);
    painter.setPen(QPen(QColor::fromRgba(selected_ ? QvColors::accent : QvColors::border), line));
    painter.setBrush(QColor::fromRgba(QvColors::raised));
    painter.drawRoundedRect(box, 12, 12);
    const QRectF strip(kPadding, kPadding, width() - 2 * kPadding, 20);
    paintStrip(painter, strip, palette_->colors(), 4);
    const QvTextStyle style = QvType::bodySmall().withWeight(600).withColor(
        QColor::fromRgba(selected_ ? QvColors::textStrong : QvColors::text));
    QvText::draw(painter, QRectF(kPadding, strip.bottom() + 8, strip.width(), style.lineHeightPx()),
                 QString::fromStdString(palette_->name()), style, QvTextOptions::oneLine(Qt::AlignLeft));
  }

 private:
  static constexpr double kPadding = 12;
  PalettePtr palette_;
  bool selected_ = false;
};

PaletteColorsView::PaletteColorsView(QWidget* parent) : QWidget(parent) {
  title_ = new QvStyledText(QString(), QvType::title());
  title_->setHeading(true);
  chipsBox_ = new QWidget;
  new QvWrapLayout(8, 8, chipsBox_);

  grid_ = new PaletteSwatchGrid({kColumns, kGap, kRowGap, {kSwatchHeightRatio, std::nullopt, true},
                                  QStringLiteral("palette-detail-swatch")});

  selected_ = new PaletteSwatch({1, kSelectedSwatch, false});
  selected_->setFixedWidth(kSelectedSwatch);
  selected_->setSwatchSelected(true);
  auto* facts = new QVBoxLayout;
  facts->setSpacing(6);
  // setState fills these rows by position without comparing labels, so the state must list its
  // facts in this order: the second value lands beside RGB whatever its own label says.
  for (const QString& label : {QStringLiteral("HEX"), QStringLiteral("RGB"), QStringLiteral("Độ sáng"),
                               QStringLiteral("Thứ tự sáng")}) {
    auto* row = new QWidget;
    row->setFixedWidth(kFactRowWidth);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(new QvStyledText(label, QvType::caption().withColor(QColor::fromRgba(QvColors::textMuted))), 1);
    auto* value = new QvStyledText(QString(), QvType::mono13());
    value->setObjectName(QStringLiteral("palette-fact"));
    value->setAlignment(Qt::AlignRight);
    line->addWidget(value);
    factValues_.push_back(value);
    facts->addWidget(row);
  }
  auto* cardBody = new QWidget;
  auto* cardRow = new QHBoxLayout(cardBody);
  cardRow->setContentsMargins(0, 0, 0, 0);
  cardRow->setSpacing(20);
  cardRow->addWidget(selected_, 0, Qt::AlignTop);
  cardRow->addLayout(facts);
  cardRow->addStretch(1);
  auto* card = new PanelCard(cardBody, QMargins(16, 16, 16, 16), QColor::fromRgba(QvColors::raised));

  auto* sortedHead = new QHBoxLayout;
  sortedHead->addWidget(new QvSectionLabel(QStringLiteral("Xếp theo độ sáng")), 1);
  contrast_ = new QvStyledText(QString(), QvType::mono12().withColor(QColor::fromRgba(QvColors::textMuted)));
  contrast_->setObjectName(QStringLiteral("palette-contrast"));
  sortedHead->addWidget(contrast_);
  strip_ = new Strip;

  auto* cardsBox = new QWidget;
  cardGrid_ = new QGridLayout(cardsBox);
  cardGrid_->setContentsMargins(0, 0, 0, 0);
  cardGrid_->setSpacing(kCardGap);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->setSpacing(16);
  column->addWidget(title_);
  column->addWidget(chipsBox_);
  column->addWidget(grid_);
  column->addWidget(card);
  column->addLayout(sortedHead);
  column->addWidget(strip_);
  column->addWidget(new QvSectionLabel(QStringLiteral("Bảng màu tương tự")));
  column->addWidget(cardsBox);
  column->addStretch(1);
}

void PaletteColorsView::setState(State state) {
  const QStringList oldChips = state_.chips;
  state_ = std::move(state);
  // A state without a palette is stored, but the widgets are left as they were.
  if (!state_.palette) return;
  title_->setText(QString::fromStdString(state_.palette->name()));
  if (oldChips != state_.chips || chipsBox_->layout()->count() == 0) {
    // takeAt() gives up the layout item only. The item is deleted here, while the tag still
    // belongs to chipsBox_ and needs its own deletion.
    while (QLayoutItem* item = chipsBox_->layout()->takeAt(0)) {
      if (QWidget* chip = item->widget()) chip->deleteLater();
      delete item;
    }
    for (const QString& text : state_.chips) chipsBox_->layout()->addWidget(new QvTag(text));
  }
  grid_->setColors(
      state_.palette->colors(), state_.index,
      [](int, Color color) { return QStringLiteral("Màu ") + QString::fromStdString(Rgba::toHex(color)); },
      state_.onPick);
  const std::vector<Color>& colors = state_.palette->colors();
  // The index must lie within the palette's colours, as it is not checked here. An empty palette
  // has no colour to show, so the swatch keeps its last one.
  if (!colors.empty()) selected_->setColor(colors[std::size_t(state_.index)]);
  // Rows beyond the facts given are blanked, so no value of an earlier colour stays: with two
  // facts, the last two rows become empty. Facts beyond the rows are not shown.
  for (std::size_t i = 0; i < factValues_.size(); ++i) {
    factValues_[i]->setText(i < state_.facts.size() ? state_.facts[i].value : QString());
  }
  contrast_->setText(state_.contrast);
  strip_->setColors(state_.byBrightness);
  syncSimilar();
}

const std::vector<PaletteSwatch*>& PaletteColorsView::swatches() const { return grid_->cells(); }

// Searches the stored state, not the rows on screen. The first fact with the label wins; an
// unknown label gives an empty string.
QString PaletteColorsView::factValue(const QString& label) const {
  for (const Fact& fact : state_.facts) {
    if (fact.label == label) return fact.value;
  }
  return QString();
}

// The palettes alone decide whether cards are rebuilt. When just the selection moves, the cards
// stay and the loop at the end passes them the new flags.
void PaletteColorsView::syncSimilar() {
  std::vector<PalettePtr> palettes;
  for (const Similar& entry : state_.similar) palettes.push_back(entry.palette);
  if (palettes != cardPalettes_) {
    for (QvTapArea* card : cards_) {
      cardGrid_->removeWidget(card);
      // Deferred, because the tap handler of this very card may have led here through onOpen.
      card->deleteLater();
    }
    cards_.clear();
    cardPalettes_ = palettes;
    for (std::size_t i = 0; i < palettes.size(); ++i) {
      auto* card = new QvTapArea;
      card->setContent(new CardFace(palettes[i]));
      card->setMinSize(QSizeF(0, 0));
      card->setBorderRadius(12);
      card->setObjectName(QStringLiteral("palette-similar"));
      card->setSemanticLabel(QStringLiteral("Bảng ") + QString::fromStdString(palettes[i]->name()));
      // The index is a position in state_.similar and stays right because a changed list of
      // palettes gets new cards. onOpen is read at the time of the tap, so a kept card runs the
      // action of the latest state.
      card->setOnTap([this, i] {
        // A copy: opening another palette rebuilds the state that holds the action.
        if (const auto open = state_.onOpen) open(int(i));
      });
      cards_.push_back(card);
    }
    // Zero is neither of the possible column counts, so placeCards() cannot return early and the
    // new cards do enter the grid.
    columns_ = 0;
    placeCards();
  }
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    const bool selected = i < state_.similar.size() && state_.similar[i].selected;
    cards_[i]->setSelected(selected);
    // The cast holds because each card was given a CardFace as its content above.
    static_cast<CardFace*>(cards_[i]->content())->setSelected(selected);
  }
}

void PaletteColorsView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeCards();
}

void PaletteColorsView::placeCards() {
  // Measures the room inside the column's margins, the width the cards really share.
  const int columns = width() - 2 * kMargin >= kWideMinWidth ? 4 : 2;
  if (columns == columns_) return;
  columns_ = columns;
  for (QvTapArea* card : cards_) cardGrid_->removeWidget(card);
  // All four columns are set because the grid remembers stretches: going from four to two, the
  // emptied columns would otherwise keep claiming half the width.
  for (int column = 0; column < 4; ++column) cardGrid_->setColumnStretch(column, column < columns ? 1 : 0);
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    // Fills row by row. Counting from 0, card 5 goes to row 2, column 1 with two columns, and to
    // row 1, column 1 with four.
    cardGrid_->addWidget(cards_[i], int(i) / columns, int(i) % columns);
  }
}

}  // namespace quorvel
