#pragma once
// A file an exporter produces: a name and its bytes. Exporters return these; they touch no files.

#include <string>
#include <string_view>
#include <utility>

#include "core/src/io/bytes.h"

namespace quorvel {

// One output file; the name may hold "/" to place it in a subfolder.
struct ExportFile {
  std::string name;
  Bytes bytes;
};

// A file holding the text's bytes unchanged: the engine's texts are UTF-8 already.
inline ExportFile textFile(std::string name, std::string_view text) {
  return ExportFile{std::move(name), Bytes(text.begin(), text.end())};
}

}  // namespace quorvel
