#pragma once
// A file an exporter produces: a name and its bytes. Exporters return these; they touch no files.

#include <string>

#include "core/src/io/bytes.h"

namespace quorvel {

// One output file; the name may hold "/" to place it in a subfolder.
struct ExportFile {
  std::string name;
  Bytes bytes;
};

}  // namespace quorvel
