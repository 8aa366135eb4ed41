/*
 * Derives both the dialog's filter text and a saved file's final name from one list of extensions.
 */
#include "app/src/platform/file_type_group.h"

namespace quorvel {

QString FileTypeGroup::nameFilter() const {
  QStringList patterns;
  for (const QString& extension : extensions) patterns << QStringLiteral("*.") + extension;
  return label + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QString FileTypeGroup::withExtension(const QString& path) const {
  if (extensions.isEmpty()) return path;
  for (const QString& extension : extensions) {
    // The dot is part of the match: with "qvl", "cat.QVL" stays as it is, but "catqvl" becomes
    // "catqvl.qvl".
    if (path.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive)) return path;
  }
  return path + QLatin1Char('.') + extensions.front();
}

FileTypeGroup projectFileGroup() {
  return {QStringLiteral("Dự án Quorvel"), {QStringLiteral("qvl")},
          {QStringLiteral("com.brenlow.quorvel.qvl"), QStringLiteral("public.data")}};
}

}  // namespace quorvel
