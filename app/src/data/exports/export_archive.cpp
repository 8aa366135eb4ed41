/*
 * Packs files or ready entries into a ZIP, rewriting each name first so that the encoder's checks
 * meet the final names.
 */
#include "app/src/data/exports/export_archive.h"

#include <string>

#include <QString>

#include "app/src/data/exports/export_names.h"
#include "core/src/game/sheets/sprite_sheet_export.h"

namespace quorvel {

namespace {

std::string safeEntry(const std::string& name) {
  return ExportNames::archiveEntry(QString::fromStdString(name)).toStdString();
}

}  // namespace

Bytes ExportArchive::zip(std::vector<ExportFile> files) {
  for (ExportFile& file : files) file.name = safeEntry(file.name);
  return Exporter::zip(files);
}

// The by-value parameter lets names be rewritten without touching a list the caller passed as a
// copy.
Bytes ExportArchive::zip(std::vector<ZipEntry> entries) {
  for (ZipEntry& entry : entries) entry.name = safeEntry(entry.name);
  return Zip::encode(entries);
}

}  // namespace quorvel
