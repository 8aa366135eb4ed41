#include "app/src/screens/motion_editor/motion_tools_card.h"

#include <QEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/screens/kit_frame/key_free_scroll.h"
#include "app/src/screens/kit_panel/panel_card.h"
#include "app/src/screens/motion_editor/motion_tabs.h"
#include "app/src/screens/motion_editor/motion_tap.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

namespace {

std::vector<QvSegment> tabSegments() {
  std::vector<QvSegment> out;
  for (const AnimateTab tab : kAnimateTabs) out.push_back({QVariant(static_cast<int>(tab)), animateTabLabel(tab), {}});
  return out;
}

}  // namespace

MotionToolsCard::MotionToolsCard(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("animate-tools-card"));
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);

  pills_ = new QWidget;
  auto* wrap = new QvWrapLayout(6, 6, pills_);
  wrap->setContentsMargins(0, 0, 0, 0);
  for (const AnimateTab tab : kAnimateTabs) {
    auto* pill = new PillToggle(animateTabLabel(tab));
    pill->setObjectName(QStringLiteral("animate-tab-%1").arg(static_cast<int>(tab)));
    pill->setOnTap([this, tab] { runMotionAction(actions_.setTab, tab); });
    wrap->addWidget(pill);
    tabPills_.push_back(pill);
  }
  column->addWidget(pills_);
  segments_ = new QvSegmented(tabSegments(), QVariant(0), 52);
  segments_->setObjectName(QStringLiteral("animate-tabs"));
  segments_->setOnChanged(
      [this](const QVariant& value) { runMotionAction(actions_.setTab, static_cast<AnimateTab>(value.toInt())); });
  column->addWidget(segments_);

  tabs_ = new QWidget;
  auto* stack = new QVBoxLayout(tabs_);
  stack->setContentsMargins(0, 0, 0, 0);
  preset_ = new PresetTab;
  tween_ = new TweenTab;
  events_ = new EventsTab;
  data_ = new DataTab;
  for (QWidget* tab : std::initializer_list<QWidget*>{preset_, tween_, events_, data_}) stack->addWidget(tab);
  stack->addStretch(1);
  scroll_ = new KeyFreeScroll(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded);
  scroll_->setWidgetResizable(true);
  // The tab's layout settles through posted layout requests that end at the viewport: only then is its
  // height for a width the one it will take.
  scroll_->viewport()->installEventFilter(this);
  column->addWidget(scroll_, 1);

  note_ = MotionText::hint(QString());
  note_->setObjectName(QStringLiteral("animate-note"));
  column->addSpacing(-4);
  column->addWidget(note_);
  keyBar_ = new KeyBar;
  column->addWidget(keyBar_);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(new PanelCard(content, QMargins(16, 16, 16, 16), QColor(QvColors::raised)));
  compact_ = false;
  setCompact(true);
}

void MotionToolsCard::setCompact(bool compact) {
  if (compact == compact_) return;
  compact_ = compact;
  pills_->setVisible(compact);
  segments_->setVisible(!compact);
  auto* column = static_cast<QVBoxLayout*>(scroll_->parentWidget()->layout());
  if (compact) {
    // Hugging its content: the tabs sit in the column itself. The columns holding the card end in a
    // stretch, so Preferred keeps it at its height; Maximum would cap it at the height hint, which leaves
    // out what the preset cards need at the width they get (heightForWidth), and the rows below them
    // would be placed over the cards.
    if (scroll_->widget() == tabs_) scroll_->takeWidget();
    column->insertWidget(column->indexOf(scroll_), tabs_);
    scroll_->hide();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  } else {
    column->removeWidget(tabs_);
    scroll_->setWidget(tabs_);
    tabs_->setAutoFillBackground(false);
    scroll_->show();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  }
  tabs_->show();
}

QWidget* MotionToolsCard::shownTab() const {
  switch (tab_) {
    case AnimateTab::preset: return preset_;
    case AnimateTab::tween: return tween_;
    case AnimateTab::events: return events_;
    case AnimateTab::data: return data_;
  }
  return preset_;
}

QString MotionToolsCard::noteText() const { return note_->text(); }

bool MotionToolsCard::noteShown() const { return !note_->isHidden(); }

int MotionToolsCard::wholePresetHeight() const {
  if (compact_) return 0;
  // The scroll area is the card's one part that takes what height is left, so the rest of the card stays
  // as high whatever the card's height. The room is measured without a scroll bar: the tab should fit
  // without one.
  const QSize room = scroll_->maximumViewportSize();
  return height() - room.height() + preset_->heightForWidth(room.width());
}

bool MotionToolsCard::eventFilter(QObject* watched, QEvent* event) {
  if (watched == scroll_->viewport() && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize)) {
    emit tabRoomChanged();
  }
  return QWidget::eventFilter(watched, event);
}

void MotionToolsCard::setState(const AnimateViewState& state) {
  actions_ = state.actions;
  tab_ = state.tab;
  for (std::size_t i = 0; i < tabPills_.size(); ++i) tabPills_[i]->setChosen(kAnimateTabs[i] == state.tab);
  segments_->setValue(QVariant(static_cast<int>(state.tab)));
  preset_->setVisible(state.tab == AnimateTab::preset);
  tween_->setVisible(state.tab == AnimateTab::tween);
  events_->setVisible(state.tab == AnimateTab::events);
  data_->setVisible(state.tab == AnimateTab::data);
  switch (state.tab) {
    case AnimateTab::preset: preset_->setState(state); break;
    case AnimateTab::tween: tween_->setState(state); break;
    case AnimateTab::events: events_->setState(state); break;
    case AnimateTab::data: data_->setState(state); break;
  }
  const bool noteShown = state.note && state.tab != AnimateTab::preset;
  note_->setVisible(noteShown);
  if (noteShown) {
    note_->setText(*state.note);
    note_->setStyle(QvType::caption().withColor(QColor(state.noteWarn ? QvColors::warning : QvColors::success)));
  }
  keyBar_->setState(state);
}

}  // namespace quorvel
