#include "app/src/data/palettes/local_palette_store.h"

#include "app/src/data/palettes/palette_file.h"
#include "core/src/util/json.h"

namespace quorvel {

LocalPaletteStore::LocalPaletteStore(QString root)
    : root_(std::move(root)), file_(std::make_shared<GuardedStoreFile>(filePath(), kMaxFileBytes)) {}

namespace {

// Runs on a worker. A file the reader refuses is moved aside by the next save.
std::vector<PalettePtr> readPalettes(GuardedStoreFile& file) {
  const std::optional<Json> stored = file.read();
  if (!stored) return {};
  try {
    return PaletteFile::decode(*stored);
  } catch (...) {
    file.refuse(std::current_exception());
    return {};
  }
}

}  // namespace

Future<std::vector<PalettePtr>> LocalPaletteStore::load() {
  return queue_.runOnWorker<std::vector<PalettePtr>>([file = file_] { return readPalettes(*file); });
}

Future<std::optional<KeptStoreFile>> LocalPaletteStore::unreadFile() {
  // In the queue's turn no load or save of the file runs: its lock is free, and nothing touches the disk.
  return queue_.runOnUiThread<std::optional<KeptStoreFile>>([file = file_] { return file->refused(); });
}

std::optional<KeptStoreFile> LocalPaletteStore::keptFile() const { return file_->setAside(); }

Future<void> LocalPaletteStore::save(std::vector<PalettePtr> palettes) {
  return queue_.runOnWorker<void>(
      [file = file_, palettes = std::move(palettes)] { file->write(PaletteFile::encode(palettes)); });
}

}  // namespace quorvel
