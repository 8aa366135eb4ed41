#pragma once
// An export sink that refuses every file as a full disk does, with the message "No space left on device",
// and records the names it was asked to save, so a test can tell what an export tried after a failure.

#include <exception>
#include <stdexcept>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "app/src/data/exports/export_sink.h"

namespace quorvel::test {

class FailingSink : public ExportSink {
 public:
  using ExportSink::save;
  Future<QString> save(const QString& name, QByteArray) override {
    names << name;
    return failedFuture<QString>(std::make_exception_ptr(std::runtime_error("No space left on device")));
  }
  QStringList names;
};

}  // namespace quorvel::test
