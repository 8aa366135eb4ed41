/*
 * Builds the chooser's widgets once and then refreshes them from each State it receives. The
 * constructor lays out the cards and an empty panel; setState must follow to give the cards their
 * look and handlers and to fill the panel through showKind. That method rebuilds the panel's rows
 * only when the kind changes, but renews the option value and callbacks every time. Card sizes
 * follow the scroll viewport: its resize events reach eventFilter, which calls placeCards.
 */
#include "app/src/screens/tile_kinds/tile_kinds_view.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/editor/common/quiet_scroll.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "app/src/screens/tile_kinds/tile_kind_art.h"
#include "app/src/screens/tile_kinds/tile_kinds.h"
#include "app/src/screens/tile_kit/tile_controls.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_icon.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

// fromRgba keeps the alpha of the value; the QColor constructor that takes a QRgb would ignore it.
QColor token(QRgb rgb) { return QColor::fromRgba(rgb); }

// Empties a layout but keeps the layout itself for refilling. takeAt passes ownership of the item
// to the caller, so both the item and its widget are deleted here; widget() is null for spacers
// and nested layouts, and deleting null does nothing. Nested layouts are emptied first, since
// deleting a layout does not delete the widgets it manages.
void clear(QLayout* layout) {
  while (QLayoutItem* item = layout->takeAt(0)) {
    if (item->layout()) clear(item->layout());
    delete item->widget();
    delete item;
  }
}

}  // namespace

// A kind's card: the thumbnail, the title with its tag, the description.
class TileKindsView::Card : public TileTapBox {
 public:
  explicit Card(const TileKind& kind) : id_(kind.id) {
    setObjectName(QStringLiteral("kind-") + kind.id);
    setSemanticLabel(kind.title);
    setMinSize({44, 44});
    auto* face = new QWidget;
    face->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);  // fills the height fitWidth gives
    auto* column = new QVBoxLayout(face);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    // The picture comes from the shared cache and is only scaled here; 2 is a starting scale that
    // fitWidth replaces.
    art_ = new QvPixelImage(TileKindArt::preview(kind.id.toStdString()), 2);
    column->addWidget(art_, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    row->addWidget(new QvElidedLine(kind.title, QvType::bodySmall().withWeight(600).withColor(token(QvColors::textStrong))), 1);
    tag_ = new QvStyledText(kind.tag, QvType::mono12());
    row->addWidget(tag_);
    column->addLayout(row);
    auto* description = new QvStyledText(kind.description, QvType::caption().withColor(token(QvColors::textMuted)));
    description->setMaxLines(2);
    column->addWidget(description);
    setContent(face);
  }
  const QString& id() const { return id_; }
  // Called for every card on each state, so a card that loses the selection gets its plain border,
  // tag colour and hover border back. The hover border is set only on unselected cards, leaving
  // the accent border of the chosen one alone.
  void show(bool selected, std::function<void()> onTap) {
    Look look;
    look.radius = 12;
    look.fill = token(QvColors::raised);
    look.border = selected ? token(QvColors::accent) : token(QvColors::border);
    if (!selected) look.hoverBorder = token(QvColors::textDisabled);
    look.borderWidth = selected ? 2 : 1;
    setLook(look);
    setSelected(selected);
    tag_->setStyle(QvType::mono12().withColor(token(selected ? QvColors::accent : QvColors::textMuted)));
    setOnTap(std::move(onTap));
  }
  void fitWidth(int width) {
    // Width comes first, as both the thumbnail's scale and the wrapped text's height depend on it.
    // The 24 taken off below is the face's 12 px margin on either side.
    setFixedWidth(width);
    // The thumbnail at scale 2, fitted into the card's picture area (aspect 1.4).
    const double area = std::max(1, width - 24);
    art_->setScale(std::min(2.0, QvPixelImage::fitScale(TileKindArt::kWidth, TileKindArt::kHeight, QSizeF(area, area / 1.4))));
    // The description wraps at this width: the card takes the height its face needs there, not the
    // one its one-line size hint asks for, so the rows below the thumbnail never ride over it.
    setFixedHeight(std::max(44, content()->layout()->totalHeightForWidth(width)));
  }

 private:
  QString id_;
  QvPixelImage* art_;
  QvStyledText* tag_;
};

