/*
 * Shows one selected variant: a header, rows of source and target colours, a palette picker and a
 * note. The constructor builds the fixed parts once; setState then fills them from the state,
 * adding or deleting rows and swatches at the end of their lists so that the rest are reused. Taps
 * don't change anything here: they call the functions held in the state with a mass index or a
 * colour, and the caller answers with a new state.
 */
#include "app/src/screens/palette_swap/swap_panel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/screens/kit_panel/mono_note.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_color_swatch.h"
#include "design/src/widgets/qv_icon_button.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

namespace {

// Out of 255, so about 14 percent: the accent tints the row without hiding the text.
constexpr int kHighlightAlpha = 36;

// Two colour squares with an arrow between them: the source colour and what it becomes.
class SwatchPair : public QWidget {
 public:
  // 24 px between the squares are left for the arrow: 2 × 36 + 24 = 96 px wide, 36 high.
  SwatchPair() { setFixedSize(2 * SwapPanel::kRowSwatch + 24, SwapPanel::kRowSwatch); }
  void setColors(Color from, Color to) {
    from_ = from;
    to_ = to;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = SwapPanel::kRowSwatch;
    const auto square = [&](double x, Color color) {
      // Each square sets its own pen, since the arrow drawn between the two changes it.
      painter.setPen(QPen(QColor::fromRgba(QvColors::border), 1));
      painter.setBrush(QColor::fromRgba(color));
      painter.drawRoundedRect(QRectF(x + 0.5, 0.5, side - 1, side - 1), 8, 8);
    };
    square(0, from_);
    painter.setPen(QColor::fromRgba(QvColors::textMuted));
    painter.setFont(QvType::body().font());
    painter.drawText(QRectF(side, 0, 24, side), Qt::AlignCenter, QStringLiteral("→"));
    square(side + 24, to_);
  }

 private:
  Color from_ = 0;
  Color to_ = 0;
};

}  // namespace

// One row of the colour map; highlighted when it is the mass being retargeted.
class SwapPanel::Row : public QvTapArea {
 public:
  Row() {
    body_ = new Body(this);
    auto* line = new QHBoxLayout(body_);
    line->setContentsMargins(8, 6, 8, 6);
    line->setSpacing(12);
    swatches_ = new SwatchPair;
    line->addWidget(swatches_);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    name_ = new QvStyledText(QString(), QvType::body().withColor(QColor::fromRgba(QvColors::textStrong)));
    name_->setObjectName(QStringLiteral("swap-row-name"));
    texts->addWidget(name_);
    line_ = new QvStyledText(QString(), QvType::mono12().withColor(QColor::fromRgba(QvColors::textMuted)));
    line_->setObjectName(QStringLiteral("swap-row-line"));
    texts->addWidget(line_);
    line->addLayout(texts, 1);
    setContent(body_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The body does the painting but the row tracks the pointer, so a change in the row must
    // repaint the body.
    connect(this, &QvTapArea::interactionChanged, body_, qOverload<>(&QWidget::update));
  }

  // Overwrites every property, because a row is reused for whatever colour now stands at its
  // index.
  void setRow(const SwapRowState& row, std::function<void()> onTap) {
    highlighted_ = row.highlighted;
    swatches_->setColors(row.from, row.to);
    name_->setText(row.name);
    line_->setText(row.line);
    setSemanticLabel(row.name + QStringLiteral(" ") + row.line);
    // A row that can't be tapped gets no selected value at all, rather than false.
    setSelected(row.tappable ? std::optional<bool>(row.highlighted) : std::nullopt);
    // The empty function replaces a handler left from an earlier state in which this row was
    // tappable.
    setOnTap(row.tappable ? std::move(onTap) : std::function<void()>());
    body_->update();
  }

  const QvStyledText* line() const { return line_; }

 private:
  class Body : public QWidget {
   public:
    explicit Body(Row* row) : row_(row) { setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed); }

   protected:
    void paintEvent(QPaintEvent*) override {
      // With no highlight and no live hover the panel's own background shows through.
      if (!row_->highlighted_ && !(row_->isTapEnabled() && row_->interaction().hovered)) return;
      QPainter painter(this);
      painter.setRenderHint(QPainter::Antialiasing);
      // The highlight wins over hover: a faint accent fill inside a full-strength accent border,
      // against a plain raised fill with no border.
      QColor fill = QColor::fromRgba(row_->highlighted_ ? QvColors::accent : QvColors::raised);
      if (row_->highlighted_) fill.setAlpha(kHighlightAlpha);
      painter.setPen(row_->highlighted_ ? QPen(QColor::fromRgba(QvColors::accent), 1) : Qt::NoPen);
      painter.setBrush(fill);
      painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }

   private:
    Row* row_;
  };

  Body* body_ = nullptr;
  SwatchPair* swatches_ = nullptr;
  QvStyledText* name_ = nullptr;
  QvStyledText* line_ = nullptr;
  bool highlighted_ = false;
};

