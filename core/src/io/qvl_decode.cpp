// Reading the project file: archive, "document.json" (strict UTF-8, size and nesting capped), migration,
// then the document built through its own constructor and edits. Every fault of the file is a
// FormatDecodeException: the file's own ones tagged "qvl", those of the inner codecs with their tags.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/src/io/png.h"
#include "core/src/io/qvl.h"
#include "core/src/io/zip.h"
#include "core/src/io/zip_reader.h"
#include "core/src/util/json.h"
#include "core/src/util/json_depth.h"
#include "core/src/util/parallel.h"
#include "core/src/util/unicode.h"

namespace quorvel {

namespace detail {
FormatDecodeException qvlError(const std::string& message) { return FormatDecodeException("qvl", message); }
}  // namespace detail

namespace {

using detail::qvlError;
using EntryMap = std::unordered_map<std::string_view, const Bytes*>;

// Groups directly under the root are at depth 1; depth 9 is the deepest a file may hold.
constexpr int kMaxTreeDepth = 9;

// ---- Numbers from the file, converted only after they are known to fit.

int toInt(std::int64_t value, const char* what) {
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    throw RangeError::value(value, what, "Integer out of range");
  }
  return static_cast<int>(value);
}

int readInt(const Json& value, const char* what) { return toInt(json::asInt(value), what); }

// Any JSON number, truncated towards zero; it must be finite and its integer part must fit an int.
int truncatedInt(const Json& value, const char* what) {
  const double number = json::asNumber(value);
  if (!std::isfinite(number)) throw ArgumentError(std::string(what) + " is not a finite number");
  const double whole = std::trunc(number);
  if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) {
    throw ArgumentError(std::string(what) + " out of range: " + formatJsonDouble(number));
  }
  return static_cast<int>(whole);
}

// The text of a JSON value in a message: a string as it is, anything else as compact JSON.
std::string valueText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_float()) {
    const double number = value.get<double>();
    return std::isfinite(number) ? formatJsonDouble(number) : (number > 0 ? "Infinity" : "-Infinity");
  }
  // Message text only, never a file: nlohmann's compact form is fine here.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A layer's or group's opacity: any finite number in 0..1.
double readOpacity(const Json& value) {
  const double opacity = json::asNumber(value);
  if (!std::isfinite(opacity)) throw ArgumentError("Opacity is not a finite number");
  if (opacity < 0.0 || opacity > 1.0) throw qvlError("Bad opacity " + formatJsonDouble(opacity));
  return opacity;
}

LayerBlend readBlend(const Json& obj) { return layerBlendFromName(json::optString(obj, "blend", "normal")); }
LayerLabel readLabel(const Json& obj) { return layerLabelFromName(json::optString(obj, "label", "none")); }

// ---- "document.json" to a JSON object.

Json parseDocumentJson(const Bytes& bytes) {
  if (bytes.size() > Qvl::kMaxDocumentJsonBytes) {
    throw qvlError("Invalid JSON: document.json is larger than " + std::to_string(Qvl::kMaxDocumentJsonBytes >> 20) +
                   " MiB");
  }
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!unicode::isValidUtf8(text)) throw qvlError("Invalid JSON: document.json is not valid UTF-8");
  if (jsonNestingDepth(text) > Qvl::kMaxJsonDepth) {
    throw qvlError("Invalid JSON: nested deeper than " + std::to_string(Qvl::kMaxJsonDepth) + " levels");
  }
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& error) {
    // Syntax errors and numbers beyond a double both land here. Drop nlohmann's
    // "[json.exception.parse_error.101] " prefix; the rest is the parser's own words.
    std::string_view message = error.what();
    if (const std::size_t end = message.find("] "); message.starts_with("[json.") && end != message.npos) {
      message.remove_prefix(end + 2);
    }
    throw qvlError("Invalid JSON: " + std::string(message));
  }
}

// ---- Layer tree.

struct TreeBuilder {
  const std::vector<LayerPtr>& leaves;
  std::size_t expected = 0;
  int depth = 0;

  std::vector<LayerNodePtr> nodes(const Json& list) {
    std::vector<LayerNodePtr> out;
    for (const Json& node : json::asArray(list)) out.push_back(this->node(node));
    return out;
  }

