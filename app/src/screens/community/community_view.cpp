/*
 * Lays out the community page from one State and sends the user's choices back through that
 * state's callbacks. Header and filters form one part and the card grid the other; arrange puts
 * both in a single scrolling column or on the two sides of a hinge, moving the same widgets over.
 * setState updates the header in place but rebuilds the filters and cards, whose handlers look up
 * their callback in state_ when they run. The grid computes its own geometry, with one routine for
 * measuring and placing.
 */
#include "app/src/screens/community/community_view.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/data/community/community_vocabulary.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/community/community_blocks.h"
#include "app/src/screens/community/community_choices.h"
#include "app/src/screens/community/community_project_card.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_hinge_split.h"
#include "design/src/widgets/qv_search_field.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

constexpr int kGap = 16;
// A card at least 230 wide plus one gap of 16; also the width the grid gives as its hint.
constexpr int kCardSlot = 246;
constexpr int kMaxColumns = 6;
constexpr int kLoadingHeight = 200;
constexpr int kEmptyPad = 48;
constexpr int kSearchWidth = 280;
constexpr double kThumbHeight = 176;

}  // namespace

// Titles, the sell button and the search: one row from 860 px, else the titles and the button over the
// search across the width.
class CommunityHeader : public QWidget {
 public:
  CommunityHeader() {
    title_ = new QvStyledText(QString(), QvType::title(), this);
    title_->setHeading(true);
    caption_ = new QvStyledText(QString(), QvType::caption(), this);
    titles_ = new QWidget(this);
    auto* titleColumn = new QVBoxLayout(titles_);
    titleColumn->setContentsMargins(0, 0, 0, 0);
    titleColumn->setSpacing(4);
    titleColumn->addWidget(title_);
    titleColumn->addWidget(caption_);
    sell_ = new QvButton(u"Đăng dự án"_s, QvButtonVariant::primary, QvButtonSize::regular, this);
    sell_->setIcon(QvIcons::upload());
    sell_->setObjectName(ScreenIds::navKey(ScreenIds::kSell));
    search_ = new QvSearchField(u"Tìm sprite, tileset, UI…"_s, u"community-search"_s, this);
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 0, 0, 0);
    // Starts in the wide form, so wide_ and the grid agree; resizeEvent places again only when the
    // threshold is crossed.
    place(true);
  }

  void setOwned(bool owned) {
    title_->setText(owned ? u"Đã mua & tải"_s : u"Cộng đồng"_s);
    caption_->setText(owned ? u"Gói đã mua hoặc tải, dùng được trên mọi thiết bị"_s
                            : u"Tải miễn phí, mua asset cho game, hoặc mở dự án của người khác để remix"_s);
  }
  QvButton* sell() const { return sell_; }
  QvSearchField* search() const { return search_; }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    const bool wide = width() >= CommunityView::kWideHeader;
    if (wide != wide_) place(wide);
  }

 private:
  // Takes the three widgets out of the grid and puts the same ones back, so the search field keeps
  // its text across the change.
  void place(bool wide) {
    wide_ = wide;
    for (QWidget* w : {titles_, static_cast<QWidget*>(search_), static_cast<QWidget*>(sell_)}) grid_->removeWidget(w);
    grid_->setColumnStretch(0, 1);
    if (wide) {
      search_->setFixedWidth(kSearchWidth);
      grid_->setHorizontalSpacing(kGap);
      grid_->addWidget(titles_, 0, 0);
      grid_->addWidget(search_, 0, 1, Qt::AlignVCenter);
      grid_->addWidget(sell_, 0, 2, Qt::AlignVCenter);
    } else {
      // setFixedWidth set both the minimum and the maximum. Both are released here, or the search
      // would stay 280 wide in its own row.
      search_->setMinimumWidth(0);
      search_->setMaximumWidth(QWIDGETSIZE_MAX);
      grid_->setHorizontalSpacing(12);
      grid_->setVerticalSpacing(kGap);
      grid_->addWidget(titles_, 0, 0, Qt::AlignTop);
      grid_->addWidget(sell_, 0, 1, Qt::AlignTop);
      grid_->addWidget(search_, 1, 0, 1, 2);
    }
  }

  QvStyledText* title_;
  QvStyledText* caption_;
  QWidget* titles_;
  QvButton* sell_;
  QvSearchField* search_;
  QGridLayout* grid_;
  bool wide_ = true;
};

