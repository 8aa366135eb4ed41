#include "core/src/game/sheets/parts_rig.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <unordered_map>
#include <utility>

#include <unicode/uchar.h>

#include "core/src/model/composite.h"
#include "core/src/model/document.h"
#include "core/src/base/errors.h"
#include "core/src/util/unicode.h"

namespace quorvel {

namespace {

char32_t foldVietnamese(char32_t c) {
  static const std::unordered_map<char32_t, char32_t> table = [] {
    const std::pair<char, std::u32string_view> rows[] = {
        {'a', U"àáạảãâầấậẩẫăằắặẳẵ"}, {'e', U"èéẹẻẽêềếệểễ"},         {'i', U"ìíịỉĩ"},
        {'o', U"òóọỏõôồốộổỗơờớợởỡ"}, {'u', U"ùúụủũưừứựửữ"}, {'y', U"ỳýỵỷỹ"},
        {'d', U"đ"},
    };
    std::unordered_map<char32_t, char32_t> map;
    for (const auto& [base, letters] : rows) {
      for (char32_t letter : letters) map.emplace(letter, static_cast<char32_t>(base));
    }
    return map;
  }();
  const auto it = table.find(c);
  return it == table.end() ? c : it->second;
}

// The smallest leaf index under the node; groups without layers sort after everything.
int drawKey(const PixelDocument& document, const LayerNodePtr& node) {
  if (node->isLayer()) return document.indexOfLayer(node);
  int key = INT_MAX;
  for (const auto& leaf : static_cast<const LayerGroup&>(*node).leafList()) {
    key = std::min(key, document.indexOfLayer(leaf));
  }
  return key;
}

PixelPoint pivotOf(const PixelDocument& document, const LayerNodePtr& node) {
  if (node->isLayer()) {
    if (const auto& pivot = static_cast<const Layer&>(*node).pivot) return *pivot;
  } else {
    auto leaves = static_cast<const LayerGroup&>(*node).leafList();
    std::sort(leaves.begin(), leaves.end(), [&](const LayerPtr& a, const LayerPtr& b) {
      return document.indexOfLayer(a) < document.indexOfLayer(b);
    });
    for (const auto& leaf : leaves) {
      if (leaf->pivot) return *leaf->pivot;
    }
  }
  return PixelPoint{document.width / 2, document.height / 2};
}

std::string pathOf(const PixelDocument& document, const LayerNodePtr& node) {
  auto groups = document.ancestors(node);
  std::string path;
  for (auto it = groups.rbegin(); it != groups.rend(); ++it) path += (*it)->name + "/";
  return path + node->name;
}

bool samePixels(const PixelBuffer& a, const PixelBuffer& b) {
  return a.width() == b.width() && a.height() == b.height() &&
         std::memcmp(a.data(), b.data(), a.pixels().size() * sizeof(Color)) == 0;
}

// The size of a part sheet holding images of the given sizes in one row with gap pixels around and
// between them. SheetSizeError "Part sheet <W>x<H> exceeds 16384" when a side is too long.
std::pair<std::int64_t, std::int64_t> checkedStripSize(const std::vector<std::pair<std::int64_t, std::int64_t>>& sizes,
                                                       std::int64_t gap) {
  std::int64_t width = gap;
  std::int64_t tallest = 0;
  for (const auto& [w, h] : sizes) {
    width += w + gap;
    tallest = std::max(tallest, h);
  }
  const std::int64_t height = 2 * gap + tallest;
  if (width > PartsExporter::kMaxPartSheetSide || height > PartsExporter::kMaxPartSheetSide) {
    throw SheetSizeError::partSheet(width, height);
  }
  return {width, height};
}

// One distinct image of a part before scaling, with the pivot relative to its top-left in document
// pixels. Images are told apart unscaled: scaling by one factor keeps equal images equal and different
// ones different, and nothing is scaled before the part sheet is known to fit.
struct Crop {
  PixelBufferPtr pixels;
  std::int64_t pivotX = 0;
  std::int64_t pivotY = 0;
};

// The index of the crop with the same pivot offset, size and pixels, appending the candidate when none has.
int spriteIndex(std::vector<Crop>& crops, Crop candidate) {
  for (std::size_t i = 0; i < crops.size(); ++i) {
    const Crop& crop = crops[i];
    if (crop.pivotX == candidate.pivotX && crop.pivotY == candidate.pivotY &&
        samePixels(*crop.pixels, *candidate.pixels)) {
      return static_cast<int>(i);
    }
  }
  crops.push_back(std::move(candidate));
  return static_cast<int>(crops.size() - 1);
}

}  // namespace

std::string PartsExporter::slugify(const std::string& text) {
  const auto points = unicode::decodeUtf8(unicode::toLower(text));
  std::string slug;
  bool pendingDash = false;
  for (char32_t c : points.value_or(std::u32string{})) {
    c = foldVietnamese(c);
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      if (pendingDash && !slug.empty()) slug.push_back('-');
      pendingDash = false;
      slug.push_back(static_cast<char>(c));
    } else {
      pendingDash = true;
    }
  }
  return slug.empty() ? "part" : slug;
}

std::string detail::nodeSafe(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    if (c != '\0' && std::strchr(".:@/\"%", c) != nullptr) c = '_';
  }
  // Blank by the Unicode rule (every White_Space character and the byte-order mark), as a name that
  // only looks empty is no usable node name either.
  const auto points = unicode::decodeUtf8(out);
  const bool blank = points ? std::all_of(points->begin(), points->end(),
                                          [](char32_t c) { return c == 0xFEFF || u_isUWhiteSpace(static_cast<UChar32>(c)); })
                            : false;
  return blank ? "Parts" : out;
}

