/*
 * Lays out the home page once and then adapts it to each state it is given. Taps and typing go out
 * through the callbacks in state_, which are looked up when the event happens, so a handler made
 * in the constructor reaches the latest state's callbacks. setState stores the new state first;
 * the sync pill, chips and content are then brought in line from state_. The content area holds
 * either the grid or the no-match text, while the new-canvas button floats over it and is
 * positioned by hand.
 */
#include "app/src/screens/phone/phone_home_view.h"

#include <cmath>

#include <QBoxLayout>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QPainter>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_sync/device_icon.h"
#include "app/src/screens/phone/phone_card.h"
#include "app/src/screens/phone/phone_controls.h"
#include "app/src/screens/phone/phone_grid.h"
#include "app/src/screens/phone/phone_navigation.h"
#include "app/src/screens/phone/phone_tab_bar.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_icon.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/src/widgets/qv_tap_face.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

constexpr int kInset = 16;
constexpr int kPillHeight = 32;
constexpr int kRoundSide = 56;
constexpr int kRoundRadius = 12;
// The round button covers the lowest 16 + 56 = 72 of the content area; 88 lets the last row scroll
// clear of it with 16 to spare.
constexpr double kGridBottomPadding = 88;

QColor tone(QRgb rgb) { return QColor::fromRgba(rgb); }

// The body of a synced project's card: the name over the device icon and the last edit.
QWidget* projectBody(const SyncedProject& project) {
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(12, 10, 12, 12);
  column->setSpacing(4);
  column->addWidget(new QvElidedLine(project.name, QvType::mono13().withWeight(700).withColor(tone(QvColors::textStrong))));
  // The row has no widget of its own yet: the icon and the text become children of body when
  // addLayout attaches the row to the column.
  auto* row = new QHBoxLayout;
  row->setSpacing(6);
  auto* icon = new QvIcon(deviceIcon(project.device), 12);
  icon->setColor(tone(QvColors::textMuted));
  icon->setStrokeWidth(2);
  row->addWidget(icon, 0, Qt::AlignVCenter);
  // The stretch of 1 gives this line the width the icon leaves.
  row->addWidget(new QvElidedLine(project.lastEdit, QvType::mono12().withSize(11).withColor(tone(QvColors::textMuted))), 1);
  column->addLayout(row);
  return body;
}

}  // namespace

QColor PhoneHomeView::syncDotColor(const QString& status) {
  return tone(status == kConflictStatus ? QvColors::warning : QvColors::success);
}

