/*
 * Keeps exports in a map instead of on disk, answering with a future that is already finished.
 */
#include "app/src/data/exports/memory_export_sink.h"

#include "app/src/data/exports/export_names.h"

namespace quorvel {

Future<QString> MemoryExportSink::save(const QString& name, QByteArray bytes) {
  const QString cleaned = ExportNames::safe(name);
  files_[cleaned] = std::move(bytes);
  return readyFuture(QStringLiteral("exports/") + cleaned);
}

}  // namespace quorvel