CommunityView::CommunityView(QWidget* parent) : QWidget(parent) {
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  top_ = new QWidget;
  auto* topColumn = new QVBoxLayout(top_);
  topColumn->setContentsMargins(0, 0, 0, 0);
  topColumn->setSpacing(0);
  header_ = new CommunityHeader;
  topColumn->addWidget(header_);
  filters_ = new QWidget;
  filterColumn_ = new QVBoxLayout(filters_);
  filterColumn_->setContentsMargins(0, 0, 0, 0);
  filterColumn_->setSpacing(0);
  topColumn->addWidget(filters_);
  grid_ = new CommunityGrid;
  // Set once for the life of the view, as the handler reads state_ when it runs. The callback can
  // lead back into setState, which overwrites state_.onSearch during the call; the other handlers
  // go through callCopy in the same situation.
  header_->search()->setOnChanged([this](const QString& text) {
    callCopy(state_.onSearch, text);
  });
  header_->sell()->setOnPressed([this] {
    callCopy(state_.onSell);
  });
  arrange();
}

QvSearchField* CommunityView::search() const { return header_->search(); }

// Adding one gap lets n cards of 230 with n - 1 gaps fit exactly: 722 gives 738 / 246 = 3 columns,
// 721 gives 2. The lower bound of 1 also keeps the grid from dividing by zero at small widths.
int CommunityView::columnsFor(int width) { return std::clamp((width + kGap) / kCardSlot, 1, kMaxColumns); }

// state_ is stored first, because rebuildFilters and the handlers read it.
void CommunityView::setState(State state) {
  state_ = std::move(state);
  header_->setOwned(state_.ownedOnly);
  rebuildFilters();
  // No list means loading; an empty list goes on to the grid, which then shows its no-match
  // caption.
  if (!state_.projects) {
    grid_->setCards(std::nullopt);
    return;
  }
  std::vector<QWidget*> cards;
  bool first = true;
  for (const CommunityProject& project : *state_.projects) {
    CommunityProjectCard::Parts parts;
    parts.project = project;
    // Keeps its own copy of the project, since the loop variable refers into state_.projects,
    // which the next setState replaces.
    parts.onOpen = [this, project] {
      callCopy(state_.onOpen, project);
    };
    parts.onLike = [this, project] {
      callCopy(state_.onLike, project);
    };
    parts.thumbHeight = kThumbHeight;
    // The first card's tap area carries the fixed navigation key, the others a key from their id:
    // a second project "b2" gets "open-b2", while its card is named "community-b2".
    parts.tapKey = first ? ScreenIds::navKey(ScreenIds::kProjectPage) : u"open-"_s + project.id;
    first = false;
    auto* card = new CommunityProjectCard(std::move(parts));
    card->setObjectName(u"community-"_s + project.id);
    cards.push_back(card);
  }
  grid_->setCards(std::move(cards));
}

// Can run inside the handler of the very pill or tab it replaces: onKind reaches setKind, reload,
// sync and then setState. So the widgets are handed to retire and not deleted here, while the
// layout items, which takeAt gives to the caller, are.
void CommunityView::rebuildFilters() {
  while (QLayoutItem* item = filterColumn_->takeAt(0)) {
    if (QWidget* w = item->widget()) retire(w);
    delete item;
  }
  if (!state_.ownedOnly) {
    filterColumn_->addSpacing(20);
    std::vector<UnderlineTabs::Item> items;
    for (CommunityTab tab : kCommunityTabs) items.emplace_back(static_cast<int>(tab), CommunityTabs::label(tab));
    filterColumn_->addWidget(new UnderlineTabs(
        std::move(items), static_cast<int>(state_.tab),
        [this](const QVariant& value) {
          callCopy(state_.onTab, static_cast<CommunityTab>(value.toInt()));
        },
        u"community-tab"_s));
  }
  filterColumn_->addSpacing(14);
  auto* row = new QWidget;
  auto* rowLayout = new QHBoxLayout(row);
  rowLayout->setContentsMargins(0, 0, 0, 0);
  rowLayout->setSpacing(12);
  auto* chips = new QWidget;
  auto* wrap = new QvWrapLayout(8, 8, chips);
  auto chip = [&](const QString& label, std::optional<CommunityKind> kind, const QString& key) {
    // Compares two optionals, so the "Tất cả" pill, made with no kind, is the chosen one when no
    // kind is set.
    auto* pill = new FilterPill(label, state_.kind == kind, [this, kind] {
      callCopy(state_.onKind, kind);
    });
    pill->setObjectName(key);
    wrap->addWidget(pill);
  };
  chip(u"Tất cả"_s, std::nullopt, u"community-kind-all"_s);
  for (CommunityKind kind : kCommunityKinds) {
    chip(CommunityKinds::label(kind), kind, u"community-kind-"_s + CommunityKinds::name(kind));
  }
  rowLayout->addWidget(chips, 1);
  // Shows 0 while the first list is still loading.
  const int count = state_.projects ? static_cast<int>(state_.projects->size()) : 0;
  auto* counter = new QvStyledText(QString::number(count) + u" dự án"_s, QvType::mono12().withColor(QvType::caption().color()));
  counter->setObjectName(u"community-count"_s);
  rowLayout->addWidget(counter, 0, Qt::AlignRight | Qt::AlignVCenter);
  filterColumn_->addWidget(row);
}

