/*
 * Looks up a kind's description and default tag in its row of kProjectKindTable, and finds a kind
 * from its value name.
 */
#include "app/src/data/projects/project_kind.h"

#include "design/src/qv_string.h"

namespace quorvel {

QString ProjectKinds::description(ProjectKind kind) { return qvString(kProjectKindTable.extra(kind).description); }
QString ProjectKinds::defaultTag(ProjectKind kind) { return qvString(kProjectKindTable.extra(kind).defaultTag); }

ProjectKind ProjectKinds::byName(const QString& name) {
  return kProjectKindTable.fromName(name.toStdString(), ProjectKind::sprite);
}

}  // namespace quorvel
