/*
 * Moves JSON values between files and memory under two limits, size and nesting depth, applied in
 * both directions so that what is written can be read back. Reading goes through RegularFile, then
 * parse; writing goes through compact and compactWithin before AtomicFile replaces the file.
 * Reading reports failures in two ways: read folds them all into an empty result, while
 * readExisting keeps refusal apart from absence.
 */
#include "app/src/data/stored_json.h"

#include <cerrno>
#include <stdexcept>

#include "app/src/async/atomic_file.h"
#include "app/src/async/regular_file.h"
#include "core/src/base/errors.h"
#include "core/src/util/json.h"
#include "core/src/util/json_depth.h"

namespace quorvel {

namespace {

// Refuses a real anywhere in the value, one visit per node; depth counts the lists and objects around
// value. The depth is bounded as the reader bounds it, so the recursion is too.
void requireNoReal(const Json& value, int depth) {
  if (value.is_number_float()) throw std::logic_error("Stored JSON holds a real");
  if (!value.is_structured()) return;
  // Scalars have returned above, so a number inside 16 lists passes, while a list in that place
  // would be the 17th level and is refused.
  if (depth >= StoredJson::kMaxDepth) throw std::logic_error("Stored JSON nested too deeply");
  for (const Json& child : value) requireNoReal(child, depth + 1);
}

}  // namespace

std::optional<Json> StoredJson::read(const QString& path, qint64 maxBytes) {
  try {
    return parse(RegularFile::read(path, maxBytes));
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<Json> StoredJson::readExisting(const QString& path, qint64 maxBytes) {
  Bytes bytes;
  try {
    bytes = RegularFile::read(path, maxBytes);
  } catch (const FileSystemError& error) {
    // ENOENT alone counts as absence; a permission error, for example, is rethrown.
    if (error.cause() == FileSystemError::Cause::system && error.systemError() == ENOENT) return std::nullopt;
    throw;
  }
  std::optional<Json> value = parse(bytes);
  if (!value) throw FormatError("Not a readable JSON file", path.toStdString());
  return value;
}

std::optional<Json> StoredJson::parse(ByteView bytes) {
  try {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Measured on the raw text, because the parser would otherwise build the deep value first.
    if (jsonNestingDepth(text) > kMaxDepth) return std::nullopt;
    return parseJson(text);
  } catch (...) {
    return std::nullopt;
  }
}

std::string StoredJson::compact(const Json& value) {
  requireNoReal(value, 0);
  return value.dump();
}

std::string StoredJson::compactWithin(const QString& path, const Json& value, qint64 maxBytes) {
  std::string text = compact(value);
  // The size is in UTF-8 bytes, not characters; a text of exactly maxBytes still passes.
  if (qint64(text.size()) > maxBytes) {
    throw FileSystemError::tooLarge("File too large to store: '" + path.toStdString() + "' would be " +
                                        std::to_string(text.size()) + " bytes, more than its reader takes (" +
                                        std::to_string(maxBytes) + ")",
                                    FileSystemError::Act::write, path, maxBytes);
  }
  return text;
}

void StoredJson::write(const QString& path, const Json& value, qint64 maxBytes) {
  const std::string text = compactWithin(path, value, maxBytes);
  AtomicFile::write(path, QByteArrayView(text.data(), qsizetype(text.size())));
}

}  // namespace quorvel
