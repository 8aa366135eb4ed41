#include "app/src/editor/canvas/space_key_watch.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace quorvel {

SpaceKeyWatch::SpaceKeyWatch() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

SpaceKeyWatch::~SpaceKeyWatch() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool SpaceKeyWatch::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      // A key event passes the filter once per object it is delivered to; setting the state is idempotent.
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Space && !key->isAutoRepeat()) held_ = event->type() == QEvent::KeyPress;
      break;
    }
    case QEvent::ApplicationDeactivate:
      // The release of a Space held while the application lost the keyboard never arrives.
      held_ = false;
      break;
    default:
      break;
  }
  return false;
}

}  // namespace quorvel