PhoneHomeView::PhoneHomeView(QWidget* parent) : QWidget(parent) {
  setObjectName(u"phone-home"_s);
  // The page tone under everything, the grid's scrolling content included.
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, tone(QvColors::surface));
  setPalette(palette);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, static_cast<int>(PhoneNavigation::phoneTop()), 0, 0);
  page->setSpacing(12);

  auto* header = new QVBoxLayout;
  header->setContentsMargins(kInset, 0, kInset, 0);
  header->setSpacing(12);
  auto* titleRow = new QHBoxLayout;
  titleRow->addWidget(new PhoneTitle(u"Dự án"_s), 1, Qt::AlignVCenter);
  syncPill_ = new QvTapArea;
  syncPill_->setObjectName(u"phone-sync-status"_s);
  syncPill_->setMinSize({44, 44});
  syncPill_->setBorderRadius(kPillHeight / 2.0);
  syncPill_->setSemanticLabel(u"Đồng bộ"_s);
  // Made with width 0, as the status text is not known yet; setState fixes the width of the pill's
  // content. The painter reads state_.status at paint time, so a new text needs a repaint and no
  // new face.
  new QvTapFace(syncPill_, 0, kPillHeight, [this](QPainter& painter, const QRectF& box, const QvInteraction&) {
    painter.setRenderHint(QPainter::Antialiasing);
    QvPainting::roundedBox(painter, box.adjusted(0.5, 0.5, -0.5, -0.5), 9999, tone(QvColors::raised), tone(QvColors::border));
    painter.setPen(Qt::NoPen);
    painter.setBrush(syncDotColor(state_.status));
    painter.drawEllipse(QPointF(box.left() + 15, box.center().y()), 3, 3);
    QvText::draw(painter, box.adjusted(26, 0, -12, 0), state_.status, QvType::bodySmall().withSize(12),
                 tone(QvColors::text), QvTextOptions::oneLine());
  });
  syncPill_->setOnTap([this] {
    callCopy(state_.onGo, ScreenIds::kDevices);
  });
  titleRow->addWidget(syncPill_, 0, Qt::AlignVCenter);
  header->addLayout(titleRow);
  search_ = new PhoneSearchField(u"Tìm dự án"_s, [this](const QString& text) {
    callCopy(state_.onQuery, text);
  }, u"phone-home-search"_s);
  header->addWidget(search_);
  chipHost_ = new QWidget;
  // Installs itself as chipHost_'s layout, which syncChips() fetches through layout() to add the
  // chips.
  new QvWrapLayout(8, 8, chipHost_);
  header->addWidget(chipHost_);
  page->addLayout(header);

  content_ = new QWidget;
  contentLayout_ = new QVBoxLayout(content_);
  contentLayout_->setContentsMargins(0, 0, 0, 0);
  content_->installEventFilter(this);
  page->addWidget(content_, 1);

  // A child of content_ but in no layout, so that it can lie over the grid; placeButton() does its
  // sizing and placing.
  newCanvas_ = new QvTapArea(content_);
  newCanvas_->setObjectName(ScreenIds::navKey(ScreenIds::kPhoneEditor));
  newCanvas_->setSemanticLabel(u"Tạo canvas mới"_s);
  newCanvas_->setBorderRadius(kRoundRadius);
  newCanvas_->setLightInside(true);
  new QvTapFace(newCanvas_, kRoundSide, kRoundSide, [](QPainter& painter, const QRectF& box, const QvInteraction& state) {
    painter.setRenderHint(QPainter::Antialiasing);
    QvPainting::roundedBox(painter, box, kRoundRadius, tone(state.hovered ? QvColors::accentHover : QvColors::accent));
    // Moves the origin to the icon's top left corner: in the 56 box the centre is 28, so the 24
    // wide icon covers 16 to 40.
    painter.translate(box.center() - QPointF(12, 12));
    QvIconPainter(QvIcons::plus(), tone(QvColors::inset), 2.2).paint(painter, QSizeF(24, 24));
  });
  auto* shadow = new QGraphicsDropShadowEffect(newCanvas_);
  shadow->setColor(QColor(0, 0, 0, 115));
  shadow->setOffset(0, 6);
  shadow->setBlurRadius(20);
  newCanvas_->setGraphicsEffect(shadow);
  newCanvas_->setOnTap([this] {
    callCopy(state_.onGo, ScreenIds::kPhoneEditor);
  });

  page->addWidget(new PhoneTabBar({{u"Dự án"_s, std::nullopt},
                                   {u"Bảng màu"_s, ScreenIds::kPalette},
                                   {u"Thiết bị"_s, ScreenIds::kDevices},
                                   {u"Cài đặt"_s, ScreenIds::kTabletSettings}},
                                  [this](const QString& screenId) {
                                    callCopy(state_.onGo, screenId);
                                  }));
  // These come last because they need the widgets made above: syncChips() fills chipHost_, and
  // syncContent() ends by placing newCanvas_.
  syncChips();
  syncContent();
}

void PhoneHomeView::setState(State state) {
  // Has to be compared before the move below overwrites the old kind.
  const bool kindChanged = state.kind != state_.kind;
  state_ = std::move(state);
  syncPill_->setSemanticLabel(state_.status.isEmpty() ? u"Đồng bộ"_s : state_.status);
  // The painter starts the text at 26, right of the dot (centre 15, radius 3, so 12 to 18), and
  // keeps 12 free on the right. A text 70.3 wide gives 26 + 12 + 71 = 109; rounding up keeps the
  // last letter from being cut or elided.
  const double pillWidth = 26 + 12 + std::ceil(QvText::measure(state_.status, QvType::bodySmall().withSize(12)).width());
  syncPill_->content()->setFixedWidth(static_cast<int>(pillWidth));
  syncPill_->updateGeometry();
  syncPill_->content()->update();
  if (kindChanged) syncChips();
  syncContent();
}

