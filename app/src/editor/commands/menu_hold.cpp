#include "app/src/editor/commands/menu_hold.h"

#include <QEvent>
#include <QWidget>

#include "app/src/editor/commands/menu_editor_holder.h"

namespace quorvel {

MenuHold::MenuHold(QWidget& page, MenuEditor& editor, std::shared_ptr<MenuEditorHolder> holder,
                   std::function<bool()> canAct)
    : page_(&page), editor_(editor), holder_(std::move(holder)), canAct_(std::move(canAct)) {
  page.installEventFilter(this);
  // A shown page that finds the holder empty (another page let it go) takes it.
  connect(holder_.get(), &MenuEditorHolder::changed, this, [this] {
    if (!holder_->hasEditor()) sync();
  });
  sync();
}

MenuHold::~MenuHold() {
  // Not to be offered the holder again on the way out.
  disconnect(holder_.get(), nullptr, this, nullptr);
  if (page_) page_->removeEventFilter(this);
  holder_->release(&editor_);
}

void MenuHold::sync() {
  // The menus follow the page, not the focus: a text field, a prompt over the window, the menu bar or a
  // focus lost with its widget all leave the shown page's menus working. A minimised window stays
  // visible to its widgets: only the page going away lets the menus go.
  if (page_ && page_->isVisible() && (!canAct_ || canAct_())) {
    holder_->set(&editor_);
  } else {
    holder_->release(&editor_);
  }
}

bool MenuHold::eventFilter(QObject* watched, QEvent* event) {
  if (watched == page_ && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) sync();
  return QObject::eventFilter(watched, event);
}

}  // namespace quorvel
