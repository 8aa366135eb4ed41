#pragma once

#include <QString>

#include "app/src/async/serial_queue.h"
#include "app/src/data/exports/export_sink.h"

namespace quorvel {

// Exports as files R/exports/<cleaned name> (R the storage root), each written on a worker through a
// temporary file of its own. Saves run one after another in call order, so the target always holds the
// last complete export.
class LocalExportSink : public ExportSink {
 public:
  explicit LocalExportSink(QString root) : root_(std::move(root)) {}

  using ExportSink::save;
  // The full path of the written file; file-system errors fail the future, the previous file stays.
  Future<QString> save(const QString& name, QByteArray bytes) override;

  QString folder() const { return root_ + QStringLiteral("/exports"); }

 private:
  QString root_;
  SerialQueue queue_;
};

}  // namespace quorvel
