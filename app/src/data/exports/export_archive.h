#pragma once
// The ZIP of every multi-file export. Each entry name passes through ExportNames::archiveEntry on its way
// in: names are built from texts read from files anyone can edit (a project's, a layer's or a palette's
// name), and none of them may make an entry that unpacks outside its folder.

#include <vector>

#include "core/src/game/export/export_file.h"
#include "core/src/io/bytes.h"
#include "core/src/io/zip.h"

namespace quorvel {

class ExportArchive {
 public:
  ExportArchive() = delete;

  // The archive of the files as Exporter::zip makes it (PNG entries stored, the rest deflated).
  // ArgumentError as Zip::encode, also for two names that are the same once made safe.
  static Bytes zip(std::vector<ExportFile> files);
  // The archive of the entries as Zip::encode makes it.
  static Bytes zip(std::vector<ZipEntry> entries);
};

}  // namespace quorvel
