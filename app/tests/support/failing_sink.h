#pragma once
// An export sink that refuses every file as a full disk does, with the message "No space left on device".

#include <exception>
#include <stdexcept>

#include <QByteArray>
#include <QString>

#include "app/src/data/exports/export_sink.h"

namespace quorvel::test {

class FailingSink : public ExportSink {
 public:
  using ExportSink::save;
  Future<QString> save(const QString&, QByteArray) override {
    return failedFuture<QString>(std::make_exception_ptr(std::runtime_error("No space left on device")));
  }
};

}  // namespace quorvel::test
