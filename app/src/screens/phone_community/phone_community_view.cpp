/*
 * Builds the page's frame once and lets setState adjust it: the chips, the notice, and either the
 * card grid or the empty text. Cards are kept by project id, so a project that looks the same in
 * the next list keeps its widget. Handlers read state_ when they run, which means the latest
 * state's callbacks are used and not those present when the handler was made.
 */
#include "app/src/screens/phone_community/phone_community_view.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/community/community_blocks.h"
#include "app/src/screens/community/community_look.h"
#include "app/src/screens/phone/phone_card.h"
#include "app/src/screens/phone/phone_controls.h"
#include "app/src/screens/phone/phone_grid.h"
#include "app/src/screens/phone/phone_navigation.h"
#include "app/src/screens/phone/phone_tab_bar.h"
#include "app/src/util/currency_text.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_icon.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_retire.h"
#include "design/src/widgets/qv_scroll_strip.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_face.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

constexpr int kSide = 16;

// Whether a card made for one project shows the other alike.
bool looksAlike(const CommunityProject& a, const CommunityProject& b) {
  return a.title == b.title && a.author == b.author && a.priceVnd == b.priceVnd && a.sprite == b.sprite &&
         a.remixable == b.remixable;
}

// The 44 × 44 sell button: the export icon in a bordered card square.
QvTapArea* sellButton(std::function<void()> onTap) {
  auto* area = new QvTapArea;
  area->setObjectName(ScreenIds::navKey(ScreenIds::kSell));
  area->setSemanticLabel(u"Đăng dự án"_s);
  area->setBorderRadius(12);
  area->setMinSize({44, 44});
  auto* face = new QvTapFace(area, 44, 44, [](QPainter& painter, const QRectF& box, const QvInteraction& state) {
    painter.setRenderHint(QPainter::Antialiasing);
    QvPainting::roundedBox(painter, box.adjusted(0.5, 0.5, -0.5, -0.5), 12, CommunityTones::card(),
                           state.hovered ? QColor::fromRgba(CommunityTones::kBorderHover) : CommunityTones::border());
  });
  auto* icon = new QvIcon(QvIcons::exportIcon(), 20, face);
  icon->setColor(CommunityTones::text());
  // Centres the icon by hand: (44 − 20) / 2 = 12.
  icon->setGeometry(12, 12, 20, 20);
  area->setOnTap(std::move(onTap));
  return area;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Its order is the order of the chips on the page.
const std::vector<std::pair<QString, CommunityTab>>& PhoneCommunityView::chips() {
  static const std::vector<std::pair<QString, CommunityTab>> list{
      {u"Nổi bật"_s, CommunityTab::hot},
      {u"Miễn phí"_s, CommunityTab::free},
      {u"Đang bán"_s, CommunityTab::paid},
      {u"Theo dõi"_s, CommunityTab::following},
  };
  return list;
}

PhoneCommunityView::PhoneCommunityView(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, static_cast<int>(PhoneNavigation::phoneTop()), 0, 0);
  column->setSpacing(0);

  auto* head = new QHBoxLayout;
  head->setContentsMargins(kSide, 0, kSide, 0);
  head->addWidget(new PhoneTitle(u"Cộng đồng"_s), 1, Qt::AlignVCenter);
  head->addWidget(sellButton([this] {
    callCopy(state_.onSell);
  }));
  column->addLayout(head);
  column->addSpacing(12);
  search_ = new PhoneSearchField(u"Sprite, tileset, UI…"_s, [this](const QString& text) {
    callCopy(state_.onQuery, text);
  }, u"phone-community-search"_s);
  auto* searchRow = new QHBoxLayout;
  searchRow->setContentsMargins(kSide, 0, kSide, 0);
  searchRow->addWidget(search_);
  column->addLayout(searchRow);
  column->addSpacing(8);
  auto* strip = new QvScrollStrip(Qt::Horizontal);
  auto* chipBox = new QWidget;
  auto* chips = new QHBoxLayout(chipBox);
  // The side margin is inside the scrolled content, so chips can slide out to the edge of the page
  // instead of being cut off 16 before it.
  chips->setContentsMargins(kSide, 0, 0, 0);
  chips->setSpacing(0);
  // The class name is needed because the local layout variable chips hides the method.
  for (const auto& [label, tab] : PhoneCommunityView::chips()) {
    // Chips are made once and later only told whether they are chosen, so the chip whose tap leads
    // to setState still exists when that call returns.
    auto* chip = new PhoneChip(label, tab == state_.tab, [this, tab] {
      callCopy(state_.onTab, tab);
    });
    chip->setObjectName(u"phone-community-chip-"_s + CommunityTabs::name(tab));
    chips->addWidget(chip);
    // The gap is added by hand after each chip, the last one included, which is why the layout's
    // own spacing is 0.
    chips->addSpacing(8);
    chips_.emplace_back(chip, tab);
  }
  chips->addStretch(1);
  strip->setContent(chipBox);
  strip->setFixedHeight(48);
  column->addWidget(strip);
  notice_ = new NoticeBanner(u"phone-community-notice"_s);
  notice_->hide();
  column->addWidget(notice_);
  column->addSpacing(4);
  grid_ = new PhoneGrid({}, 16);
  // The page's tone shows through the grid.
  grid_->viewport()->setAutoFillBackground(false);
  grid_->cells()->setAutoFillBackground(false);
  column->addWidget(grid_, 1);
  auto* emptyText = new QvStyledText(u"Chưa có dự án nào"_s, QvType::bodySmall().withColor(CommunityTones::muted()));
  emptyText->setObjectName(u"phone-community-empty"_s);
  emptyText->setAlignment(Qt::AlignHCenter);
  empty_ = new QWidget;
  auto* centred = new QVBoxLayout(empty_);
  centred->addStretch(1);
  centred->addWidget(emptyText);
  centred->addStretch(1);
  empty_->hide();
  // Has the same stretch as the grid and takes its place: setState shows one of the two at a time,
  // so the tab bar stays at the bottom.
  column->addWidget(empty_, 1);
  column->addWidget(new PhoneTabBar({{u"Dự án"_s, ScreenIds::kPhoneHome},
                                     {u"Thư viện"_s, ScreenIds::kLibrary},
                                     {u"Cộng đồng"_s, std::nullopt},
                                     {u"Studio"_s, ScreenIds::kStudio}},
                                    [this](const QString& id) {
                                      callCopy(state_.onGo, id);
                                    }));
}

