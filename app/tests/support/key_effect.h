#pragma once
// Whether a key pressed on a stop did something a user could notice. What can be noticed of a window is
// taken before the key and after it and compared: where the window is (the caller's words: a route and
// its page), the windows shown over it (menus, dialogs), the layers shown in it (overlays, sheets, menus,
// notices), which widget has the focus, the stop's own state and name as it tells them to assistive
// technology, and the window's picture. Nothing here asks whether the stop has an action: the key must change one of these.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QImage>
#include <QPointer>
#include <QString>

class QWidget;

namespace quorvel::test {

// What a user can notice of a window at one moment.
struct WindowSight {
  QString place;                           // the caller's words for where the window is
  std::vector<QPointer<QWidget>> windows;  // the top-level windows shown
  std::vector<QPointer<QWidget>> layers;   // the window's own children shown
  QPointer<QWidget> focus;
  QString stopState;  // the stop's enabled, selected and toggled states and its spoken name
  QImage picture;     // the window's picture, taken only when asked for
};

// What can be noticed of window now; place names where it is (empty when the caller has no words for it).
WindowSight sightOf(QWidget* window, QWidget* stop, const QString& place, bool withPicture = true);

// What changed between two sights, one word each ("place", "windows", "layers", "focus", "state",
// "picture"); empty when nothing did. The pictures count only when both sights have one.
std::vector<std::string> changesBetween(const WindowSight& before, const WindowSight& after);

// Presses key on stop, which has the focus, and returns what it changed. First what the key did at once
// and what it queued, with no timer run meanwhile, so that what moves by itself (a playing preview, a
// fade) has not moved. Only when that shows nothing, the background work the key started is let finish
// (an export writes its files, then says so) and the window is looked at again; its picture counts then
// only when it has stopped changing. place gives the caller's words for where the window is. None, and no
// key pressed, when the stop lost the focus or went while the work started before it ended.
std::optional<std::vector<std::string>> pressAndSee(QWidget* window, QWidget* stop, Qt::Key key,
                                                    const std::function<QString()>& place);

// Closes with Escape what opened over or in the window since before (a menu, a dialog, an overlay): to the
// newest window shown over it, else to the focus. Returns whether the windows and layers shown are those
// of before again. The window is made active again when a dialog took that from it.
bool closeWhatOpened(QWidget* window, const WindowSight& before);

}  // namespace quorvel::test
