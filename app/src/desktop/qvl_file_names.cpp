/*
 * Turns a project name into a file name: " a/b " gives "a_b.qvl" and a blank name "du_an.qvl".
 */
#include "app/src/desktop/qvl_file_names.h"

namespace quorvel {

QString qvlFileName(const QString& projectName) {
  static const QString kReserved = QStringLiteral("/\\:*?\"<>|");
  QString name = projectName.trimmed();
  for (QChar& c : name) {
    if (kReserved.contains(c)) c = QLatin1Char('_');
  }
  if (name.isEmpty()) name = QStringLiteral("du_an");
  return name + QStringLiteral(".qvl");
}

}  // namespace quorvel