void PhoneCommunityView::setState(State state) {
  // Stored first, as the steps below and syncCards() read the new state from the member.
  state_ = std::move(state);
  notice_->setVisible(state_.notice.has_value());
  if (state_.notice) notice_->setText(*state_.notice);
  for (const auto& [chip, tab] : chips_) chip->choose(tab == state_.tab);
  // True just for a loaded list without projects. Before the first answer there is no list, and
  // the blank grid shows instead of a text claiming that nothing exists.
  const bool none = state_.projects && state_.projects->empty();
  empty_->setVisible(none);
  grid_->setVisible(!none);
  syncCards();
}

// Reuses cards where it can. Each listed project takes its old card out of cards_ or gets a new
// one, so what is left in cards_ at the end is out of use. With a and b shown and b and c listed,
// b moves to kept, c is made, and a remains to be retired.
void PhoneCommunityView::syncCards() {
  std::map<QString, ShownCard> kept;
  std::vector<QWidget*> cells;
  if (state_.projects) {
    for (const CommunityProject& project : *state_.projects) {
      if (kept.count(project.id)) continue;  // an id listed twice shows once
      const auto old = cards_.find(project.id);
      if (old != cards_.end() && looksAlike(old->second.project, project)) {
        kept.emplace(project.id, old->second);
        cards_.erase(old);
      } else {
        // If the id was shown with a different look, its old card stays in cards_ and is retired
        // below, while the new one is kept under the same id.
        kept.emplace(project.id, ShownCard{project, card(project)});
      }
      cells.push_back(kept.at(project.id).card);
    }
  }
  // Has to precede the retiring: setCells takes the dropped cards out of the grid but leaves
  // disposing of them to this class.
  grid_->setCells(cells);
  for (const auto& [id, shown] : cards_) retire(shown.card);
  cards_ = std::move(kept);
}

// Makes a new grid cell for one project: the text body goes into a card, and the card into a
// wrapper. What is returned has no parent until the grid takes it.
QWidget* PhoneCommunityView::card(const CommunityProject& project) {
  auto* body = new QWidget;
  auto* lines = new QVBoxLayout(body);
  lines->setContentsMargins(12, 10, 12, 12);
  lines->setSpacing(4);
  auto* title = new QvStyledText(project.title, QvType::bodySmall().withSize(13).withWeight(600).withColor(CommunityTones::text()));
  // Up to two lines in a fixed height of 36, so the author and price sit at the same height in
  // cards with short and long titles.
  title->setMaxLines(2);
  title->setFixedHeight(36);
  lines->addWidget(title);
  lines->addWidget(new QvStyledText(project.author, QvType::caption().withSize(11).withColor(CommunityTones::muted())));
  lines->addSpacing(4);
  lines->addWidget(phone::MonoBadge::price(project.isFree(), project.isFree() ? u"Miễn phí"_s : formatVnd(static_cast<double>(project.priceVnd))),
                   0, Qt::AlignLeft);
  phone::PhoneCard::Parts parts;
  parts.sprite = project.sprite;
  parts.thumbHeight = 136;
  parts.pixelScale = 7;
  parts.body = body;
  // The project as the state lists it when tapped: the card may outlive the state it was made for.
  parts.onTap = [this, id = project.id] {
    if (!state_.projects) return;
    for (const CommunityProject& listed : *state_.projects) {
      if (listed.id == id) return callCopy(state_.onOpen, listed);
    }
  };
  parts.semanticLabel = project.title;
  if (project.remixable) parts.badge = phone::MonoBadge::remix();
  auto* card = new phone::PhoneCard(parts);
  card->setObjectName(ScreenIds::navKey(ScreenIds::kPhoneProject));
  // The per-project key wraps the card's own.
  auto* wrapper = new QWidget;
  wrapper->setObjectName(u"community-"_s + project.id);
  auto* wrap = new QVBoxLayout(wrapper);
  wrap->setContentsMargins(0, 0, 0, 0);
  wrap->addWidget(card);
  return wrapper;
}

// Supplies the tone that shows through the grid, whose viewport and content do not fill their own
// background.
void PhoneCommunityView::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), QColor::fromRgba(QvColors::surface)); }

}  // namespace quorvel
