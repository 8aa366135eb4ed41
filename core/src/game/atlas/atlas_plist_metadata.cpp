// The Cocos writer: an XML property list per page in the frame format 2 of sprite-frame caches.
#include <cmath>
#include <cstdint>
#include <string>

#include "core/src/game/atlas/atlas_metadata_writers.h"
#include "core/src/game/atlas/atlas_packer.h"
#include "core/src/game/export/engine_text.h"
#include "core/src/util/json.h"

namespace quorvel::detail {

namespace {

// A whole value without a decimal point ("-2"), any other in its shortest form ("-0.5").
std::string offsetNumber(double value) {
  // The size test comes before the cast because a double outside the 64-bit range has no defined
  // conversion. Infinity equals its own truncation but fails the size test, and NaN fails the
  // first comparison, so both go to formatJsonDouble. A negative zero passes through the integer
  // and comes out as "0".
  if (value == std::trunc(value) && std::fabs(value) < 9.0e15) return std::to_string(static_cast<std::int64_t>(value));
  return formatJsonDouble(value);
}

// "{a,b}" built by appending: `"{" + std::string` draws a false -Wrestrict from GCC 12 at -O2.
std::string braced(const std::string& a, const std::string& b) {
  std::string out = "{";
  out += a;
  out += ',';
  out += b;
  out += '}';
  return out;
}

std::string pair(std::int64_t a, std::int64_t b) { return braced(std::to_string(a), std::to_string(b)); }

// Nests two pairs: rect(1, 2, 3, 4) gives "{{1,2},{3,4}}".
std::string rect(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) { return braced(pair(x, y), pair(w, h)); }

// Taking the scale as a 64-bit value makes the products with the rect's sides 64-bit too, before
// they are turned into text.
std::string frameEntry(const AtlasPlacement& placement, std::int64_t s) {
  const AtlasRect& r = placement.rect;
  // The offset of the kept area's centre from the image's centre, y pointing up as Cocos counts it.
  const double ox = (r.offsetX + r.width / 2.0 - r.sourceWidth() / 2.0) * static_cast<double>(s);
  // The operands are swapped compared with ox because image rows count downwards. An area 4 rows
  // high at the top of a 10-row image gives 5 - 2 = 3 at scale 1, a positive and so upward offset.
  // Dividing by 2.0 keeps half pixels.
  const double oy = (r.sourceHeight() / 2.0 - (r.offsetY + r.height / 2.0)) * static_cast<double>(s);
  std::string out;
  out += "    <key>" + xmlText(r.frame.name) + ".png</key>\n";
  out += "    <dict>\n";
  // This rectangle is the place on the page, while sourceColorRect below has the same size but its
  // position inside the untrimmed image.
  out += "      <key>frame</key><string>" + rect(placement.x * s, placement.y * s, r.width * s, r.height * s) +
         "</string>\n";
  out += "      <key>offset</key><string>{" + offsetNumber(ox) + "," + offsetNumber(oy) + "}</string>\n";
  out += "      <key>rotated</key><false/>\n";
  out += "      <key>sourceColorRect</key><string>" + rect(r.offsetX * s, r.offsetY * s, r.width * s, r.height * s) +
         "</string>\n";
  out += "      <key>sourceSize</key><string>" + pair(r.sourceWidth() * s, r.sourceHeight() * s) + "</string>\n";
  out += "    </dict>\n";
  return out;
}

}  // namespace

std::string PlistAtlasWriter::page(const AtlasLayout& layout, int scale, std::size_t pageIndex) {
  checkAtlasScale(scale);
  const int pageCount = static_cast<int>(layout.pages.size());
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n"
      "<dict>\n"
      "  <key>frames</key>\n"
      "  <dict>\n";
  // text() asks for page 0 even when the layout has no pages, so the index is tested before it is
  // used.
  if (pageIndex < layout.pages.size()) {
    for (const AtlasPlacement& placement : layout.pages[pageIndex].placements) out += frameEntry(placement, scale);
  }
  out +=
      "  </dict>\n"
      "  <key>metadata</key>\n"
      "  <dict>\n"
      "    <key>format</key><integer>2</integer>\n"
      "    <key>textureFileName</key><string>" +
      AtlasPacker::pageName(static_cast<int>(pageIndex), pageCount, scale) +
      "</string>\n"
      "  </dict>\n"
      "</dict>\n"
      "</plist>\n";
  return out;
}

std::vector<AtlasTextFile> PlistAtlasWriter::files(const AtlasLayout& layout, int scale) const {
  // Checked here as well as in page(), because a layout without pages never enters the loop and
  // would otherwise accept a bad scale.
  checkAtlasScale(scale);
  const int pageCount = static_cast<int>(layout.pages.size());
  std::vector<AtlasTextFile> out;
  for (int i = 0; i < pageCount; ++i) {
    std::string name = AtlasPacker::pageName(i, pageCount, scale);
    name.replace(name.size() - 4, 4, ".plist");  // "….png" -> "….plist"
    out.push_back({std::move(name), page(layout, scale, static_cast<std::size_t>(i))});
  }
  return out;
}

// With several pages this covers just the first; files() gives the lists of them all.
std::string PlistAtlasWriter::text(const AtlasLayout& layout, int scale) const { return page(layout, scale, 0); }

}  // namespace quorvel::detail
