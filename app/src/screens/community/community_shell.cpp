/*
 * Joins the navigation scaffold, the page's body and a floating notice, and sends a chosen
 * destination either to the page's own action or to the router. The notice is outside the layout,
 * so placeNotice positions it over the body after a show or a resize. The page's onInfo and
 * onOwned run under runGuarded, with showNotice receiving the failure text.
 */
#include "app/src/screens/community/community_shell.h"

#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/routing/router.h"
#include "app/src/screens/community/community_destinations.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_notice_box.h"

namespace quorvel {

CommunityShell::CommunityShell(std::shared_ptr<Router> router, QString active, Options options, QWidget* parent)
    : QWidget(parent), router_(std::move(router)), options_(std::move(options)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  scaffold_ = new QvAdaptiveScaffold(CommunityDestinations::config(options_.ownedCount), std::move(active), this);
  layout->addWidget(scaffold_);
  const QPointer<CommunityShell> self(this);
  scaffold_->setOnSelect([self](const QString& id) {
    if (self) self->choose(id);
  });
  notice_ = new QvNoticeBox(this);
  notice_->hide();
}

CommunityShell::~CommunityShell() = default;

void CommunityShell::setBody(QWidget* body, BodyInfoSlot onInfo) {
  body_ = body;
  scaffold_->setBody(body);
  const QPointer<CommunityShell> self(this);
  auto tell = [self, onInfo = std::move(onInfo)](const QvBodyInfo& info) {
    if (self && onInfo) runGuarded(self.data(), &CommunityShell::showNotice, [&] { onInfo(info); });
  };
  // With body as the context object, the connection ends when the body is destroyed; the self
  // pointer inside tell covers the shell.
  connect(scaffold_, &QvAdaptiveScaffold::bodyInfoChanged, body, tell);
  tell(scaffold_->bodyInfo());
}

void CommunityShell::setOwnedCount(std::optional<int> ownedCount) {
  options_.ownedCount = ownedCount;
  scaffold_->setConfig(CommunityDestinations::config(ownedCount));
}

void CommunityShell::choose(const QString& id) {
  runGuarded(this, &CommunityShell::showNotice, [&] {
    if (id == CommunityDestinations::kOwnedId) {
      callCopy(options_.onOwned);
      return;
    }
    if (const std::optional<QString> location = CommunityDestinations::locationOf(id)) router_->go(*location);
  });
}

void CommunityShell::showNotice(const QString& text) {
  notice_->showFor(text, kNoticeMs);
  placeNotice();
}

void CommunityShell::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeNotice();
}

void CommunityShell::placeNotice() {
  // Without a body, or once it is destroyed and the QPointer is null, the whole frame serves as
  // the area.
  QRect area = rect();
  if (body_) area = QRect(body_->mapTo(this, QPoint(0, 0)), body_->size());
  notice_->placeIn(area);
  notice_->raise();
}

}  // namespace quorvel
