/*
 * Writes exports to disk through a serial queue. The paths are worked out on the calling thread
 * and captured by value with the bytes, so the worker's job does not use the sink itself.
 */
#include "app/src/data/exports/local_export_sink.h"

#include "app/src/async/atomic_file.h"
#include "app/src/data/exports/export_names.h"

namespace quorvel {

Future<QString> LocalExportSink::save(const QString& name, QByteArray bytes) {
  const QString folder = this->folder();
  const QString target = folder + QLatin1Char('/') + ExportNames::safe(name);
  return queue_.runOnWorker<QString>([root = root_, folder, target, bytes = std::move(bytes)] {
    AtomicFile::ensureFolderInside(root, folder);
    AtomicFile::write(target, bytes);
    return target;
  });
}

}  // namespace quorvel
