#pragma once
// The keyboard's view of a window: the stops Tab reaches and whether each shows its focus and acts. A tap
// area must stand in view, have an action, and show a ring that can be seen on the picture (that its key
// then does something a user notices is seen by pressing it: key_effect.h); a control with a ring of its
// own (a slider, a game's stage) must show it the same way and act on the keys (a slider by having an
// action, anything else by taking an arrow); a text field shows its cursor; anything else that Tab
// reaches (a page, a frame, a scroll area) is a stop that shows nothing.

#include <functional>
#include <string>
#include <vector>

#include <QColor>
#include <QString>

class QWidget;

namespace quorvel::test {

// The name of a stop in reports: its spoken label, else its key, else its class.
QString stopName(const QWidget* stop);

// Presses Tab from the focus the window has (or from nothing) until a stop comes round again: the stops
// in the order Tab reaches them. at runs at each stop while it has the focus.
std::vector<QWidget*> tabStops(QWidget* window, const std::function<void(QWidget*)>& at);

// Whether the widget shows on screen: visible, and whole in each direction in which it fits the scroll
// areas it lies in (a card taller than its view shows a part of it).
bool inView(QWidget* widget);

// Why a stop that Tab has just reached fails, or "" when it stands in view, shows its focus and acts. A
// ring (a tap area's, or a QvFocusRing's) counts as shown when the window's picture shows it: see ringSeen.
std::string stopFault(QWidget* window, QWidget* stop);

// Whether the ring of the focused stop can be seen: at the middle of each edge of its bounds (a tap
// area's content, the part a QvFocusRing lies round), the ring's line (its outer 2 px) or the line just
// inside it stands out by 3:1 at least from what the picture showed there with the focus elsewhere; an
// edge scrolled out of a view smaller than the stop is let be. The stop keeps the focus, given back by Tab.
bool ringSeen(QWidget* window, QWidget* stop);

// A fault a keyboard walk finds: the page (a route's path, or a page's name), the window's size as
// "1280×800", and the fault's words as stopFault (or the walk) gives them.
struct PageFault {
  std::string page;
  std::string size;
  std::string fault;
};

// The faults a walk found, one a line, or "" when there are none.
std::string faultReport(const std::vector<PageFault>& found);

// WCAG's contrast ratio of two opaque colours, from 1 (the same) to 21 (black on white).
double contrast(const QColor& a, const QColor& b);

}  // namespace quorvel::test
