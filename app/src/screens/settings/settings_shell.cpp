/*
 * Frames a settings page by moving one long-lived scrolling body between three arrangements, while
 * the navigation is rebuilt for each. Construction, showing, resizing and media changes all lead
 * to relayout(), which picks the arrangement from the hinge and width and replaces the widgets
 * only when that choice changes. The body's width then goes through syncContentWidth() to the
 * page's handler. Navigation and that handler run guarded, so their failures end in the notice,
 * which is kept on top.
 */
#include "app/src/screens/settings/settings_shell.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/routing/screens.h"
#include "app/src/screens/settings/settings_navigation.h"
#include "design/src/qv_adaptive_info.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_media_query.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_hinge_split.h"
#include "design/src/widgets/qv_notice_box.h"
#include "design/src/widgets/qv_scroll_area.h"

namespace quorvel {

// The page's content inside the body's insets.
class SettingsShell::BodyHolder : public QWidget {
 public:
  BodyHolder() {
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
  }
  void setContent(QWidget* content) {
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->addWidget(content);
    // The stretch takes the spare height, so content shorter than the view stays at the top.
    layout->addStretch(1);
  }
};

SettingsShell::SettingsShell(std::shared_ptr<Router> router, QString screenId, QWidget* parent)
    : QWidget(parent), router_(std::move(router)), screenId_(std::move(screenId)) {
  // It holds the keyboard when nothing inside does, and a click on its surface keeps it there; it is no
  // Tab stop, as it shows no focus of its own.
  setFocusPolicy(Qt::ClickFocus);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->setSpacing(0);

  holder_ = new BodyHolder;
  auto* bodyScroll = new QvScrollArea(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded, this);
  bodyScroll->setContent(holder_);
  bodyScroll_ = bodyScroll;
  // A layout may size the body after relayout() has returned; the filter catches that resize and
  // passes the new width on.
  bodyScroll_->installEventFilter(this);

  notice_ = new QvNoticeBox(this);
  notice_->hide();
  // Comes last because relayout() uses the holder, the scroll area and the notice.
  relayout();
}

SettingsShell::~SettingsShell() = default;

void SettingsShell::setContent(QWidget* content, ContentWidth onWidth) {
  content_ = content;
  onWidth_ = std::move(onWidth);
  holder_->setContent(content);
  // Real widths are clamped to zero or more, so -1 matches none of them and the new handler is
  // told its width at once.
  contentWidth_ = -1;
  syncContentWidth();
}

SettingsShell::Arrangement SettingsShell::arrangementFor(bool verticalHinge, double width) {
  // The hinge is tested first: 1200 px with a vertical hinge splits, and without one gets the
  // sidebar. At 599 px even a hinged window gets the top bar.
  if (verticalHinge && width >= kHingeMinWidth) return Arrangement::hingeSplit;
  if (width >= kSidebarMinWidth) return Arrangement::sidebar;
  return Arrangement::topBar;
}

QMargins SettingsShell::bodyInsets(Arrangement arrangement) {
  switch (arrangement) {
    case Arrangement::hingeSplit:
      return {20, 20, 20, 20};
    case Arrangement::sidebar:
      return {28, 24, 28, 24};
    case Arrangement::topBar:
      break;
  }
  return {16, 16, 16, 24};
}

void SettingsShell::rebuildNavigation(Arrangement arrangement) {
  // The callbacks hold a guarded pointer, so one that runs after the frame is gone does nothing.
  const QPointer<SettingsShell> self(this);
  SettingsNavigation::Actions actions;
  actions.onBack = [self] {
    if (self) self->back();
  };
  actions.onSection = [self](const SettingsSection& section) {
    if (self) self->go(section);
  };
  // When the old arrangement owned the navigation, deleting it has already cleared this pointer,
  // and deleting null does nothing.
  delete nav_;
  switch (arrangement) {
    case Arrangement::hingeSplit:
      nav_ = SettingsNavigation::sidebar(screenId_, actions, false);
      break;
    case Arrangement::sidebar:
      nav_ = SettingsNavigation::sidebar(screenId_, actions, true);
      nav_->setFixedWidth(kSidebarWidth);
      break;
    case Arrangement::topBar:
      nav_ = SettingsNavigation::topBar(screenId_, actions);
      break;
  }
}

void SettingsShell::relayout() {
  const QvAdaptiveInfo info = QvAdaptiveInfo::of(this);
  const Arrangement arrangement = arrangementFor(info.hasVerticalHinge(), width());
  splitHinge_.reset();
  if (arrangement == Arrangement::hingeSplit) {
    // A hinge that misses the frame is still the window's hinge: split where the window has it.
    splitHinge_ = info.hingeIn(QPointF(mapTo(window(), QPoint(0, 0))), QSizeF(size()));
    if (!splitHinge_) splitHinge_ = info.hinge();
  }
  // shown_ starts as topBar, so arranged_ is what makes a narrow frame build its first top bar
  // instead of returning here. Later calls with the same arrangement keep the widgets and at most
  // move the split.
  if (arranged_ && arrangement == shown_) {
    if (arrangement == Arrangement::hingeSplit) static_cast<QvHingeSplit*>(arrangement_.data())->setHinge(splitHinge_);
    return;
  }
  // The body outlives every arrangement: take it out before the old one goes.
  bodyScroll_->setParent(this);
  delete arrangement_;
  shown_ = arrangement;
  arranged_ = true;
  rebuildNavigation(arrangement);
  holder_->layout()->setContentsMargins(bodyInsets(arrangement));
  switch (arrangement) {
    case Arrangement::hingeSplit:
      arrangement_ = new QvHingeSplit(nav_, bodyScroll_, splitHinge_, kHingeGap);
      break;
    case Arrangement::sidebar:
    case Arrangement::topBar: {
      arrangement_ = new QWidget;
      QBoxLayout* layout = arrangement == Arrangement::sidebar ? static_cast<QBoxLayout*>(new QHBoxLayout(arrangement_))
                                                                : new QVBoxLayout(arrangement_);
      layout->setContentsMargins(0, 0, 0, 0);
      layout->setSpacing(0);
      layout->addWidget(nav_);
      layout->addWidget(bodyScroll_, 1);
      break;
    }
  }
  layout()->addWidget(arrangement_);
  nav_->show();
  // Reparenting with setParent() hides a widget, so the body must be shown again explicitly.
  bodyScroll_->show();
  arrangement_->show();
  // The new arrangement was added above its older siblings and would cover the notice.
  notice_->raise();
  syncContentWidth();
}

void SettingsShell::syncContentWidth() {
  const QMargins insets = bodyInsets(shown_);
  // In a 1000 px frame the sidebar leaves the body 780 px; less 28 on each side, the page is told
  // 724. A body narrower than its insets gives 0.
  const double width = std::max(0, bodyScroll_->width() - insets.left() - insets.right());
  if (width == contentWidth_) return;
  // Stored before the handler runs, so a nested sync at the same width returns early instead of
  // calling it again.
  contentWidth_ = width;
  runGuarded(this, &SettingsShell::failed, [&] { callCopy(onWidth_, width); });
}

void SettingsShell::go(const SettingsSection& section) {
  runGuarded(this, &SettingsShell::failed, [&] {
    // The path is empty for a section without an id and for an id with no known path; both end in
    // the missing-section note.
    const std::optional<QString> path = section.screenId ? Screens::pathOf(*section.screenId) : std::nullopt;
    if (path) return router_->go(*path);
    showNotice(SettingsSections::missingText(section));
  });
}

void SettingsShell::back() {
  runGuarded(this, &SettingsShell::failed, [&] { router_->go(Locations::of(ScreenIds::kDesktop)); });
}

void SettingsShell::showNotice(const QString& text, int durationMs) {
  notice_->showFor(text, durationMs);
  placeNotice();
}

void SettingsShell::failed(const QString& text) { showNotice(text); }

void SettingsShell::placeNotice() {
  notice_->placeIn(rect());
  notice_->raise();
}

bool SettingsShell::eventFilter(QObject* watched, QEvent* event) {
  // The resize is only observed: the event still goes on to the scroll area.
  if (watched == bodyScroll_ && event->type() == QEvent::Resize) syncContentWidth();
  return QWidget::eventFilter(watched, event);
}

void SettingsShell::keyPressEvent(QKeyEvent* event) {
  // Held keys repeat the way back; it is the same page either way.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    back();
    return;
  }
  // Other keys, and Escape with a modifier, are left for the parent widget.
  event->ignore();
}

void SettingsShell::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), QColor::fromRgba(QvColors::surface)); }

void SettingsShell::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  relayout();
  placeNotice();
}

void SettingsShell::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The frame can be shown many times; the unique connection keeps each change to one relayout()
  // call.
  connect(QvMediaQuery::watch(this), &QvMediaQuery::changed, this, &SettingsShell::relayout, Qt::UniqueConnection);
  relayout();
  // Focus already inside the frame stays where it is. With no focused widget the test is false and
  // the frame takes the keyboard.
  if (!isAncestorOf(QApplication::focusWidget())) setFocus(Qt::OtherFocusReason);
}

}  // namespace quorvel