void CommunityView::setBodyInfo(const QvBodyInfo& info) {
  if (shape_.take(info)) arrange();
}

void CommunityView::arrange() {
  shape_.arranged = true;
  // Both parts are children of the old frame and are taken out before it is retired, or they would
  // go with it.
  top_->setParent(nullptr);
  grid_->setParent(nullptr);
  if (frame_) {
    layout_->removeWidget(frame_);
    retire(frame_);
  }
  const int side = shape_.compact ? 16 : 32;
  if (shape_.split) {
    auto* first = new QWidget;
    auto* firstColumn = new QVBoxLayout(first);
    firstColumn->setContentsMargins(side, side, side, side);
    firstColumn->addWidget(top_);
    // The stretch takes the spare height, so a short part stays at the top of its column.
    firstColumn->addStretch(1);
    auto* second = new QWidget;
    auto* secondColumn = new QVBoxLayout(second);
    secondColumn->setContentsMargins(side, side, side, side);
    secondColumn->addWidget(grid_);
    secondColumn->addStretch(1);
    frame_ = new QvHingeSplit(scrollingColumn(first), scrollingColumn(second), shape_.hinge, 8);
  } else {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(side, 28, side, side);
    column->setSpacing(0);
    column->addWidget(top_);
    column->addSpacing(14);
    column->addWidget(grid_);
    column->addStretch(1);
    frame_ = scrollingColumn(content);
  }
  layout_->addWidget(frame_);
  // Reparenting hides a widget; both parts are placed again now.
  top_->show();
  grid_->show();
}

CommunityGrid::CommunityGrid(QWidget* parent) : QWidget(parent) {
  empty_ = new QvStyledText(u"Không có dự án nào khớp bộ lọc"_s, QvType::caption(), this);
  empty_->setAlignment(Qt::AlignHCenter);
  empty_->setObjectName(u"community-empty"_s);
  empty_->hide();
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// Takes over the given cards as children and retires the earlier ones. No value means loading, an
// empty vector means no match.
void CommunityGrid::setCards(std::optional<std::vector<QWidget*>> cards) {
  for (QWidget* card : cards_) retire(card);
  cards_.clear();
  loading_ = !cards.has_value();
  if (cards) cards_ = std::move(*cards);
  for (QWidget* card : cards_) {
    card->setParent(this);
    card->show();
  }
  empty_->setVisible(!loading_ && cards_.empty());
  // The grid's width may not change with new cards, so no resize event can be relied on to place
  // them; updateGeometry then tells the parent layout that the height may differ.
  place(width(), true);
  updateGeometry();
}

int CommunityGrid::heightForWidth(int width) const { return place(width, false); }

// At one slot's width columnsFor gives (246 + 16) / 246 = 1, so the hint is the height of all
// cards in a single column.
QSize CommunityGrid::sizeHint() const { return {kCardSlot, place(kCardSlot, false)}; }

void CommunityGrid::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  place(width(), true);
}

// Returns the height needed at a width and, with apply, also moves the children, so measuring and
// placing cannot disagree. At 800 wide there are 816 / 246 = 3 columns of (800 - 32) / 3 = 256, at
// x = 0, 272 and 544. Four cards 300, 320, 310 and 300 high put the second row at y = 336 and
// return 336 + 300 = 636.
int CommunityGrid::place(int width, bool apply) const {
  if (loading_) return kLoadingHeight;
  if (cards_.empty()) {
    const int text = empty_->heightForWidth(std::max(1, width));
    if (apply) empty_->setGeometry(0, kEmptyPad, width, text);
    return kEmptyPad * 2 + text;
  }
  const int columns = CommunityView::columnsFor(width);
  // The lower bound keeps the width positive when the grid has not been given any room yet.
  const int cardWidth = std::max(1, (width - kGap * (columns - 1)) / columns);
  int y = 0;
  for (size_t start = 0; start < cards_.size(); start += columns) {
    int rowHeight = 0;
    for (size_t i = start; i < std::min(cards_.size(), start + columns); ++i) {
      QWidget* card = cards_[i];
      // A card keeps its own height; the tallest in the row decides where the next row starts.
      const int h = card->hasHeightForWidth() ? card->heightForWidth(cardWidth) : card->sizeHint().height();
      rowHeight = std::max(rowHeight, h);
      if (apply) card->setGeometry(static_cast<int>(i - start) * (cardWidth + kGap), y, cardWidth, h);
    }
    y += rowHeight + kGap;
  }
  // Drops the gap added after the last row. cards_ is not empty here, so at least one row was
  // counted.
  return y - kGap;
}

}  // namespace quorvel
