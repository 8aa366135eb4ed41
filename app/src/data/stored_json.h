#pragma once
// The small JSON files of the storage root (settings, palettes, the project index and summaries, the
// version indexes): read leniently, written compactly, and never written larger than their reader takes.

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
  // The decoded content of the file, or nothing when no file is at path. A file that is there but
  // refused (FileSystemError: not a regular file, unreadable, larger than maxBytes; FormatError: not
  // what parse() reads) throws: a store tells a refused file from a missing one, so that it never
  // saves an empty store over a file it could not read.
  static std::optional<Json> readExisting(const QString& path, qint64 maxBytes);
  // The decoded text, or nothing when it is not strict UTF-8, not valid JSON, or nested deeper than
  // kMaxDepth (checked before anything is built). Never throws.
  static std::optional<Json> parse(ByteView text);
  // Compact JSON text (no blanks), in time linear in its size. These files hold only texts, booleans,
  // integers and lists and objects of them, where the library's compact printer and the engine's rules
  // agree (they differ only on reals): logic_error for a real or for nesting deeper than kMaxDepth.
  static std::string compact(const Json& value);
  // The compact text of value for the file at path. FileSystemError (a write, Cause::tooLarge) when it is
  // larger than maxBytes, the reader's limit: a store checks every text before it touches any file.
  static std::string compactWithin(const QString& path, const Json& value, qint64 maxBytes);
  // Replaces the file at path with the compact text of value (AtomicFile). FileSystemError (a write,
  // Cause::tooLarge) when the text is larger than maxBytes, the reader's limit, before the old file is
  // touched.
  static void write(const QString& path, const Json& value, qint64 maxBytes);
};

}  // namespace quorvel
