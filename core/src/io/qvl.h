#pragma once
// The project file ".qvl": a ZIP of "document.json" (everything but the pixels), "thumbnail.png" (the
// flattened first frame) and one PNG per cel that owns pixels. Files of versions 1 to 4 are lifted to
// the current version before they are read; the writer always writes the current version. The reader's
// limits derive from the canvas limits, and the writer refuses what the reader would refuse.

#include <cstdint>
#include <string>

#include "core/src/io/bytes.h"
#include "core/src/model/document.h"
#include "core/src/util/json_fwd.h"

namespace quorvel {

namespace detail {

constexpr std::uint64_t kQvlMaxDocumentJsonBytes = 64ull << 20;

// The writer's PNG of a width x height image: its fixed-Huffman deflate spends at most 9 bits on a byte
// of the filtered rows (a literal; a match costs less per byte it covers), plus the
// stream's and the file's fixed parts.
constexpr std::uint64_t qvlMaxPngBytes(std::uint64_t width, std::uint64_t height) {
  const std::uint64_t filtered = height * (1 + 4 * width);
  const std::uint64_t deflated = (filtered * 9 + 7) / 8 + 4;  // + block header and end-of-block code
  return 8 + 25 + 12 + (2 + deflated + 4) + 12;               // signature, IHDR, IDAT, zlib, IEND
}

// The writer's archive of a document of that size: a PNG per cel and the thumbnail, "document.json" at
// its limit (stored whole at worst), and the archive's headers.
constexpr std::uint64_t qvlMaxArchiveBytes(std::uint64_t width, std::uint64_t height, std::uint64_t layers,
                                           std::uint64_t frames) {
  constexpr std::uint64_t kEntryOverhead = 30 + 46 + 2 * 32;  // local and central header, the name twice
  const std::uint64_t images = layers * frames + 1;
  return images * (qvlMaxPngBytes(width, height) + kEntryOverhead) + kQvlMaxDocumentJsonBytes + kEntryOverhead + 22;
}

}  // namespace detail

class Qvl {
 public:
  Qvl() = delete;

  static constexpr std::int64_t kVersion = 5;
  static constexpr const char* kFormatWord = "quorvel";
  // "document.json" above this size is refused before parsing: a real document is far smaller, and a
  // hostile one must not build a tree of gigabytes.
  static constexpr std::uint64_t kMaxDocumentJsonBytes = detail::kQvlMaxDocumentJsonBytes;
  // The largest PNG the writer makes of a width x height image, and the largest archive of a document of
  // that size (detail::qvlMaxPngBytes, detail::qvlMaxArchiveBytes say how they are bounded).
  static constexpr std::uint64_t maxPngBytes(std::uint64_t width, std::uint64_t height) {
    return detail::qvlMaxPngBytes(width, height);
  }
  static constexpr std::uint64_t maxArchiveBytes(std::uint64_t width, std::uint64_t height, std::uint64_t layers,
                                                 std::uint64_t frames) {
    return detail::qvlMaxArchiveBytes(width, height, layers, frames);
  }
  // The reader takes every archive the writer can make of a legal document, and nothing larger: every
  // document within the canvas limits round-trips. It fits the plain ZIP format's 32-bit offsets.
  static constexpr std::uint64_t kMaxArchiveBytes = detail::qvlMaxArchiveBytes(
      PixelDocument::kMaxSide, PixelDocument::kMaxSide, PixelDocument::kMaxLayers, PixelDocument::kMaxFrames);

  // JSON nesting allowed in "document.json". A real file nests about 25 levels (nine groups of
  // children); the cap keeps copies and walks of the tree away from deep recursion.
  static constexpr int kMaxJsonDepth = 64;

  // The archive of the document. Reads the document only; errors of the ZIP and PNG writers pass through.
  // A document the reader would refuse (its "document.json" beyond kMaxDocumentJsonBytes, the archive
  // beyond maxArchiveBytes of its size) raises ArgumentError "Document too large to save: ..." and
  // nothing is returned, so no file is replaced by one that cannot be opened.
  static Bytes encode(const PixelDocument& doc);

  // A new document from archive bytes. Every failure is a FormatDecodeException: tagged "qvl" for the
  // file's own faults (including allocation failure and an archive beyond kMaxArchiveBytes), or the
  // ZIP, inflate and PNG readers' own tags.
  static PixelDocumentPtr decode(ByteView bytes);

  // Lifts the parsed "document.json" of any supported version to the current one; an object already at
  // the current version is returned as it is. FormatDecodeException "qvl" for a missing, bad or too new
  // version; a malformed old document raises a TypeError, which decode reports as "Invalid document: ".
  static Json migrate(Json object);
};

static_assert(Qvl::kMaxArchiveBytes <= 0xFFFF'FFFFull, "the project file is a plain 32-bit ZIP");

namespace detail {

// Cel pixels one thread of the PNG encoders and decoders should have at least: below that, a file's
// images are cheaper to handle on the calling thread.
constexpr std::uint64_t kPixelsPerThread = 1u << 16;

// The FormatDecodeException of the project file, tag "qvl".
FormatDecodeException qvlError(const std::string& message);

}  // namespace detail

}  // namespace quorvel
