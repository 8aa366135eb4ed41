#pragma once

#include <map>

#include "app/src/data/exports/export_sink.h"

namespace quorvel {

// Exports kept in memory under their cleaned names: what the export-sink provider gives when no file
// sink is installed, and a fake for tests. save answers "exports/<cleaned name>".
class MemoryExportSink : public ExportSink {
 public:
  using ExportSink::save;
  Future<QString> save(const QString& name, QByteArray bytes) override;

  const std::map<QString, QByteArray>& files() const { return files_; }

 private:
  std::map<QString, QByteArray> files_;
};

}  // namespace quorvel
