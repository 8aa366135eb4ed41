#include "app/tests/support/key_effect.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <optional>

#include "app/src/app/pending_work.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/key_input.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel::test {

namespace {

// The widgets in an order of their own, so that two lists of the same widgets compare equal whatever
// order they were raised in.
std::vector<QPointer<QWidget>> sorted(const QList<QWidget*>& widgets) {
  std::vector<QPointer<QWidget>> shown;
  for (QWidget* widget : widgets) {
    if (widget->isVisible()) shown.emplace_back(widget);
  }
  std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.data() < b.data(); });
  return shown;
}

// What the stop tells assistive technology of itself: the states a tap area exposes (selected, toggled,
// enabled) and its spoken name. Read from the widget, as the accessibility interface reads them.
QString stateOf(QWidget* stop) {
  if (!stop) return {};
  const auto text = [](std::optional<bool> on) { return on ? QString::number(int(*on)) : QStringLiteral("-"); };
  QString state = QString::number(int(stop->isEnabled())) + u'|' + stop->accessibleName() + u'|' + stop->accessibleDescription();
  if (const auto* area = qobject_cast<const QvTapArea*>(stop)) {
    state += u'|' + text(area->selected()) + text(area->toggled()) + u'|' + area->semanticLabel();
  }
  return state;
}

// Runs what the key queued (continuations, layouts, shows) with no timer run meanwhile.
void runQueued() {
  for (int round = 0; round < 8; ++round) QCoreApplication::sendPostedEvents();
}

// Long enough for a frame clock (a frame every 16 ms) and a stepped playback to have moved on.
constexpr int kStillMs = 120;

QImage pictureOf(QWidget* window) { return window->grab().toImage(); }

bool sameShown(const WindowSight& a, const WindowSight& b) { return a.windows == b.windows && a.layers == b.layers; }

// The newest window shown over the window that was not shown before: a popup first, then a dialog.
QWidget* openedWindow(QWidget* window, const WindowSight& before) {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window) return modal;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    const bool wasShown = std::find(before.windows.begin(), before.windows.end(), top) != before.windows.end();
    if (top != window && top->isVisible() && !wasShown) return top;
  }
  return nullptr;
}

}  // namespace

WindowSight sightOf(QWidget* window, QWidget* stop, const QString& place, bool withPicture) {
  WindowSight sight;
  sight.place = place;
  sight.windows = sorted(QApplication::topLevelWidgets());
  sight.layers = sorted(window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
  sight.focus = QApplication::focusWidget();
  sight.stopState = stateOf(stop);
  if (withPicture) sight.picture = pictureOf(window);
  return sight;
}

std::vector<std::string> changesBetween(const WindowSight& before, const WindowSight& after) {
  std::vector<std::string> changes;
  if (before.place != after.place) changes.emplace_back("place");
  if (before.windows != after.windows) changes.emplace_back("windows");
  if (before.layers != after.layers) changes.emplace_back("layers");
  if (before.focus != after.focus) changes.emplace_back("focus");
  if (before.stopState != after.stopState) changes.emplace_back("state");
  if (!before.picture.isNull() && !after.picture.isNull() && before.picture != after.picture) {
    changes.emplace_back("picture");
  }
  return changes;
}

std::optional<std::vector<std::string>> pressAndSee(QWidget* window, QWidget* stop, Qt::Key key,
                                                    const std::function<QString()>& place) {
  const QPointer<QWidget> pressed = stop;
  // What earlier keys started ends first, so that its answer is not taken for this key's.
  finishPendingWork();
  runQueued();
  if (!pressed || !pressed->hasFocus()) return std::nullopt;
  const WindowSight before = sightOf(window, pressed, place());
  qvtest::pressKey(window, key);
  runQueued();
  const WindowSight at = sightOf(window, pressed, place());
  std::vector<std::string> changes = changesBetween(before, at);
  if (!changes.empty()) return changes;

  // Nothing at once: the key may have started work whose answer shows only when it comes back.
  finishPendingWork();
  drainEvents();
  WindowSight later = sightOf(window, pressed, place(), false);
  changes = changesBetween(before, later);
  const QImage settled = pictureOf(window);
  if (settled != at.picture) {
    QTest::qWait(kStillMs);
    if (pictureOf(window) == settled) changes.emplace_back("picture");
  }
  return changes;
}

bool closeWhatOpened(QWidget* window, const WindowSight& before) {
  for (int presses = 0; presses < 4 && !sameShown(before, sightOf(window, nullptr, {}, false)); ++presses) {
    if (QWidget* opened = openedWindow(window, before)) {
      // Straight to it: a menu or dialog may be closing already, and then it is never shown to wait for.
      QWidget* receiver = opened->focusWidget() ? opened->focusWidget() : opened;
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(receiver, &press);
    } else {
      qvtest::pressKey(window, Qt::Key_Escape);
    }
    drainEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  if (!window->isActiveWindow()) activateWindow(window);
  return sameShown(before, sightOf(window, nullptr, {}, false));
}

}  // namespace quorvel::test
