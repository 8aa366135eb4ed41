/*
 * Builds file names from a display name and a variant's slug, checks a new variant's name and
 * makes a list of archive entries unique. The base, stacked and archive names share one stem, so
 * their suffixes are what keep them apart. newNameError refuses names that would collide there,
 * and uniqueEntries settles duplicates that still reach an export.
 */
#include "app/src/screens/palette_swap/swap_names.h"

#include <set>

#include "app/src/data/exports/export_names.h"
#include "app/src/editor/common/ask_text.h"

namespace quorvel {

namespace {

QString slugOf(const std::string& name) { return FileNames::slug(QString::fromStdString(name)); }

// The display name as the start of a file name: a project's name comes from a file anyone can edit.
QString baseOf(const QString& displayName) { return ExportNames::safe(displayName); }

}  // namespace

QString SwapNames::fileOf(const QString& displayName, const std::vector<ColorVariant>& variants, int v) {
  if (v < 0 || v >= static_cast<int>(variants.size())) return baseOf(displayName) + QStringLiteral(".png");
  return baseOf(displayName) + QStringLiteral("_") + slugOf(variants[static_cast<std::size_t>(v)].name()) + QStringLiteral(".png");
}

QString SwapNames::stackedFile(const QString& displayName) { return baseOf(displayName) + QStringLiteral("_variants.png"); }

QString SwapNames::archiveFile(const QString& displayName) { return baseOf(displayName) + QStringLiteral("_variants.zip"); }

std::optional<QString> SwapNames::newNameError(const QString& name, const std::vector<ColorVariant>& variants) {
  if (name.isEmpty()) return kAskTextEmptyError;
  // Slugs are compared, not names, because only the slug reaches the file name: two different
  // names with one slug would give one file.
  const QString slug = FileNames::slug(name);
  // This slug would give fileOf the very name that stackedFile returns.
  if (slug == QStringLiteral("variants")) return QStringLiteral("Tên này dành cho sheet gộp");
  for (const ColorVariant& variant : variants) {
    if (slugOf(variant.name()) == slug) return QStringLiteral("Trùng tên tệp với biến thể đã có");
  }
  return std::nullopt;
}

QStringList SwapNames::uniqueEntries(const QStringList& names) {
  std::set<QString> taken;
  for (const QString& name : names) taken.insert(name.toLower());
  std::set<QString> used;
  QStringList out;
  for (const QString& name : names) {
    QString entry = name;
    // For a.png, a.png, a_2.png: the second entry skips a_2.png, which is in taken, and becomes
    // a_3.png; the third keeps its name.
    if (used.count(name.toLower()) != 0) {
      const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
      // A dot at position 0 is not an extension, so a second .png becomes .png_2.
      const QString stem = dot > 0 ? name.left(dot) : name;
      const QString extension = dot > 0 ? name.mid(dot) : QString();
      // A suffix never lands on a name that comes later in the list, nor on one already given.
      for (int n = 2;; ++n) {
        entry = stem + QStringLiteral("_") + QString::number(n) + extension;
        const QString key = entry.toLower();
        if (used.count(key) == 0 && taken.count(key) == 0) break;
      }
    }
    used.insert(entry.toLower());
    out << entry;
  }
  return out;
}

}  // namespace quorvel
