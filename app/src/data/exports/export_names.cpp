/*
 * Turns text typed by users into names that can be used for files. One path replaces only what a
 * file name cannot hold and is applied again to each part of an archive path. The other folds text
 * down to a short ASCII slug.
 */
#include "app/src/data/exports/export_names.h"

#include <QStringList>

namespace quorvel {

QString ExportNames::safe(const QString& name) {
  static const QString kForbidden = QStringLiteral("\\/:*?\"<>|");
  QString cleaned = name;
  for (QChar& c : cleaned) {
    if (c.unicode() < 32 || kForbidden.contains(c)) c = QLatin1Char('_');
  }
  // Trimming comes before the test, so " .. " is caught as ".." too.
  cleaned = cleaned.trimmed();
  if (cleaned.isEmpty() || cleaned == QStringLiteral(".") || cleaned == QStringLiteral("..")) {
    return QStringLiteral("export");
  }
  return cleaned;
}

QString ExportNames::archiveEntry(const QString& name) {
  // Empty parts are kept and become "export" as well: "/x.png" gives "export/x.png".
  QStringList parts = name.split(QLatin1Char('/'));
  for (QString& part : parts) part = safe(part);
  return parts.join(QLatin1Char('/'));
}

QString FileNames::slug(const QString& text) {
  // Precomposed lower-case Vietnamese letters and their base letters, aligned position by position.
  static const QString kAccented = QStringLiteral(
      "àáạảãâầấậẩẫăằắặẳẵèéẹẻẽêềếệểễìíịỉĩòóọỏõôồốộổỗơờớợởỡùúụủũưừứựửữỳýỵỷỹđ");
  static const QString kBase = QStringLiteral(
      "aaaaaaaaaaaaaaaaaeeeeeeeeeeeiiiiiooooooooooooooooouuuuuuuuuuuyyyyyd");
  QString result;
  for (QChar c : text.toLower()) {
    const qsizetype folded = kAccented.indexOf(c);
    if (folded >= 0) c = kBase[folded];
    const char16_t u = c.unicode();
    if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9')) {
      result += c;
    } else if (!result.isEmpty() && !result.endsWith(QLatin1Char('_'))) {
      // The "_" is added only after a letter or digit, so "Phở - 2!" gives "pho_2_" here and
      // "pho_2" after the final chop.
      result += QLatin1Char('_');
    }
  }
  while (result.endsWith(QLatin1Char('_'))) result.chop(1);
  return result.isEmpty() ? QStringLiteral("x") : result;
}

}  // namespace quorvel
