// Writing the project file: the cel images, "document.json" in its fixed member order, the thumbnail,
// and the archive. Only "document.json" is deflated; the PNGs are compressed already.

#include <algorithm>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/src/io/png.h"
#include "core/src/io/qvl.h"
#include "core/src/io/zip.h"
#include "core/src/util/json.h"
#include "core/src/util/parallel.h"

namespace quorvel {

namespace {

std::string celImageName(std::size_t frame, std::size_t leaf) {
  return "cels/" + std::to_string(frame) + "-" + std::to_string(leaf) + ".png";
}

// Stops at the first pixel that is not 0: a colour under alpha 0 still makes the cel worth writing.
// A buffer that was never allocated is blank and stays unallocated.
bool hasNonZeroPixel(const PixelBuffer& buffer) {
  if (!buffer.isAllocated()) return false;
  const PixelVector& pixels = buffer.pixels();
  return std::any_of(pixels.begin(), pixels.end(), [](Color c) { return c != 0; });
}

Json layerJson(const Layer& layer) {
  Json out = Json::object();
  out["name"] = layer.name;
  out["visible"] = layer.visible;
  out["locked"] = layer.locked;
  out["opacity"] = layer.opacity;  // a double: written as a real number
  if (layer.blend != LayerBlend::normal) out["blend"] = layerBlendName(layer.blend);
  if (layer.label != LayerLabel::none) out["label"] = layerLabelName(layer.label);
  if (layer.pivot) out["pivot"] = Json::array({layer.pivot->x, layer.pivot->y});
  // A keyless track that is not linked behaves as no track, so it is not stored.
  if (layer.motion && (!layer.motion->keys().empty() || layer.motion->linked())) {
    out["motion"] = layer.motion->toJson();
  }
  return out;
}

Json treeNodeJson(const PixelDocument& doc, const LayerNodePtr& node) {
  if (node->isLayer()) return doc.indexOfLayer(node);
  const auto& group = static_cast<const LayerGroup&>(*node);
  Json out = Json::object();
  out["group"] = group.name;
  if (!group.visible) out["visible"] = false;
  if (group.locked) out["locked"] = true;
  if (group.opacity != 1.0) out["opacity"] = group.opacity;
  if (group.blend != LayerBlend::normal) out["blend"] = layerBlendName(group.blend);
  if (group.label != LayerLabel::none) out["label"] = layerLabelName(group.label);
  if (group.collapsed) out["collapsed"] = true;
  Json children = Json::array();
  for (const LayerNodePtr& child : group.children) children.push_back(treeNodeJson(doc, child));
  out["children"] = std::move(children);
  return out;
}

Json frameJson(const Frame& frame) {
  Json out = Json::object();
  out["durationMs"] = frame.durationMs;
  if (frame.tag) out["tag"] = *frame.tag;
  if (!frame.boxes.isEmpty()) out["boxes"] = frame.boxes.toJson();
  if (!frame.events.empty()) {
    Json events = Json::array();
    for (const FrameEvent& event : frame.events) events.push_back(event.toJson());
    out["events"] = std::move(events);
  }
  return out;
}

// Where a cel's pixels are stored: the first frame sharing the buffer owns it, later frames of the
// link group point back to that frame.
int ownerFrame(const PixelDocument& doc, std::size_t frame, std::size_t leaf) {
  return doc.linkedFrames(static_cast<int>(frame), static_cast<int>(leaf)).front();
}

// The images of the file: the thumbnail and, for every cel that owns a buffer with pixels, its PNG
// (none for a buffer of zeros). They are independent and take nearly all the time, so they are made
// side by side; only the thumbnail's job reads the document, the others read their own cel buffer.
struct EncodedImages {
  Bytes thumbnail;
  std::vector<std::vector<std::optional<Bytes>>> cels;  // [frame][leaf]
};

EncodedImages encodeImages(const PixelDocument& doc) {
  EncodedImages out;
  std::vector<std::pair<std::size_t, std::size_t>> owners;
  out.cels.resize(doc.cels.size());
  for (std::size_t f = 0; f < doc.cels.size(); ++f) {
    out.cels[f].resize(doc.cels[f].size());
    for (std::size_t l = 0; l < doc.cels[f].size(); ++l) {
      if (ownerFrame(doc, f, l) == static_cast<int>(f)) owners.emplace_back(f, l);
    }
  }
  const auto area = static_cast<std::uint64_t>(doc.width) * static_cast<std::uint64_t>(doc.height);
  const std::vector<std::exception_ptr> failures = runInParallel(
      owners.size() + 1,
      [&](std::size_t i) {
        if (i == 0) {
          out.thumbnail = Png::encode(*doc.composite(0));
          return;
        }
        const auto [f, l] = owners[i - 1];
        const PixelBuffer& buffer = *doc.cels[f][l]->buffer();
        if (hasNonZeroPixel(buffer)) out.cels[f][l] = Png::encode(buffer);
      },
      threadsFor(area * (owners.size() + 1), detail::kPixelsPerThread));
  // Cel failures first, as when the cels were written before the thumbnail.
  const std::span<const std::exception_ptr> all(failures);
  rethrowFirst(all.subspan(1));
  rethrowFirst(all.first(1));
  return out;
}

// The "cels" grid, moving every cel image into `entries` in frame, then leaf order.
Json celGridJson(const PixelDocument& doc, EncodedImages& images, std::vector<ZipEntry>& entries) {
  Json grid = Json::array();
  for (std::size_t f = 0; f < doc.cels.size(); ++f) {
    Json row = Json::array();
    for (std::size_t l = 0; l < doc.cels[f].size(); ++l) {
      const Cel& cel = *doc.cels[f][l];
      const int owner = ownerFrame(doc, f, l);
      const bool owns = owner == static_cast<int>(f);
      Json image;  // null: no image
      if (std::optional<Bytes>& png = images.cels[f][l]) {
        std::string name = celImageName(f, l);
        entries.push_back(ZipEntry{name, std::move(*png), false});
        image = std::move(name);
      }
      if (owns && cel.dx() == 0 && cel.dy() == 0) {
        row.push_back(std::move(image));
        continue;
      }
      Json entry = Json::object();
      entry["png"] = std::move(image);
      if (cel.dx() != 0) entry["dx"] = cel.dx();
      if (cel.dy() != 0) entry["dy"] = cel.dy();
      if (!owns) entry["link"] = owner;
      row.push_back(std::move(entry));
    }
    grid.push_back(std::move(row));
  }
  return grid;
}

Json documentJson(const PixelDocument& doc, Json cels) {
  Json out = Json::object();
  out["format"] = Qvl::kFormatWord;
  out["version"] = Qvl::kVersion;
  out["width"] = doc.width;
  out["height"] = doc.height;
  out["colorMode"] = colorModeName(doc.colorMode);
  out["palette"] = doc.palette->toJson();
  Json layers = Json::array();
  for (const LayerPtr& layer : doc.layers()) layers.push_back(layerJson(*layer));
  out["layers"] = std::move(layers);
  Json tree = Json::array();
  for (const LayerNodePtr& child : doc.root()->children) tree.push_back(treeNodeJson(doc, child));
  out["tree"] = std::move(tree);
  Json frames = Json::array();
  for (const FramePtr& frame : doc.frames) frames.push_back(frameJson(*frame));
  out["frames"] = std::move(frames);
  if (doc.playback != PlaybackMode::loop) out["playback"] = playbackModeName(doc.playback);
  if (!doc.variants.empty()) {
    Json variants = Json::array();
    for (const ColorVariant& variant : doc.variants) variants.push_back(variant.toJson());
    out["variants"] = std::move(variants);
  }
  if (!doc.swatches->isEmpty()) out["swatches"] = doc.swatches->toJson();
  if (doc.light != LightSettings::kDefault) out["light"] = doc.light.toJson();
  out["cels"] = std::move(cels);
  return out;
}

}  // namespace

Bytes Qvl::encode(const PixelDocument& doc) {
  EncodedImages images = encodeImages(doc);
  // document.json and the thumbnail come first, then the cels in grid order.
  std::vector<ZipEntry> entries(2);
  Json cels = celGridJson(doc, images, entries);
  const std::string text = writeJson(documentJson(doc, std::move(cels))) + "\n";
  if (text.size() > Qvl::kMaxDocumentJsonBytes) {
    throw ArgumentError("Document too large to save: document.json would be " + std::to_string(text.size() >> 20) +
                        " MiB, more than " + std::to_string(Qvl::kMaxDocumentJsonBytes >> 20) + " MiB");
  }
  entries[0] = ZipEntry{"document.json", Bytes(text.begin(), text.end()), true};
  entries[1] = ZipEntry{"thumbnail.png", std::move(images.thumbnail), false};
  Bytes archive = Zip::encode(entries);
  // A guard on the bound the reader trusts: never met while the bound holds.
  const std::uint64_t bound =
      Qvl::maxArchiveBytes(std::uint64_t(doc.width), std::uint64_t(doc.height), doc.layers().size(), doc.cels.size());
  if (archive.size() > bound || archive.size() > Qvl::kMaxArchiveBytes) {
    throw ArgumentError("Document too large to save: " + std::to_string(archive.size()) + " bytes");
  }
  return archive;
}

}  // namespace quorvel
