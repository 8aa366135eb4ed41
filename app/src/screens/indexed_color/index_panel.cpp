/*
 * Draws a palette as a grid of tappable tiles above a card that edits the selected index, and
 * reports what the user does through the functions held in its state. setState stores the new
 * state first; syncTiles and syncCard then read it from state_ and bring the widgets into line,
 * reusing those that exist. An action that is null switches its control off. Nothing here changes
 * a colour itself: a tap or a submitted code calls out, and the result comes back with a later
 * setState.
 */
#include "app/src/screens/indexed_color/index_panel.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/src/screens/kit_panel/panel_card.h"
#include "app/src/screens/kit_panel/switch_row.h"
#include "app/src/screens/indexed_color/index_tile.h"
#include "app/src/screens/kit_panel/panel_card.h"
#include "app/src/screens/kit_panel/switch_row.h"
#include "core/src/base/errors.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_choice_menu.h"
#include "design/src/widgets/qv_color_swatch.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_text_field.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

namespace {

constexpr int kGap = 6;
constexpr int kSuggestionSide = 34;
const QString kPickerHint = QStringLiteral("Chọn chỉ số");

QvTextStyle strongText() { return QvType::bodySmall().withColor(QColor::fromRgba(QvColors::textStrong)); }
QvTextStyle mutedText() { return QvType::caption().withColor(QColor::fromRgba(QvColors::textMuted)); }

}  // namespace

// The selected colour, 44 × 52, rounded; nothing for an empty palette.
class IndexPanel::Swatch : public QWidget {
 public:
  Swatch() { setFixedSize(44, 52); }
  void setColor(std::optional<Color> color) {
    color_ = color;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Without a colour the fill is transparent, but the border is still drawn, so the card keeps
    // its layout.
    const QColor fill = color_ ? QColor::fromRgba(*color_) : QColor(Qt::transparent);
    QvPainting::roundedBox(painter, rect(), 8, fill, QColor::fromRgba(QvColors::border));
  }

 private:
  std::optional<Color> color_;
};

// The drop-down of merge targets: the chosen one, or the hint, and a chevron.
class IndexPanel::Picker : public QvTapArea {
 public:
  Picker() {
    setObjectName(QStringLiteral("merge-target"));
    setMinSize({0, 40});
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* body = new Body(this);
    setContent(body);
    // The body paints the hover and disabled looks itself, so it has to repaint when the tap
    // area's interaction changes. qOverload<> picks the update() without arguments among its
    // overloads.
    connect(this, &QvTapArea::interactionChanged, body, qOverload<>(&QWidget::update));
  }
  // The text comes with a flag because the hint and a real choice differ only in ink; the body
  // reads both when it paints.
  void setText(const QString& text, bool chosen) {
    text_ = text;
    chosen_ = chosen;
    setSemanticLabel(text);
    content()->update();
  }

 private:
  class Body : public QWidget {
   public:
    explicit Body(Picker* picker) : picker_(picker) { setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding); }

   protected:
    void paintEvent(QPaintEvent*) override {
      QPainter painter(this);
      painter.setRenderHint(QPainter::Antialiasing);
      const QvInteraction state = picker_->interaction();
      QvPainting::roundedBox(painter, rect(), 8, QColor::fromRgba(QvColors::inset),
                             QColor::fromRgba(state.hovered ? QvColors::accent : QvColors::border));
      // Disabled wins over chosen: a picker that cannot be tapped is drawn in the disabled ink
      // even when it shows a target.
      const QColor ink = QColor::fromRgba(!state.enabled      ? QvColors::textDisabled
                                          : picker_->chosen_ ? QvColors::textStrong
                                                             : QvColors::textMuted);
      // The 28 px kept free on the right hold the chevron, which spans from 18 to 10 px before the
      // edge.
      QvText::draw(painter, QRectF(rect()).adjusted(10, 0, -28, 0), picker_->text_, QvType::bodySmall(), ink,
                   QvTextOptions::oneLine());
      const QPointF tip(width() - 14, height() / 2.0 + 2);
      painter.setPen(QPen(ink, 1.5));
      painter.drawLine(tip + QPointF(-4, -4), tip);
      painter.drawLine(tip, tip + QPointF(4, -4));
    }

   private:
    Picker* picker_;
  };

  QString text_;
  bool chosen_ = false;
};