  LayerNodePtr node(const Json& node) {
    if (node.is_number_integer()) {
      // Unsigned values above the signed range are out of order as well; compare without converting.
      const bool inOrder = node.is_number_unsigned() ? node.get<std::uint64_t>() == expected
                                                     : node.get<std::int64_t>() == static_cast<std::int64_t>(expected);
      if (!inOrder || expected >= leaves.size()) {
        throw qvlError("Tree layer " + valueText(node) + " out of order (expected " + std::to_string(expected) + ")");
      }
      return leaves[expected++];
    }
    if (!node.is_object()) throw qvlError("Bad tree node " + valueText(node));
    if (++depth > kMaxTreeDepth) throw qvlError("Groups nested too deep");
    auto group = std::make_shared<LayerGroup>(json::asString(json::member(node, "group")));
    group->visible = json::optBool(node, "visible", true);
    group->locked = json::optBool(node, "locked", false);
    group->opacity = json::has(node, "opacity") ? readOpacity(node["opacity"]) : 1.0;
    group->blend = readBlend(node);
    group->label = readLabel(node);
    group->collapsed = json::optBool(node, "collapsed", false);
    group->children.assign(nodes(json::member(node, "children")));
    --depth;
    return group;
  }
};

void buildTree(PixelDocument& doc, const Json& tree) {
  TreeBuilder builder{doc.layers()};
  std::vector<LayerNodePtr> top = builder.nodes(tree);
  if (builder.expected != doc.layers().size()) throw qvlError("Tree misses layers");
  doc.root()->children.assign(std::move(top));
  detail::DocumentInternals::reindex(doc);
}

// ---- Layers and frames.

void applyLayer(Layer& layer, const Json& obj) {
  layer.visible = json::asBool(json::member(obj, "visible"));
  layer.locked = json::asBool(json::member(obj, "locked"));
  layer.opacity = readOpacity(json::member(obj, "opacity"));
  layer.blend = readBlend(obj);
  layer.label = readLabel(obj);
  if (json::has(obj, "pivot")) {
    const Json& pivot = json::asArray(obj["pivot"]);
    if (pivot.size() != 2) throw FormatError("Point needs 2 numbers");
    layer.pivot = PixelPoint{truncatedInt(pivot[0], "Pivot x"), truncatedInt(pivot[1], "Pivot y")};
  }
  if (json::has(obj, "motion")) layer.motion = MotionTrack::fromJson(obj["motion"]);
}

void applyFrame(Frame& frame, const Json& obj) {
  const std::int64_t duration = json::asInt(json::member(obj, "durationMs"));
  if (duration < 1) throw qvlError("Bad frame duration " + std::to_string(duration));
  frame.durationMs = toInt(duration, "durationMs");
  if (json::has(obj, "tag")) frame.tag = json::asString(obj["tag"]);
  if (json::has(obj, "boxes")) frame.boxes = FrameBoxes::fromJson(obj["boxes"]);
  if (json::has(obj, "events")) {
    std::vector<FrameEvent> events;
    for (const Json& event : json::asArray(obj["events"])) events.push_back(FrameEvent::fromJson(event));
    frame.events = std::move(events);
  }
}

// ---- Cels.

bool hasDocumentSize(const PixelDocument& doc, std::uint64_t width, std::uint64_t height) {
  return width == static_cast<std::uint64_t>(doc.width) && height == static_cast<std::uint64_t>(doc.height);
}

void checkImageSize(const PixelDocument& doc, const std::string& name, std::uint64_t width, std::uint64_t height) {
  if (!hasDocumentSize(doc, width, height)) {
    throw qvlError(name + " is " + std::to_string(width) + "x" + std::to_string(height) + ", expected " +
                   std::to_string(doc.width) + "x" + std::to_string(doc.height));
  }
}

// One cel as the grid gives it: its form is checked, nothing is applied to the document yet.
struct CelEntry {
  std::size_t frame = 0;
  std::size_t leaf = 0;
  std::optional<std::string> image;
  std::int64_t dx = 0;
  std::int64_t dy = 0;
  std::optional<std::int64_t> link;
};

// The cels read from the grid in order, up to the first fault of form, which is kept to be raised once
// the cels before it have been applied: a file with several faults reports the one met first.
struct CelGrid {
  std::vector<CelEntry> cels;
  std::exception_ptr fault;
};

