/*
 * Joins the adaptive scaffold, the page's body and a floating notice into one frame. A chosen
 * destination goes from the scaffold through go() to the router, and body information flows from
 * the scaffold to the body. The notice lies outside the layout, so it is placed by hand on each
 * resize and each showing.
 */
#include "app/src/screens/library/library_shell.h"

#include <QVBoxLayout>

#include "app/src/routing/router.h"
#include "app/src/screens/library/library_body.h"
#include "app/src/screens/library/library_destinations.h"
#include "app/src/screens/library/local_status.h"
#include "design/src/widgets/qv_adaptive_scaffold.h"
#include "design/src/widgets/qv_notice_box.h"

namespace quorvel {

LibraryShell::LibraryShell(std::shared_ptr<Router> router, QString active, std::optional<SyncCard::Content> sync,
                           QWidget* parent)
    : QWidget(parent), router_(std::move(router)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  scaffold_ = new QvAdaptiveScaffold(LibraryDestinations::config(), std::move(active), this);
  layout->addWidget(scaffold_);
  // The router outlives every page; the frame is gone before the container is.
  Router* target = router_.get();
  // The callback holds a plain pointer, so it doesn't prolong the router's life.
  scaffold_->setOnSelect([target](const QString& id) { go(*target, id); });
  if (sync) {
    syncCard_ = new SyncCard(std::move(*sync));
    scaffold_->setSidebarFooter(syncCard_);
  } else {
    scaffold_->setSidebarFooter(new LocalStatus(false));
  }
  // The rail shows the compact local status even when the sidebar has a sync card.
  scaffold_->setRailFooter(new LocalStatus(true));

  notice_ = new QvNoticeBox(this);
  notice_->hide();
}

LibraryShell::~LibraryShell() = default;

void LibraryShell::setBody(LibraryBody* body) {
  body_ = body;
  scaffold_->setBody(body);
  connect(scaffold_, &QvAdaptiveScaffold::bodyInfoChanged, body, &LibraryBody::setBodyInfo);
  // The signal reports only later changes, so the body gets the current information once here.
  body->setBodyInfo(scaffold_->bodyInfo());
}

void LibraryShell::showNotice(const QString& text) {
  notice_->showFor(text, kNoticeMs);
  placeNotice();
}

void LibraryShell::go(Router& router, const QString& id) {
  if (const std::optional<QString> location = LibraryDestinations::locationOf(id)) router.go(*location);
}

void LibraryShell::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeNotice();
}

void LibraryShell::placeNotice() {
  QRect area = rect();
  // Before a body is set, or after it is destroyed, body_ is null and the notice uses the whole
  // frame. mapTo needs the body to be inside this widget.
  if (body_) area = QRect(body_->mapTo(this, QPoint(0, 0)), body_->size());
  notice_->placeIn(area);
  notice_->raise();
}

}  // namespace quorvel