void PhoneHomeView::syncChips() {
  for (PhoneChip* chip : chips_) delete chip;
  chips_.clear();
  const auto add = [this](const QString& label, std::optional<SyncedKind> kind) {
    // An empty kind means all kinds: two empty optionals compare equal, so the first chip is the
    // chosen one while no kind is set.
    auto* chip = new PhoneChip(label, state_.kind == kind, [this, kind] {
      callCopy(state_.onKind, kind);
    });
    chip->setObjectName(u"phone-home-kind-"_s + (kind ? SyncedKinds::name(*kind) : u"all"_s));
    chipHost_->layout()->addWidget(chip);
    chips_.push_back(chip);
  };
  add(u"Tất cả"_s, std::nullopt);
  for (SyncedKind kind : kSyncedKinds) add(SyncedKinds::label(kind), kind);
}

// Shows one of three things: an empty grid before the first load, the no-match text for a loaded
// but empty list, or a grid with a card per project. When it is done, exactly one of grid_ and
// noMatch_ is set.
void PhoneHomeView::syncContent() {
  std::vector<QString> names;
  if (state_.projects) {
    for (const SyncedProject& project : *state_.projects) names.push_back(project.name);
  }
  const bool loaded = state_.projects.has_value();
  // On the first call neither widget exists, so the content is built whatever the comparison would
  // say. Later calls with the same list, such as the one for a status answer, stop here and keep
  // the grid with its scroll position. The loaded flag is compared too because "not loaded" and
  // "loaded but empty" both have no names, yet show different things.
  if (grid_ || noMatch_) {
    if (loaded == projectsShown_ && names == shownNames_) return;
  }
  projectsShown_ = loaded;
  shownNames_ = names;
  // Both pointers are cleared, since the accessors hand them out and the branch below sets just
  // one of them.
  delete grid_;
  grid_ = nullptr;
  delete noMatch_;
  noMatch_ = nullptr;
  if (loaded && state_.projects->empty()) {
    noMatch_ = new QvStyledText(u"Không có dự án khớp"_s, QvType::bodySmall().withColor(tone(QvColors::textMuted)));
    noMatch_->setObjectName(u"phone-home-empty"_s);
    noMatch_->setAlignment(Qt::AlignHCenter);
    contentLayout_->addWidget(noMatch_, 1, Qt::AlignCenter);
  } else {
    std::vector<QWidget*> cards;
    if (loaded) {
      for (const SyncedProject& project : *state_.projects) {
        auto* card = new phone::PhoneCard({project.sprite, 150, 8, projectBody(project),
                                           [this] {
                                             callCopy(state_.onGo, ScreenIds::kPhoneEditor);
                                           },
                                           u"Mở "_s + project.name, nullptr});
        card->setObjectName(u"synced-"_s + project.name);
        cards.push_back(card);
      }
    }
    grid_ = new PhoneGrid(cards, kGridBottomPadding);
    contentLayout_->addWidget(grid_, 1);
  }
  // A widget just added to content_ is stacked above its older siblings, so the button has to be
  // raised again.
  placeButton();
}

// Puts the button 16 from the right and bottom edges of content_. With a 56 × 56 button in a 390 ×
// 500 area it lands at x = 390 − 16 − 56 = 318 and y = 500 − 16 − 56 = 428. The size is settled
// first because the position depends on it.
void PhoneHomeView::placeButton() {
  newCanvas_->adjustSize();
  newCanvas_->move(content_->width() - kInset - newCanvas_->width(), content_->height() - kInset - newCanvas_->height());
  newCanvas_->raise();
}

bool PhoneHomeView::eventFilter(QObject* watched, QEvent* event) {
  // content_ already has its new size when the resize event arrives. Moving the button does not
  // resize content_, so this cannot loop, and the event is passed on so that the layout still gets
  // it.
  if (watched == content_ && event->type() == QEvent::Resize) placeButton();
  return QWidget::eventFilter(watched, event);
}

void PhoneHomeView::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), tone(QvColors::surface)); }

}  // namespace quorvel