CelEntry readCel(const Json& entry, std::size_t i, std::size_t j) {
  CelEntry cel;
  cel.frame = i;
  cel.leaf = j;
  if (entry.is_string()) {
    cel.image = entry.get<std::string>();
  } else if (entry.is_object()) {
    if (json::has(entry, "png")) cel.image = json::asString(entry["png"]);
    cel.dx = json::optInt(entry, "dx", 0);
    cel.dy = json::optInt(entry, "dy", 0);
    if (json::has(entry, "link")) cel.link = json::asInt(entry["link"]);
  } else if (!entry.is_null()) {
    throw qvlError("Bad cel " + std::to_string(i) + "/" + std::to_string(j));
  }
  if (cel.link && (*cel.link < 0 || *cel.link >= static_cast<std::int64_t>(i))) {
    throw qvlError("Bad link " + std::to_string(*cel.link) + " in cel " + std::to_string(i) + "/" + std::to_string(j));
  }
  return cel;
}

CelGrid readCelGrid(const PixelDocument& doc, const Json& grid) {
  CelGrid out;
  try {
    const Json& rows = json::asArray(grid);
    if (rows.size() != doc.cels.size()) throw qvlError("Cel grid/frames mismatch");
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Json& row = json::asArray(rows[i]);
      if (row.size() != doc.cels[i].size()) throw qvlError("Cel grid/layers mismatch");
      for (std::size_t j = 0; j < row.size(); ++j) out.cels.push_back(readCel(row[j], i, j));
    }
  } catch (...) {
    out.fault = std::current_exception();
  }
  return out;
}

// The image of a cel that owns pixels: its entry, or null when the archive lacks it.
const Bytes* imageEntry(const EntryMap& entries, const CelEntry& cel) {
  if (!cel.image || cel.link) return nullptr;
  auto found = entries.find(*cel.image);
  return found == entries.end() ? nullptr : found->second;
}

// Decodes every cel image, side by side: they are independent and take nearly all of the time. A
// wrong size in the PNG header is left for applyCels to report, so it is never inflated. Each slot
// holds the image, or null with the failure at the same index.
struct DecodedImages {
  std::vector<PixelBufferPtr> images;
  std::vector<std::exception_ptr> failures;
};

DecodedImages decodeImages(const PixelDocument& doc, const CelGrid& grid, const EntryMap& entries) {
  DecodedImages out;
  out.images.resize(grid.cels.size());
  std::vector<std::size_t> jobs;
  for (std::size_t k = 0; k < grid.cels.size(); ++k) {
    if (imageEntry(entries, grid.cels[k])) jobs.push_back(k);
  }
  const auto area = static_cast<std::uint64_t>(doc.width) * static_cast<std::uint64_t>(doc.height);
  const std::vector<std::exception_ptr> failures = runInParallel(
      jobs.size(),
      [&](std::size_t n) {
        const std::size_t k = jobs[n];
        const Bytes& png = *imageEntry(entries, grid.cels[k]);
        if (auto size = Png::declaredSize(png); size && !hasDocumentSize(doc, size->width, size->height)) return;
        out.images[k] = Png::decode(png);
      },
      threadsFor(area * jobs.size(), detail::kPixelsPerThread));
  out.failures.resize(grid.cels.size());
  for (std::size_t n = 0; n < jobs.size(); ++n) out.failures[jobs[n]] = failures[n];
  return out;
}

// The cels applied in grid order, each one's faults raised in the order a cel-by-cel reader meets them.
void applyCels(PixelDocument& doc, const CelGrid& grid, const EntryMap& entries, DecodedImages decoded) {
  for (std::size_t k = 0; k < grid.cels.size(); ++k) {
    const CelEntry& cel = grid.cels[k];
    const int frame = static_cast<int>(cel.frame);
    const int leaf = static_cast<int>(cel.leaf);
    if (cel.link) {
      doc.linkCels(leaf, static_cast<int>(*cel.link), {frame});
    } else if (cel.image) {
      const std::string& name = *cel.image;
      const Bytes* png = imageEntry(entries, cel);
      if (!png) throw qvlError("Missing " + name);
      if (auto size = Png::declaredSize(*png)) checkImageSize(doc, name, size->width, size->height);
      if (decoded.failures[k]) std::rethrow_exception(decoded.failures[k]);
      PixelBufferPtr image = std::move(decoded.images[k]);
      checkImageSize(doc, name, static_cast<std::uint64_t>(image->width()),
                     static_cast<std::uint64_t>(image->height()));
      // The cel owns a blank buffer of its own here: the decoded image takes its place, no copy needed.
      doc.cels[cel.frame][cel.leaf] = std::make_shared<const Cel>(std::move(image));
    }
    if (cel.link || cel.dx != 0 || cel.dy != 0) doc.setCelOffset(frame, leaf, toInt(cel.dx, "dx"), toInt(cel.dy, "dy"));
  }
  if (grid.fault) std::rethrow_exception(grid.fault);
}

