#pragma once
// An export sink that refuses every file as a full disk does, with the message "No space left on device",
// and records the names it was asked to save, so a test can tell what an export tried after a failure.
// The sink stands in for the disk below the export, so no file layer is involved.

#include <exception>
#include <stdexcept>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "app/src/data/exports/export_sink.h"

namespace quorvel::test {

// The failure of a save to a full disk as a sink reports it; the toast shows its message.
inline std::exception_ptr noSpaceLeft() {
  return std::make_exception_ptr(std::runtime_error("No space left on device"));
}

class FailingSink : public ExportSink {
 public:
  using ExportSink::save;
  Future<QString> save(const QString& name, QByteArray) override {
    names << name;
    return failedFuture<QString>(noSpaceLeft());
  }
  QStringList names;
};

}  // namespace quorvel::test
