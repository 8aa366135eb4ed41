#include "app/src/data/palettes/local_palette_store.h"

#include "app/src/async/atomic_file.h"
#include "app/src/data/palettes/palette_file.h"
#include "app/src/data/stored_json.h"
#include "core/src/util/json.h"

namespace quorvel {

LocalPaletteStore::LocalPaletteStore(QString root) : root_(std::move(root)) {}

Future<std::vector<PalettePtr>> LocalPaletteStore::load() {
  const std::optional<Json> stored = StoredJson::read(filePath(), kMaxFileBytes);
  if (!stored) return readyFuture(std::vector<PalettePtr>());
  try {
    return readyFuture(PaletteFile::decode(*stored));
  } catch (...) {
    return readyFuture(std::vector<PalettePtr>());
  }
}

Future<void> LocalPaletteStore::save(std::vector<PalettePtr> palettes) {
  return queue_.runOnWorker<void>([root = root_, target = filePath(), palettes = std::move(palettes)] {
    AtomicFile::ensureFolder(root);
    const std::string text = StoredJson::compact(PaletteFile::encode(palettes));
    AtomicFile::write(target, QByteArrayView(text.data(), qsizetype(text.size())));
  });
}

}  // namespace quorvel