// Inflates the images the grid names, each once; the archive's other entries are never inflated.
std::unordered_map<std::string_view, Bytes> readCelImages(const CelGrid& grid, const ZipReader& archive) {
  std::unordered_map<std::string_view, Bytes> images;
  for (const CelEntry& cel : grid.cels) {
    if (!cel.image || cel.link || images.contains(*cel.image)) continue;
    if (const ZipReader::Entry* entry = archive.find(*cel.image)) images.emplace(*cel.image, archive.read(*entry));
  }
  return images;
}

void buildCels(PixelDocument& doc, const Json& json, const ZipReader& archive) {
  const CelGrid grid = readCelGrid(doc, json);
  const std::unordered_map<std::string_view, Bytes> images = readCelImages(grid, archive);
  EntryMap entries;
  for (const auto& [name, bytes] : images) entries.emplace(name, &bytes);
  applyCels(doc, grid, entries, decodeImages(doc, grid, entries));
}

// ---- The whole document.

PixelDocumentPtr build(const Json& obj, const ZipReader& archive) {
  const int width = readInt(json::member(obj, "width"), "width");
  const int height = readInt(json::member(obj, "height"), "height");
  PalettePtr palette = Palette::fromJson(json::asObject(json::member(obj, "palette")));
  const Json& layers = json::asArray(json::member(obj, "layers"));
  const Json& frames = json::asArray(json::member(obj, "frames"));
  const ColorMode colorMode = colorModeFromName(json::asString(json::member(obj, "colorMode")));

  std::vector<std::string> names;
  names.reserve(layers.size());
  for (const Json& layer : layers) names.push_back(json::asString(json::member(json::asObject(layer), "name")));

  auto doc = std::make_shared<PixelDocument>(
      width, height,
      DocumentOptions{.colorMode = colorMode,
                      .frameCount = toInt(static_cast<std::int64_t>(frames.size()), "frameCount"),
                      .layerNames = std::move(names),
                      .palette = std::move(palette)});

  for (std::size_t i = 0; i < layers.size(); ++i) applyLayer(*doc->layers()[i], layers[i]);
  buildTree(*doc, json::member(obj, "tree"));
  for (std::size_t i = 0; i < frames.size(); ++i) applyFrame(*doc->frames[i], json::asObject(frames[i]));

  if (auto found = obj.find("swatches"); found != obj.end() && found->is_object()) {
    doc->swatches = Swatches::fromJson(*found);
  }
  if (auto found = obj.find("light"); found != obj.end() && found->is_object()) {
    doc->light = LightSettings::fromJson(*found);
  }
  if (json::has(obj, "playback")) doc->playback = playbackModeFromName(json::asString(obj["playback"]));
  if (json::has(obj, "variants")) {
    for (const Json& variant : json::asArray(obj["variants"])) doc->variants.push_back(ColorVariant::fromJson(variant));
  }

  buildCels(*doc, json::member(obj, "cels"), archive);
  return doc;
}

PixelDocumentPtr decodeArchive(ByteView bytes) {
  if (!Zip::isZip(bytes)) throw qvlError("Not a .qvl (ZIP) file");
  if (bytes.size() > Qvl::kMaxArchiveBytes) throw qvlError("File larger than any document the editor can make");
  const ZipReader archive(bytes, Qvl::kMaxArchiveBytes);
  const ZipReader::Entry* document = archive.find("document.json");
  if (!document) throw qvlError("Missing document.json");
  Json obj = parseDocumentJson(archive.read(*document));
  if (!obj.is_object()) throw qvlError("Not a Quorvel document");
  if (auto format = obj.find("format"); format == obj.end() || *format != Qvl::kFormatWord) {
    throw qvlError("Not a Quorvel document");
  }

  try {
    return build(Qvl::migrate(std::move(obj)), archive);
  } catch (const FormatDecodeException&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::length_error&) {
    throw;
  } catch (const std::exception& error) {
    throw qvlError(std::string("Invalid document: ") + error.what());
  }
}

}  // namespace

PixelDocumentPtr Qvl::decode(ByteView bytes) {
  try {
    return decodeArchive(bytes);
  } catch (const std::bad_alloc&) {
    throw qvlError("Out of memory");
  } catch (const std::length_error&) {
    throw qvlError("Out of memory");
  }
}

}  // namespace quorvel