SwapPanel::SwapPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("swap-panel"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);

  auto* headerRow = new QHBoxLayout;
  header_ = new QvStyledText(QString(), QvType::titleSmall().withColor(QColor::fromRgba(QvColors::textStrong)));
  header_->setObjectName(QStringLiteral("swap-header"));
  header_->setHeading(true);
  headerRow->addWidget(header_, 1);
  rename_ = new QvIconButton(QvIcons::pencil(), QStringLiteral("Đổi tên biến thể"));
  rename_->setObjectName(QStringLiteral("swap-rename"));
  headerRow->addWidget(rename_);
  remove_ = new QvIconButton(QvIcons::trash(), QStringLiteral("Xoá biến thể"));
  remove_->setObjectName(QStringLiteral("swap-remove"));
  remove_->setColor(QColor::fromRgba(QvColors::error));
  headerRow->addWidget(remove_);
  column->addLayout(headerRow);

  caption_ = new QvStyledText(QString(), QvType::bodySmall().withColor(QColor::fromRgba(QvColors::textMuted)));
  caption_->setObjectName(QStringLiteral("swap-panel-caption"));
  column->addWidget(caption_);
  column->addWidget(new QvSectionLabel(QStringLiteral("Màu gốc → màu mới")));
  // Left empty to hold the place between the section label and the picker; setState adds the rows
  // here.
  rowsLayout_ = new QVBoxLayout;
  rowsLayout_->setSpacing(4);
  column->addLayout(rowsLayout_);

  pickerHeading_ = new QvSectionLabel(QString());
  pickerHeading_->setObjectName(QStringLiteral("swap-picker-heading"));
  column->addWidget(pickerHeading_);
  // A widget of its own around the wrap layout, so the whole picker can be hidden in one call.
  pickerBox_ = new QWidget;
  pickerBox_->setObjectName(QStringLiteral("swap-picker"));
  pickerLayout_ = new QvWrapLayout(6, 6, pickerBox_);
  column->addWidget(pickerBox_);

  note_ = new MonoNote({});
  note_->setObjectName(QStringLiteral("swap-note"));
  column->addWidget(note_);
  column->addStretch();
}

QvTapArea* SwapPanel::row(int i) const {
  if (i < 0 || i >= static_cast<int>(rows_.size())) return nullptr;
  return rows_[static_cast<std::size_t>(i)];
}

void SwapPanel::setState(SwapPanelState state) {
  state_ = std::move(state);
  header_->setText(state_.header);
  rename_->setVisible(state_.variantSelected);
  remove_->setVisible(state_.variantSelected);
  rename_->setOnPressed(state_.onRename);
  remove_->setOnPressed(state_.onRemove);
  caption_->setText(state_.caption);

  while (rows_.size() > state_.rows.size()) {
    // Surplus rows go from the end, and deleting the widget also removes it from rowsLayout_.
    delete rows_.back();
    rows_.pop_back();
  }
  while (rows_.size() < state_.rows.size()) {
    rows_.push_back(new Row);
    rowsLayout_->addWidget(rows_.back());
  }
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const int mass = static_cast<int>(i);
    // Copied into the lambda, so a tap doesn't depend on state_, which the next setState replaces.
    const auto onSelect = state_.onSelectMass;
    rows_[i]->setObjectName(QStringLiteral("swap-row-") + QString::number(mass));
    // A missing callback is passed on as null: a lambda around an empty std::function would throw
    // when called.
    rows_[i]->setRow(state_.rows[i], onSelect ? std::function<void()>([onSelect, mass] { onSelect(mass); }) : nullptr);
  }

  // The heading alone decides whether the picker is open; without it the swatch count is 0,
  // whatever the palette holds.
  const bool picking = state_.pickerHeading.has_value();
  pickerHeading_->setVisible(picking);
  pickerBox_->setVisible(picking);
  if (picking) pickerHeading_->setText(*state_.pickerHeading);
  const std::size_t swatches = picking ? state_.palette.size() : 0;
  while (picker_.size() > swatches) {
    delete picker_.back();
    picker_.pop_back();
  }
  while (picker_.size() < swatches) {
    // The colour is a blank here; the loop below sets it for new and reused swatches alike.
    picker_.push_back(new QvColorSwatch(QColor(), kPickerSwatch));
    pickerLayout_->addWidget(picker_.back());
  }
  for (std::size_t i = 0; i < swatches; ++i) {
    const Color color = state_.palette[i];
    QvColorSwatch* swatch = picker_[i];
    const QString hex = QString::fromStdString(Rgba::toHex(color));
    swatch->setObjectName(QStringLiteral("swap-target-") + QString::number(i));
    swatch->setColor(QColor::fromRgba(color));
    swatch->setSemanticLabel(QStringLiteral("Màu mới ") + hex);
    // A target outside the palette leaves every swatch unselected, and a colour listed twice is
    // marked twice.
    swatch->setSwatchSelected(state_.pickedTarget == color);
    const auto onTarget = state_.onTarget;
    // Carries the colour itself, not its index, so the handler needs no palette to look it up.
    swatch->setOnTap(onTarget ? std::function<void()>([onTarget, color] { onTarget(color); }) : nullptr);
  }
  note_->setLines(state_.note);
}

}  // namespace quorvel
