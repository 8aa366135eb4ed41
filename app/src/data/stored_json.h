#pragma once
// The small JSON files of the storage root (settings, palettes, the project index and summaries, the
// version indexes): read leniently, written compactly.

#include <optional>
#include <string>

#include <QString>

#include "core/src/io/bytes.h"
#include "core/src/util/json.h"

namespace quorvel {

class StoredJson {
 public:
  StoredJson() = delete;

  // Far deeper than any store writes (three levels at most), far shallower than the recursion of
  // copying, printing or destroying a value can stand.
  static constexpr int kMaxDepth = 16;

  // The decoded content of the file, or nothing when it is missing, not a regular file, unreadable,
  // larger than maxBytes, or not parse() can read. Never throws.
  static std::optional<Json> read(const QString& path, qint64 maxBytes);
  // The decoded text, or nothing when it is not strict UTF-8, not valid JSON, or nested deeper than
  // kMaxDepth (checked before anything is built). Never throws.
  static std::optional<Json> parse(ByteView text);
  // Compact JSON text (no blanks). These files hold only texts, booleans and lists of them, where
  // the library's compact printer and the engine's rules agree (they differ only on reals).
  static std::string compact(const Json& value);
};

}  // namespace quorvel
