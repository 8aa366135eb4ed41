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
  icon->setGeometry(12, 12, 20, 20);
  area->setOnTap(std::move(onTap));
  return area;
}

}  // namespace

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
  chipBox_ = new QWidget;
  auto* chips = new QHBoxLayout(chipBox_);
  chips->setContentsMargins(kSide, 0, 0, 0);
  chips->setSpacing(0);
  strip->setContent(chipBox_);
  strip->setFixedHeight(48);
  column->addWidget(strip);
  notice_ = new NoticeBanner(u"phone-community-notice"_s);
  notice_->hide();
  column->addWidget(notice_);
  column->addSpacing(4);
  auto* holder = new QWidget;
  contentHolder_ = new QVBoxLayout(holder);
  contentHolder_->setContentsMargins(0, 0, 0, 0);
  column->addWidget(holder, 1);
  column->addWidget(new PhoneTabBar({{u"Dự án"_s, ScreenIds::kPhoneHome},
                                     {u"Thư viện"_s, ScreenIds::kLibrary},
                                     {u"Cộng đồng"_s, std::nullopt},
                                     {u"Studio"_s, ScreenIds::kStudio}},
                                    [this](const QString& id) {
                                      callCopy(state_.onGo, id);
                                    }));
}

void PhoneCommunityView::setState(State state) {
  state_ = std::move(state);
  notice_->setVisible(state_.notice.has_value());
  if (state_.notice) notice_->setText(*state_.notice);
  auto* chips = static_cast<QHBoxLayout*>(chipBox_->layout());
  while (QLayoutItem* item = chips->takeAt(0)) {
    if (QWidget* w = item->widget()) retire(w);
    delete item;
  }
  for (const auto& [label, tab] : PhoneCommunityView::chips()) {
    const auto onTab = state_.onTab;
    auto* chip = new PhoneChip(label, tab == state_.tab, [onTab, tab] {
      if (onTab) onTab(tab);
    });
    chip->setObjectName(u"phone-community-chip-"_s + CommunityTabs::name(tab));
    chips->addWidget(chip);
    chips->addSpacing(8);
  }
  chips->addStretch(1);

  if (content_) retire(content_);
  if (state_.projects && state_.projects->empty()) {
    auto* empty = new QvStyledText(u"Chưa có dự án nào"_s, QvType::bodySmall().withColor(CommunityTones::muted()));
    empty->setObjectName(u"phone-community-empty"_s);
    empty->setAlignment(Qt::AlignHCenter);
    auto* box = new QWidget;
    auto* centred = new QVBoxLayout(box);
    centred->addStretch(1);
    centred->addWidget(empty);
    centred->addStretch(1);
    content_ = box;
  } else {
    std::vector<QWidget*> cards;
    if (state_.projects) {
      for (const CommunityProject& project : *state_.projects) cards.push_back(card(project));
    }
    auto* grid = new PhoneGrid(std::move(cards), 16);
    // The page's tone shows through the grid.
    grid->viewport()->setAutoFillBackground(false);
    grid->cells()->setAutoFillBackground(false);
    content_ = grid;
  }
  contentHolder_->addWidget(content_);
}

QWidget* PhoneCommunityView::card(const CommunityProject& project) {
  auto* body = new QWidget;
  auto* lines = new QVBoxLayout(body);
  lines->setContentsMargins(12, 10, 12, 12);
  lines->setSpacing(4);
  auto* title = new QvStyledText(project.title, QvType::bodySmall().withSize(13).withWeight(600).withColor(CommunityTones::text()));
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
  const auto onOpen = state_.onOpen;
  parts.onTap = [onOpen, project] {
    if (onOpen) onOpen(project);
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

void PhoneCommunityView::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), QColor::fromRgba(QvColors::surface)); }

}  // namespace quorvel
