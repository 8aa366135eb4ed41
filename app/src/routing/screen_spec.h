#pragma once
// One screen of the application as the registry names it: its id, route path, Vietnamese title, group,
// design frame and the screens it leads to.

#include <QString>
#include <QStringList>

namespace quorvel {

struct ScreenSpec {
  QString id;           // upper camel case, unique in the registry
  QString path;         // "/" and lower-case kebab case
  QString title;
  QString group;        // heading of the group the screen belongs to
  int width = 0;        // design frame, logical pixels
  int height = 0;
  QString description;  // empty when there is none
  QStringList links;    // ids of the screens this one leads to, in alphabetical order
  // False only for the pages the route table makes outside the registry (trash, not found).
  bool inDesign = true;

  friend bool operator==(const ScreenSpec&, const ScreenSpec&) = default;
};

}  // namespace quorvel
