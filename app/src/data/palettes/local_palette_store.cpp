#include "app/src/data/palettes/local_palette_store.h"

#include "app/src/async/atomic_file.h"
#include "app/src/data/stored_json.h"

namespace quorvel {

namespace {

std::vector<PalettePtr> decode(const Json& list) {
  std::vector<PalettePtr> palettes;
  for (const Json& entry : json::asArray(list)) {
    json::asObject(entry);
    const std::string& name = json::asString(json::member(entry, "name"));
    std::vector<Color> colors;
    for (const Json& text : json::asArray(json::member(entry, "colors"))) {
      colors.push_back(Rgba::parseHex(json::asString(text)));
    }
    palettes.push_back(std::make_shared<const Palette>(name, std::move(colors)));
  }
  return palettes;
}

}  // namespace

LocalPaletteStore::LocalPaletteStore(QString root) : root_(std::move(root)) {}

Future<std::vector<PalettePtr>> LocalPaletteStore::load() {
  const std::optional<Json> stored = StoredJson::read(filePath(), kMaxFileBytes);
  if (!stored) return readyFuture(std::vector<PalettePtr>());
  try {
    return readyFuture(decode(*stored));
  } catch (...) {
    return readyFuture(std::vector<PalettePtr>());
  }
}

Future<void> LocalPaletteStore::save(std::vector<PalettePtr> palettes) {
  return queue_.run<void>([root = root_, target = filePath(), counter = counter_, palettes = std::move(palettes)] {
    AtomicFile::ensureFolder(root);
    Json list = Json::array();
    for (const PalettePtr& palette : palettes) list.push_back(palette->toJson());
    const std::string text = StoredJson::compact(list);
    const QString temporary = QStringLiteral("%1.%2.tmp").arg(target).arg((*counter)++);
    AtomicFile::write(target, temporary, QByteArrayView(text.data(), qsizetype(text.size())));
  });
}

}  // namespace quorvel
