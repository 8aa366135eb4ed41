#include "app/src/data/palettes/local_palette_store.h"

#include "app/src/data/palettes/palette_file.h"
#include "core/src/util/json.h"

namespace quorvel {

LocalPaletteStore::LocalPaletteStore(QString root)
    : root_(std::move(root)), file_(std::make_shared<GuardedStoreFile>(filePath(), kMaxFileBytes)) {}

Future<std::vector<PalettePtr>> LocalPaletteStore::load() {
  const std::optional<Json> stored = file_->read();
  if (!stored) return readyFuture(std::vector<PalettePtr>());
  try {
    return readyFuture(PaletteFile::decode(*stored));
  } catch (...) {
    file_->refuse();
    return readyFuture(std::vector<PalettePtr>());
  }
}

Future<void> LocalPaletteStore::save(std::vector<PalettePtr> palettes) {
  return queue_.runOnWorker<void>(
      [file = file_, palettes = std::move(palettes)] { file->write(PaletteFile::encode(palettes)); });
}

}  // namespace quorvel
