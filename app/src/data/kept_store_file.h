#pragma once
// A store's own file (settings, palettes) that was there but that its reader refused, and where the
// store's first save moved it, so the new file could take its place without anything being lost.

#include <exception>

#include <QString>

namespace quorvel {

struct KeptStoreFile {
  QString path;
  // FileSystemError when the file could not be read; otherwise the refusal of its content.
  std::exception_ptr reason;
  // Where the refused file is kept now ("settings.unreadable.json" beside it); empty when nothing was
  // left at its path to move.
  QString keptAs;
};

}  // namespace quorvel