PixelBufferPtr PartsExporter::strip(std::vector<PartSprite>& sprites, std::int64_t gap) {
  if (sprites.empty()) return std::make_shared<PixelBuffer>(1, 1);
  std::vector<std::pair<std::int64_t, std::int64_t>> sizes;
  for (const auto& sprite : sprites) sizes.emplace_back(sprite.image->width(), sprite.image->height());
  const auto [width, height] = checkedStripSize(sizes, gap);
  // Every place lies inside the checked sheet, so it fits in int.
  std::int64_t x = gap;
  for (auto& sprite : sprites) {
    sprite.x = static_cast<int>(x);
    sprite.y = static_cast<int>(gap);
    x += sprite.image->width() + gap;
  }
  // Written row by row straight into its array, every pixel once; gaps and the room below shorter
  // sprites hold 0.
  const auto sheetWidth = static_cast<std::size_t>(width);
  PixelVector pixels;
  pixels.reserve(sheetWidth * static_cast<std::size_t>(height));
  for (std::int64_t y = 0; y < height; ++y) {
    pixels.resize(pixels.size() + sheetWidth);
    Color* const line = pixels.data() + pixels.size() - sheetWidth;
    for (const auto& sprite : sprites) {
      const PixelBuffer& image = *sprite.image;
      const std::int64_t row = y - sprite.y;
      if (row < 0 || row >= image.height()) continue;
      const auto imageWidth = static_cast<std::size_t>(image.width());
      std::copy_n(image.data() + static_cast<std::size_t>(row) * imageWidth, imageWidth, line + sprite.x);
    }
  }
  return std::make_shared<PixelBuffer>(static_cast<int>(width), static_cast<int>(height), std::move(pixels));
}

std::vector<Part> PartsExporter::build(const PixelDocument& document, const ExportOptions& options,
                                       const std::vector<LayerNodePtr>& nodes) {
  if (nodes.empty()) throw ArgumentError("No parts to export");
  for (const auto& node : nodes) {
    if (!node || node == document.root() || !document.containsNode(node)) {
      throw ArgumentError("Part \"" + (node ? node->name : std::string()) + "\" is not in this document");
    }
  }
  for (const auto& g : nodes) {
    if (!g->isGroup()) continue;
    const auto inside = static_cast<const LayerGroup&>(*g).descendantList();
    for (const auto& n : nodes) {
      if (n != g && std::find(inside.begin(), inside.end(), n) != inside.end()) {
        throw ArgumentError("Part \"" + n->name + "\" is inside \"" + g->name + "\"");
      }
    }
  }
  const std::vector<int> frameList = detail::exportFrameList(document);
  if (options.scale < 1) throw RangeError::value(options.scale, "scale");
  const std::int64_t s = options.scale;
  const std::int64_t gap = s * std::max(0, options.padding);

  std::vector<std::pair<int, LayerNodePtr>> ordered;
  for (const auto& node : nodes) ordered.emplace_back(drawKey(document, node), node);
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  std::vector<Part> parts;
  std::vector<std::string> ids;
  for (const auto& [key, node] : ordered) {
    Part part;
    part.node = node;
    part.name = node->name;
    part.path = pathOf(document, node);
    const std::string slug = slugify(part.path);
    part.id = slug;
    for (int n = 2; std::find(ids.begin(), ids.end(), part.id) != ids.end(); ++n) part.id = slug + "-" + std::to_string(n);
    ids.push_back(part.id);
    part.z = static_cast<int>(parts.size());
    part.pivot = pivotOf(document, node);

    std::vector<Crop> crops;
    for (int frame : frameList) {
      PixelBufferPtr rendered;
      const PixelBuffer* source = nullptr;
      std::int64_t dx = 0;
      std::int64_t dy = 0;
      if (node->isLayer()) {
        // Read in place: the cel's buffer is not copied.
        const auto& cel = document.cel(frame, key);
        source = cel->buffer().get();
        dx = cel->dx();
        dy = cel->dy();
      } else {
        // The group's content as the compositor flattens it, solo ignored; the group's own visibility,
        // opacity and blend travel as properties of the part.
        rendered = std::make_shared<PixelBuffer>(document.width, document.height);
        detail::render(document, static_cast<const LayerGroup&>(*node), frame, *rendered, false);
        source = rendered.get();
      }
      const auto bounds = Compositor::opaqueBounds(*source);
      if (!bounds) {
        part.frames.emplace_back(std::nullopt);
        continue;
      }
      const int index = spriteIndex(crops, Crop{source->crop(bounds->x, bounds->y, bounds->w, bounds->h),
                                                std::int64_t{part.pivot.x} - bounds->x,
                                                std::int64_t{part.pivot.y} - bounds->y});
      part.frames.emplace_back(
          PartFrame{index, s * (part.pivot.x + dx), s * (part.pivot.y + dy), s * dx, s * dy});
    }
    std::vector<std::pair<std::int64_t, std::int64_t>> sizes;
    for (const Crop& crop : crops) sizes.emplace_back(s * crop.pixels->width(), s * crop.pixels->height());
    if (!crops.empty()) checkedStripSize(sizes, gap);
    for (const Crop& crop : crops) {
      // At scale 1 the crop already is the image: a fresh buffer that nothing else holds.
      PixelBufferPtr image = s == 1 ? crop.pixels : Exporter::render(*crop.pixels, static_cast<int>(s));
      part.sprites.push_back(PartSprite{std::move(image), 0, 0, s * crop.pivotX, s * crop.pivotY});
    }
    part.sheet = strip(part.sprites, gap);
    parts.push_back(std::move(part));
  }
  return parts;
}

}  // namespace quorvel
