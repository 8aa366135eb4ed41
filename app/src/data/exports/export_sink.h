#pragma once
// Where every export of every tool goes: a file name (with its extension) and the bytes in, the path to
// show the user out. Every sink cleans the name with ExportNames::safe first.

#include <QByteArray>
#include <QString>

#include "app/src/async/future.h"
#include "core/src/io/bytes.h"

namespace quorvel {

class ExportSink {
 public:
  virtual ~ExportSink() = default;
  // A later export of the same cleaned name replaces the earlier one.
  virtual Future<QString> save(const QString& name, QByteArray bytes) = 0;
  // The same for the engine's byte lists.
  Future<QString> save(const QString& name, const Bytes& bytes) {
    return save(name, QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
  }
};

}  // namespace quorvel
