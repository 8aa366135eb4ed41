#pragma once
// A store's own file (settings, palettes) that is there but that its reader refused: the store keeps it
// as it is for the rest of the run and saves nothing over it.

#include <exception>

#include <QString>

namespace quorvel {

struct KeptStoreFile {
  QString path;
  // FileSystemError when the file could not be read; otherwise the refusal of its content.
  std::exception_ptr reason;
};

}  // namespace quorvel
