#include "app/src/platform/file_type_group.h"

namespace quorvel {

QString FileTypeGroup::nameFilter() const {
  QStringList patterns;
  for (const QString& extension : extensions) patterns << QStringLiteral("*.") + extension;
  return label + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

FileTypeGroup projectFileGroup() {
  return {QStringLiteral("Dự án Quorvel"), {QStringLiteral("qvl")},
          {QStringLiteral("com.brenlow.quorvel.qvl"), QStringLiteral("public.data")}};
}

}  // namespace quorvel
