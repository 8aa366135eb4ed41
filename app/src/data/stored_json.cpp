#include "app/src/data/stored_json.h"

#include <QFile>

namespace quorvel {

std::optional<Json> StoredJson::read(const QString& path, qint64 maxBytes) {
  try {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    if (file.size() > maxBytes) return std::nullopt;
    const QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes) return std::nullopt;
    return parseJson(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  } catch (...) {
    return std::nullopt;
  }
}

std::string StoredJson::compact(const Json& value) {
  const Json leaves = value.flatten();
  for (const auto& leaf : leaves) {
    if (leaf.is_number_float()) throw std::logic_error("Stored JSON holds a real");
  }
  return value.dump();
}

}  // namespace quorvel
