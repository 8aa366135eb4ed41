#pragma once
// A popup menu of labelled choices that answers through a callback, never through a nested event loop.
// Whatever closes it (a choice, a click elsewhere, Escape), the answer (the chosen value, or none when
// dismissed) comes one turn of the event loop later, and only while owner still exists.

#include <functional>
#include <optional>
#include <vector>

#include <QPoint>
#include <QString>

class QMenu;
class QWidget;

namespace quorvel {

struct MenuChoice {
  QString label;
  int value = 0;
};

class ChoiceMenu {
 public:
  ChoiceMenu() = delete;

  // Opens the menu at globalPos, as a child of owner's window, and returns it; it deletes itself once
  // closed. answer runs with the choice's value or none.
  static QMenu* open(QWidget* owner, const std::vector<MenuChoice>& choices, QPoint globalPos,
                     std::function<void(std::optional<int>)> answer);
};

}  // namespace quorvel
