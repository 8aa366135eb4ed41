#pragma once
// The project file ".qvl": a ZIP of "document.json" (everything but the pixels), "thumbnail.png" (the
// flattened first frame) and one PNG per cel that owns pixels. Files of versions 1 to 4 are lifted to
// the current version before they are read; the writer always writes the current version.

#include <cstdint>
#include <string>

#include "core/src/model/document.h"
#include "core/src/io/bytes.h"
#include "core/src/util/json_fwd.h"

namespace quorvel {

class Qvl {
 public:
  Qvl() = delete;

  static constexpr std::int64_t kVersion = 5;
  static constexpr const char* kFormatWord = "quorvel";
  // "document.json" above this size is refused before parsing: a real document is far smaller, and a
  // hostile one must not build a tree of gigabytes.
  static constexpr std::uint64_t kMaxDocumentJsonBytes = 64ull << 20;
  // JSON nesting allowed in "document.json". A real file nests about 25 levels (nine groups of
  // children); the cap keeps copies and walks of the tree away from deep recursion.
  static constexpr int kMaxJsonDepth = 64;

  // The archive of the document. Reads the document only; errors of the ZIP and PNG writers pass through.
  static Bytes encode(const PixelDocument& doc);

  // A new document from archive bytes. Every failure is a FormatDecodeException: tagged "qvl" for the
  // file's own faults (including allocation failure), or the ZIP, inflate and PNG readers' own tags.
  static PixelDocumentPtr decode(ByteView bytes);

  // Lifts the parsed "document.json" of any supported version to the current one; an object already at
  // the current version is returned as it is. FormatDecodeException "qvl" for a missing, bad or too new
  // version; a malformed old document raises a TypeError, which decode reports as "Invalid document: ".
  static Json migrate(Json object);
};

namespace detail {

// Cel pixels one thread of the PNG encoders and decoders should have at least: below that, a file's
// images are cheaper to handle on the calling thread.
constexpr std::uint64_t kPixelsPerThread = 1u << 16;

// The FormatDecodeException of the project file, tag "qvl".
FormatDecodeException qvlError(const std::string& message);

}  // namespace detail

}  // namespace quorvel