IndexPanel::IndexPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("index-panel"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(12);

  heading_ = new QvSectionLabel(QString());
  column->addWidget(heading_);
  grid_ = new QWidget;
  grid_->setObjectName(QStringLiteral("index-grid"));
  gridLayout_ = new QGridLayout(grid_);
  gridLayout_->setContentsMargins(0, 0, 0, 0);
  gridLayout_->setSpacing(kGap);
  for (int c = 0; c < kColumns; ++c) gridLayout_->setColumnStretch(c, 1);
  column->addWidget(grid_);

  auto* inner = new QWidget;
  auto* cardColumn = new QVBoxLayout(inner);
  cardColumn->setContentsMargins(0, 0, 0, 0);
  cardColumn->setSpacing(10);
  auto* top = new QHBoxLayout;
  top->setSpacing(12);
  swatch_ = new Swatch;
  top->addWidget(swatch_, 0, Qt::AlignTop);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(6);
  caption_ = new QvStyledText(QString(), strongText());
  caption_->setObjectName(QStringLiteral("index-caption"));
  texts->addWidget(caption_);
  hex_ = new QvTextField;
  hex_->setMono(true);
  hex_->setFieldKey(QStringLiteral("index-hex"));
  // The validator limits only the characters and the length, so "12#" can still be typed; whether
  // the text is a colour is decided in submitHex.
  hex_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[#0-9a-fA-F]{0,7}")), hex_));
  // Set once for the panel's life: submitHex looks up the action and the selection in state_ when
  // it runs, so later states need no new handler.
  hex_->setOnSubmitted([this](const QString& text) { submitHex(text); });
  texts->addWidget(hex_);
  top->addLayout(texts, 1);
  cardColumn->addLayout(top);

  cardColumn->addWidget(new QvStyledText(QStringLiteral("Màu gợi ý"), mutedText()));
  auto* suggestionBox = new QWidget;
  suggestionRow_ = new QvWrapLayout(4, 4, suggestionBox);
  // The swatches are made once with no colour or action; syncCard fills as many as the state has
  // suggestions and hides the others.
  for (int i = 0; i < IndexedRules::kSuggestionCount; ++i) {
    auto* swatch = new QvColorSwatch(Qt::transparent, kSuggestionSide);
    swatch->setObjectName(QStringLiteral("suggestion-%1").arg(i));
    suggestionRow_->addWidget(swatch);
    suggestions_.push_back(swatch);
  }
  cardColumn->addWidget(suggestionBox);

  auto* mergeRow = new QHBoxLayout;
  mergeRow->setSpacing(8);
  mergeRow->addWidget(new QvStyledText(QStringLiteral("Gộp vào"), strongText()));
  picker_ = new Picker;
  mergeRow->addWidget(picker_, 1);
  merge_ = new QvButton(QStringLiteral("Gộp"), QvButtonVariant::secondary, QvButtonSize::small);
  merge_->setObjectName(QStringLiteral("merge-button"));
  mergeRow->addWidget(merge_);
  cardColumn->addLayout(mergeRow);
  card_ = new PanelCard(inner, QMargins(14, 14, 14, 14), QColor::fromRgba(QvColors::raised));
  column->addWidget(card_);

  highlight_ = new SwitchRow({QStringLiteral("Đánh dấu pixel dùng chỉ số này"), std::nullopt, true, nullptr, std::nullopt});
  highlight_->setObjectName(QStringLiteral("index-highlight"));
  column->addWidget(highlight_);
  column->addStretch(1);
}

// Defined here because Picker is only declared in the header, where its conversion to QvTapArea*
// would not compile.
QvTapArea* IndexPanel::mergePicker() const { return picker_; }

// state_ must be replaced before the sync calls, which take no arguments and read everything from
// it.
void IndexPanel::setState(IndexPanelState state) {
  state_ = std::move(state);
  heading_->setText(QStringLiteral("%1 chỉ số").arg(state_.colors.size()));
  syncTiles();
  syncCard();
  highlight_->setState({QStringLiteral("Đánh dấu pixel dùng chỉ số này"), std::nullopt, state_.highlight,
                        state_.onHighlight, std::nullopt});
}

void IndexPanel::syncTiles() {
  const std::size_t count = state_.colors.size();
  // Tiles are added and removed at the end only, so a tile's position in tiles_ is its palette
  // index and its grid cell never moves. Going from 6 colours to 4 deletes tiles 5 and 4; the
  // layout drops a deleted widget by itself.
  while (tiles_.size() > count) {
    delete tiles_.back();
    tiles_.pop_back();
  }
  while (tiles_.size() < count) {
    const int i = static_cast<int>(tiles_.size());
    auto* tile = new IndexTile;
    // Filled row by row: with four columns, tile 5 goes to row 1, column 1.
    gridLayout_->addWidget(tile, i / kColumns, i % kColumns);
    tiles_.push_back(tile);
  }
  for (std::size_t i = 0; i < count; ++i) {
    const int index = static_cast<int>(i);
    // The usage list may be shorter than the palette; an index without an entry counts as 0
    // pixels.
    tiles_[i]->setIndex(index, state_.colors[i], i < state_.usage.size() ? state_.usage[i] : 0, state_.selected == index);
    // The tap handler captures a copy of the action, so it does not depend on state_, which the
    // next setState overwrites.
    const auto onSelect = state_.onSelect;
    tiles_[i]->setOnTap(onSelect ? std::function<void()>([onSelect, index] { onSelect(index); }) : nullptr);
  }
  grid_->setVisible(count > 0);
}

void IndexPanel::syncCard() {
  const std::optional<int> selected = state_.selected;
  // The selected index is not checked here: the caller must pass one below colors.size(), or none
  // at all. The pixel count below does tolerate a missing entry.
  const std::optional<Color> color =
      selected ? std::optional<Color>(state_.colors[static_cast<std::size_t>(*selected)]) : std::nullopt;
  swatch_->setColor(color);
  const std::int64_t used = selected && static_cast<std::size_t>(*selected) < state_.usage.size()
                                ? state_.usage[static_cast<std::size_t>(*selected)]
                                : 0;
  caption_->setText(selected ? QStringLiteral("Chỉ số #%1 · %2 pixel").arg(*selected).arg(used)
                             : QStringLiteral("Bảng màu trống"));

  // The field starts afresh for another index or another colour of the same index.
  const std::optional<std::pair<int, Color>> shows =
      selected ? std::optional<std::pair<int, Color>>({*selected, *color}) : std::nullopt;
  // A half-typed code survives any setState that brings the same pair, such as one after the
  // highlight switch. A recolour or an undo that changes the selected colour alters the pair, so
  // the field is refilled and an old error cleared.
  if (shows != hexShows_) {
    hexShows_ = shows;
    hex_->editor()->setText(color ? QString::fromStdString(Rgba::toHex(*color)) : QString());
    hex_->setErrorText(QString());
  }
  hex_->editor()->setEnabled(static_cast<bool>(state_.onRecolor) && selected.has_value());

  for (std::size_t i = 0; i < suggestions_.size(); ++i) {
    QvColorSwatch* swatch = suggestions_[i];
    // Suggestions refer to a selected index, which the label below dereferences, so without a
    // selection all swatches are hidden.
    const bool shown = i < state_.suggestions.size() && selected;
    swatch->setVisible(shown);
    if (!shown) continue;
    const Color suggestion = state_.suggestions[i];
    swatch->setColor(QColor::fromRgba(suggestion));
    swatch->setSemanticLabel(QStringLiteral("Đổi #%1 thành %2").arg(*selected).arg(QString::fromStdString(Rgba::toHex(suggestion))));
    const auto onRecolor = state_.onRecolor;
    swatch->setOnTap(onRecolor ? std::function<void()>([onRecolor, suggestion] { onRecolor(suggestion); }) : nullptr);
  }

  // The hint stays unless the target is found among the choices; the state carries only the
  // target's index, and its label comes from there.
  QString chosen = kPickerHint;
  for (const auto& [index, label] : state_.mergeChoices) {
    if (state_.mergeTarget == index) chosen = label;
  }
  picker_->setText(chosen, state_.mergeTarget.has_value());
  picker_->setOnTap(state_.onMergeTarget && !state_.mergeChoices.empty() ? std::function<void()>([this] { openPicker(); })
                                                                         : nullptr);
  // Without a target the button gets no action, so merging first needs a choice in the picker.
  merge_->setOnPressed(state_.mergeTarget ? state_.onMerge : nullptr);
}

void IndexPanel::submitHex(const QString& text) {
  if (!state_.onRecolor || !state_.selected) return;
  Color color = 0;
  try {
    color = Rgba::parseHex(text.trimmed().toStdString());
  } catch (const FormatError&) {
    // The wrong text stays in the field for correction and the colour is left alone. The error
    // goes away with the next valid code or when the field is refilled.
    hex_->setErrorText(kHexError);
    return;
  }
  hex_->setErrorText(QString());
  // The action can lead back into setState, which overwrites state_.onRecolor while it is still
  // running; hence callCopy and not a direct call.
  callCopy(state_.onRecolor, color);
}

void IndexPanel::openPicker() {
  std::vector<QvMenuChoice> choices;
  for (const auto& [index, label] : state_.mergeChoices) choices.push_back({label, index});
  // The menu answers later, when state_ may hold other functions, so its callback keeps its own
  // copy. An empty answer leaves the target as it is.
  const auto onMergeTarget = state_.onMergeTarget;
  // The menu opens at the picker's lower left corner, given in global coordinates.
  QvChoiceMenu::open(picker_->window(), picker_, choices, picker_->mapToGlobal(QPoint(0, picker_->height())),
                     [onMergeTarget](std::optional<int> index) {
                       if (index && onMergeTarget) onMergeTarget(*index);
                     });
}

}  // namespace quorvel
