#pragma once
// The small JSON files of the storage root (settings, palettes): read leniently, written compactly.

#include <optional>
#include <string>

#include <QString>

#include "core/src/util/json.h"

namespace quorvel {

class StoredJson {
 public:
  StoredJson() = delete;
  // The decoded content of the file, or nothing when it is missing, unreadable, larger than maxBytes,
  // not strict UTF-8 or not valid JSON. Never throws.
  static std::optional<Json> read(const QString& path, qint64 maxBytes);
  // Compact JSON text (no blanks). These files hold only texts, booleans and lists of them, where
  // the library's compact printer and the engine's rules agree (they differ only on reals).
  static std::string compact(const Json& value);
};

}  // namespace quorvel
