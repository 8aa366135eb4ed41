#include "app/src/data/palettes/local_palette_store.h"

#include "app/src/async/atomic_file.h"
#include "app/src/data/palettes/palette_file.h"
#include "app/src/data/stored_json.h"
#include "core/src/util/json.h"

namespace quorvel {

LocalPaletteStore::LocalPaletteStore(QString root) : root_(std::move(root)) {}

namespace {

// Runs on a worker.
std::vector<PalettePtr> readPalettes(const QString& path, qint64 maxBytes) {
  const std::optional<Json> stored = StoredJson::read(path, maxBytes);
  if (!stored) return {};
  try {
    return PaletteFile::decode(*stored);
  } catch (...) {
    return {};
  }
}

}  // namespace

Future<std::vector<PalettePtr>> LocalPaletteStore::load() {
  return queue_.runOnWorker<std::vector<PalettePtr>>([path = filePath()] { return readPalettes(path, kMaxFileBytes); });
}

Future<void> LocalPaletteStore::save(std::vector<PalettePtr> palettes) {
  return queue_.runOnWorker<void>([root = root_, target = filePath(), palettes = std::move(palettes)] {
    AtomicFile::ensureFolder(root);
    const std::string text = StoredJson::compact(PaletteFile::encode(palettes));
    AtomicFile::write(target, QByteArrayView(text.data(), qsizetype(text.size())));
  });
}

}  // namespace quorvel