TileKindsView::TileKindsView(QWidget* parent) : QWidget(parent) {
  list_ = new QWidget;
  auto* listColumn = new QVBoxLayout(list_);
  listColumn->setContentsMargins(kListInsetX, 28, kListInsetX, 28);
  listColumn->setSpacing(6);
  auto* heading = new QvStyledText(QStringLiteral("Chọn kiểu tileset"), QvType::title());
  heading->setHeading(true);
  listColumn->addWidget(heading);
  listColumn->addWidget(new QvStyledText(
      QStringLiteral("Mỗi kiểu có lưới, quy tắc nối ô và định dạng xuất riêng cho engine game."),
      QvType::bodySmall().withColor(token(QvColors::textMuted))));
  listColumn->addSpacing(14);
  auto* cardsHolder = new QWidget;
  cards_ = new QGridLayout(cardsHolder);
  cards_->setContentsMargins(0, 0, 0, 0);
  cards_->setSpacing(kCardGap);
  cards_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  for (const TileKind& kind : TileKinds::all()) cardList_.push_back(new Card(kind));
  listColumn->addWidget(cardsHolder);
  listColumn->addStretch(1);
  QScrollArea* listScroll = quietScroll(list_, Qt::Vertical);
  // Watches the viewport because its width is the room the cards have; it can change without this
  // view being resized, for example when the panel takes its width.
  listScroll->viewport()->installEventFilter(this);

  auto* panel = new TileBox(QvColors::raised, 12);
  panelColumn_ = new QVBoxLayout(panel);
  panelColumn_->setContentsMargins(20, 20, 20, 20);
  panelColumn_->setSpacing(8);
  panelColumn_->addWidget(new QvSectionLabel(QStringLiteral("Đã chọn")));
  chosen_ = new QvStyledText(QString(), QvType::titleSmall().withColor(token(QvColors::textStrong)));
  chosen_->setObjectName(QStringLiteral("chosen-name"));
  panelColumn_->addWidget(chosen_);
  use_ = new QvStyledText(QString(), QvType::caption().withColor(token(QvColors::textMuted)));
  panelColumn_->addWidget(use_);
  panelColumn_->addSpacing(8);
  optionHeading_ = new QvStyledText(QString(), QvType::bodySmall().withWeight(600));
  panelColumn_->addWidget(optionHeading_);
  // An empty slot that keeps the place between the heading and the facts, so an option control
  // created later lands there and not at the end of the panel.
  optionsHolder_ = new QVBoxLayout;
  panelColumn_->addLayout(optionsHolder_);
  panelColumn_->addSpacing(8);
  facts_ = new TileBox(QvColors::inset, 10);
  // Facts and features get their layouts here once; showKind only empties and refills them, and
  // needs them to exist.
  new QVBoxLayout(facts_);
  panelColumn_->addWidget(facts_);
  panelColumn_->addSpacing(8);
  panelColumn_->addWidget(new QvSectionLabel(QStringLiteral("Công cụ có trong trình vẽ")));
  features_ = new QWidget;
  new QVBoxLayout(features_);
  features_->layout()->setContentsMargins(0, 0, 0, 0);
  panelColumn_->addWidget(features_);
  panelColumn_->addSpacing(12);
  open_ = new QvButton(QString(), QvButtonVariant::primary, QvButtonSize::large);
  open_->setObjectName(QStringLiteral("open-kind"));
  open_->setExpand(true);
  panelColumn_->addWidget(open_);

  ToolScaffold::Parts parts;
  parts.workspace = listScroll;
  parts.panel = panel;
  scaffold_ = new ToolScaffold(parts, {});
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(scaffold_);
}

int TileKindsView::columnsFor(double width) { return width >= 820 ? 3 : width >= 520 ? 2 : 1; }

// At a width of 820 with three columns this gives (820 − 64 − 32) / 3, about 241.3; placeCards
// rounds that down to 241.
double TileKindsView::cardWidth(double width, int columns) {
  return (width - 2 * kListInsetX - (columns - 1) * kCardGap) / columns;
}

// Returns null for an unknown id, unlike TileKinds::of, which falls back to the first kind.
TileTapBox* TileKindsView::card(const QString& id) const {
  for (Card* card : cardList_) {
    if (card->id() == id) return card;
  }
  return nullptr;
}

QString TileKindsView::chosenName() const { return chosen_->text(); }

bool TileKindsView::eventFilter(QObject* watched, QEvent* event) {
  // A resize event arrives after the new size is set, so placeCards reads the current width. The
  // base call then returns false, which lets the viewport handle the event as well.
  if (event->type() == QEvent::Resize) placeCards();
  return QWidget::eventFilter(watched, event);
}

void TileKindsView::placeCards() {
  const double width = list_->parentWidget() ? list_->parentWidget()->width() : list_->width();
  const int columns = columnsFor(width);
  // Rounded down so that the cards and gaps together never exceed the row, and kept at 1 or more
  // for a view that is still very narrow.
  const int cardWidth = std::max(1, static_cast<int>(std::floor(TileKindsView::cardWidth(width, columns))));
  for (Card* card : cardList_) card->fitWidth(cardWidth);
  // Cards are refitted at every width, but the grid is rebuilt only when the number of columns
  // changes.
  if (columns == columns_) return;
  columns_ = columns;
  // All cards leave the grid before any is added again, so none is held in two cells. removeWidget
  // neither deletes nor hides them. With two columns, card 3 goes to row 1, column 1.
  for (Card* card : cardList_) cards_->removeWidget(card);
  for (std::size_t i = 0; i < cardList_.size(); ++i) {
    cards_->addWidget(cardList_[i], static_cast<int>(i) / columns, static_cast<int>(i) % columns);
  }
}

