#pragma once
// A popup menu of labelled choices that answers through a callback, never through a nested event loop.
// Whatever closes it (a choice, a click elsewhere, Escape), the answer (the chosen value, or none when
// dismissed) comes one turn of the event loop later, and only while its receiver still exists.

#include <functional>
#include <optional>
#include <vector>

#include <QPoint>
#include <QString>

class QMenu;
class QObject;
class QWidget;

struct QvMenuChoice {
  QString label;
  int value = 0;
};

class QvChoiceMenu {
 public:
  QvChoiceMenu() = delete;

  // Opens the menu at globalPos, on the raised surface, as a child of parent (which must outlive it), and
  // returns it; it deletes itself once closed. answer runs with the choice's value or none while receiver
  // exists, and is dropped when receiver is gone by then.
  static QMenu* open(QWidget* parent, QObject* receiver, const std::vector<QvMenuChoice>& choices, QPoint globalPos,
                     std::function<void(std::optional<int>)> answer);
};
