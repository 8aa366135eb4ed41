#pragma once
// The metadata that game engines read beside atlas pages: one writer per engine format behind one
// interface. Every coordinate and size a writer puts out is multiplied by the scale; a frame's source
// size is the size of its whole image. Names are escaped for the format they are written into, so no
// name can end a string early or start a new line.

#include <string>
#include <vector>

#include "core/src/game/atlas/atlas_format.h"
#include "core/src/game/atlas/atlas_layout.h"

namespace quorvel {

// One generated text file; every line ends with a line feed.
struct AtlasTextFile {
  std::string name;
  std::string text;
  friend bool operator==(const AtlasTextFile&, const AtlasTextFile&) = default;
};

class AtlasMetadataWriter {
 public:
  virtual ~AtlasMetadataWriter() = default;

  // The files of the layout at a scale, in writing order. RangeError ("scale") for a scale below 1.
  virtual std::vector<AtlasTextFile> files(const AtlasLayout& layout, int scale) const = 0;
  // The format's one text (a format with a file per page answers page 0's). RangeError ("scale") for a
  // scale below 1.
  virtual std::string text(const AtlasLayout& layout, int scale) const = 0;
};

// The writer of a format; it lives as long as the program.
const AtlasMetadataWriter& atlasMetadataWriter(AtlasFormat format);

namespace detail {
// "@<scale>x" for a scale of at least 2, "" otherwise.
std::string atlasScaleSuffix(int scale);
}  // namespace detail

}  // namespace quorvel