void TileKindsView::setState(State state) {
  state_ = std::move(state);
  ToolScaffold::State frame;
  frame.backLabel = QStringLiteral("Dự án");
  frame.onBack = state_.onBack;
  frame.backKey = ScreenIds::navKey(ScreenIds::kGallery);
  frame.title = QStringLiteral("Tạo tileset mới");
  frame.panelWidth = kPanelWidth;
  frame.panelPadding = QMargins(4, 28, 32, 28);
  // The frame is passed on only while the scaffold has no back handler. Later states leave the
  // first one in place, so that callback must stay valid as long as the view is used.
  if (!scaffold_->state().onBack) scaffold_->setState(std::move(frame));
  for (Card* card : cardList_) {
    // The handler owns copies of onSelect and the id: a tap can lead back into setState, which
    // replaces state_ while the tap is still being handled.
    card->show(card->id() == state_.selected, [onSelect = state_.onSelect, id = card->id()] {
      if (onSelect) onSelect(id);
    });
  }
  // columns_ is 0 until the cards have been placed, so this covers a state that arrives before any
  // resize.
  if (columns_ == 0) placeCards();
  showKind();
}

void TileKindsView::showKind() {
  const TileKind& kind = TileKinds::of(state_.selected);
  // Compares the id of the kind found, not the one asked for, so an unknown id settles on the
  // fallback kind without rebuilding each time. shownKind_ starts empty and matches no kind, so
  // the first call always creates options_, which the lines after this block use unchecked.
  if (shownKind_ != kind.id) {
    shownKind_ = kind.id;
    chosen_->setText(kind.title);
    use_->setText(kind.useText);
    optionHeading_->setText(kind.optionHeading);
    // Null on the first call, which delete accepts. Picking an option keeps the kind, so the
    // control is not deleted from within its own change callback.
    delete options_;
    std::vector<QvSegment> segments;
    // Each segment's value is its index, which the change handler below turns back into an int.
    for (int i = 0; i < kind.options.size(); ++i) segments.push_back({QVariant(i), kind.options[i], {}});
    options_ = new QvSegmented(std::move(segments), QVariant(state_.option), 52);
    options_->setObjectName(QStringLiteral("options-") + kind.id);
    optionsHolder_->addWidget(options_);
    clear(facts_->layout());
    facts_->layout()->setContentsMargins(14, 6, 14, 6);
    for (std::size_t i = 0; i < kind.facts.size(); ++i) {
      // Dividers go between rows only: three facts get two lines.
      if (i > 0) {
        auto* line = new QWidget;
        line->setFixedHeight(1);
        // A plain widget paints its palette's Window colour only with this switched on; without it
        // the divider would not show.
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, token(QvColors::divider));
        line->setPalette(palette);
        facts_->layout()->addWidget(line);
      }
      auto* row = new QWidget;
      auto* rowLayout = new QHBoxLayout(row);
      rowLayout->setContentsMargins(0, 6, 0, 6);
      rowLayout->addWidget(new QvStyledText(kind.facts[i].first, QvType::caption().withColor(token(QvColors::textMuted))));
      auto* value = new QvStyledText(kind.facts[i].second, QvType::caption().withColor(token(QvColors::textStrong)));
      value->setAlignment(Qt::AlignRight);
      rowLayout->addWidget(value, 1);
      facts_->layout()->addWidget(row);
    }
    clear(features_->layout());
    for (const QString& feature : kind.features) {
      auto* row = new QWidget;
      auto* rowLayout = new QHBoxLayout(row);
      rowLayout->setContentsMargins(0, 4, 0, 4);
      rowLayout->setSpacing(8);
      auto* check = new QvIcon(QvIcons::check(), 16);
      check->setColor(token(QvColors::accent));
      rowLayout->addWidget(check);
      rowLayout->addWidget(new QvStyledText(feature, QvType::bodySmall()), 1);
      features_->layout()->addWidget(row);
    }
    open_->setLabel(QStringLiteral("Mở trình vẽ ") + kind.shortName);
  }
  // Outside the block above because the option and the callbacks can change while the kind stays
  // the same.
  options_->setValue(QVariant(state_.option));
  options_->setOnChanged([onOption = state_.onOption](const QVariant& value) {
    if (onOption) onOption(value.toInt());
  });
  open_->setOnPressed(state_.onOpen);
}

}  // namespace quorvel
