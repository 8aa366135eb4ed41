/*
 * Turns a document's frames into a sheet image, separate scaled images, a GIF or a ZIP, and
 * describes the sheet as engine metadata. The frame order comes from detail::exportFrameList, and
 * spriteSheet records a rectangle and a duration for each position in that list. animations groups
 * those positions by tag, and the three metadata writers take both results, so the sheet has to be
 * built first. Clips, rectangles and generated names are tied together by list position, not by
 * document frame index. Sizes are worked out in 64 bits and checked before pixels are reserved.
 */
#include "core/src/game/sheets/sprite_sheet_export.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/src/model/composite.h"
#include "core/src/model/document.h"
#include "core/src/base/errors.h"
#include "core/src/io/gif.h"
#include "core/src/io/png.h"
#include "core/src/io/zip.h"
#include "core/src/util/decimal.h"
#include "core/src/util/json.h"

namespace quorvel {

namespace {

// Side and pixel limits of render(), which has no sheet limit: they keep every size product inside int
// and the allocation bounded however large the scale is.
constexpr std::int64_t kMaxRenderSide = 65535;
// 2^28 pixels is 16384x16384. An image 65535 wide passes the side limit but may be at most 4096
// high.
constexpr std::int64_t kMaxRenderPixels = std::int64_t{1} << 28;

// The grid takes the smallest column count whose square holds all n frames: 5 frames give 3
// columns. n must be at least 1, because spriteSheet divides by the result.
std::int64_t columnsFor(SheetLayout layout, std::int64_t n) {
  switch (layout) {
    case SheetLayout::row:
      return n;
    case SheetLayout::column:
      return 1;
    case SheetLayout::grid: {
      // The truncated root can be too small, and a rounded double can miss either way, so the two
      // loops settle it in integers. For n = 10 the root gives 3, and since 9 < 10 it goes up to
      // 4.
      auto c = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
      while (c * c < n) ++c;
      while (c > 1 && (c - 1) * (c - 1) >= n) --c;
      return c;
    }
  }
  // Reached only by a value outside the three enumerators, which is then laid out as one row.
  return n;
}

// The row helpers rely on this check: repeatLastRow leaves one copy of a row even for a scale of
// 0, which would not fit a computed height of 0.
void requireScale(int scale) {
  if (scale < 1) throw RangeError::value(scale, "scale");
}

// Goes through render, so its side and pixel limits apply here and not the sheet limit. Layout and
// padding have no effect on single frames.
PixelBufferPtr scaledFrame(const PixelDocument& document, int frame, const ExportOptions& options) {
  return Exporter::render(*Compositor::renderFrame(document, frame), options.scale, options.background);
}

// One source row as scale copies of each pixel (over the background when one is given), written to out.
void scaleRowInto(Color* out, const Color* source, int width, std::size_t scale, std::optional<Color> background) {
  for (int x = 0; x < width; ++x, out += scale) {
    // The blend is done once per source pixel and its result copied, so a larger scale adds no
    // blending work.
    const Color c = background ? detail::over(source[x], *background) : source[x];
    std::fill(out, out + scale, c);
  }
}

// Appends copies of the array's last row (rowWidth values) until that row appears scale times in all.
// The caller reserved room for them, so the row being copied stays where it is.
void repeatLastRow(PixelVector& pixels, std::size_t rowWidth, std::size_t scale) {
  // Counts from the end of the array, so the row to copy must be the last thing appended. The loop
  // starts at 1 because that row is already there once: scale 3 adds two copies.
  const std::size_t rowStart = pixels.size() - rowWidth;
  for (std::size_t k = 1; k < scale; ++k) {
    pixels.resize(pixels.size() + rowWidth);
    std::copy_n(pixels.data() + rowStart, rowWidth, pixels.data() + pixels.size() - rowWidth);
  }
}

// A sheet's grid: columns, rows, the scale and the padding around every cell (in sheet pixels).
struct GridShape {
  std::int64_t columns;
  std::int64_t rows;
  std::int64_t scale;
  std::int64_t padding;
};

// The sheet written row by row straight into its array: every pixel once, in memory order. (Drawing
// scaled frames over a zeroed sheet wrote each pixel twice, and each cell's rows far apart, so most of
// the time went to memory traffic.) Padding and cells without a frame hold the background, or 0;
// frames are laid over the background (see `over`) when one is given.
PixelBufferPtr assembleGrid(const PixelDocument& document, const std::vector<int>& list, const GridShape& grid,
                            std::int64_t width, std::int64_t height, std::optional<Color> background) {
  const auto sheetWidth = static_cast<std::size_t>(width);
  const auto scale = static_cast<std::size_t>(grid.scale);
  const auto padding = static_cast<std::size_t>(grid.padding);
  // Distance between the left edges of neighbouring cells. Frames 16 wide at scale 2 with padding
  // 4 give 36.
  const auto cellStride = static_cast<std::size_t>(document.width) * scale + padding;
  const Color empty = background.value_or(0);
  const auto frameCount = static_cast<std::int64_t>(list.size());

  PixelVector pixels;
  pixels.reserve(sheetWidth * static_cast<std::size_t>(height));
  const auto emptyRows = [&](std::size_t count) { pixels.resize(pixels.size() + count * sheetWidth, empty); };
  // The top strip. Each grid row adds the strip below itself, which makes the rows + 1 strips that
  // spriteSheet counted in the height.
  emptyRows(padding);
  for (std::int64_t row = 0; row < grid.rows; ++row) {
    // Holds the composited frames of one grid row, since each sheet line crosses all of its cells.
    // They are released before the next grid row; in the row layout this means every frame is held
    // at once.
    std::vector<std::shared_ptr<const PixelBuffer>> cells;
    // The second condition ends the last grid row early: 5 frames in 3 columns leave two cells in
    // row 1, and the third place keeps the fill.
    for (std::int64_t column = 0; column < grid.columns && row * grid.columns + column < frameCount; ++column) {
      cells.push_back(Compositor::renderFrame(document, list[static_cast<std::size_t>(row * grid.columns + column)]));
    }
    for (int sourceRow = 0; sourceRow < document.height; ++sourceRow) {
      const std::size_t start = pixels.size();
      // Fills the whole line with the empty colour. scaleRowInto then overwrites just the cell
      // spans, so padding and absent cells need no step of their own.
      pixels.resize(start + sheetWidth, empty);
      Color* const line = pixels.data() + start;
      for (std::size_t column = 0; column < cells.size(); ++column) {
        const PixelBuffer& frame = *cells[column];
        const auto frameWidth = static_cast<std::size_t>(frame.width());
        const Color* source = frame.data() + static_cast<std::size_t>(sourceRow) * frameWidth;
        // Must agree with the x that spriteSheet records. With padding 4 and stride 36, column 2
        // starts at 4 + 72 = 76 in both.
        scaleRowInto(line + padding + column * cellStride, source, frame.width(), scale, background);
      }
      repeatLastRow(pixels, sheetWidth, scale);
    }
    emptyRows(padding);
  }
  // The casts to int fit because spriteSheet has already held both sides to kMaxSheetSide.
  return std::make_shared<PixelBuffer>(static_cast<int>(width), static_cast<int>(height), std::move(pixels));
}

}  // namespace

// Position and document index are equal in this list, but callers still look the index up through
// it. The exception for an empty document also keeps a frame count of 0 away from the column
// division in spriteSheet.
std::vector<int> detail::exportFrameList(const PixelDocument& document) {
  if (document.frameCount() == 0) throw ArgumentError("No frames to export");
  std::vector<int> list(static_cast<std::size_t>(document.frameCount()));
  for (int i = 0; i < document.frameCount(); ++i) list[static_cast<std::size_t>(i)] = i;
  return list;
}

// The alpha sits in the top byte. In the mix the background counts as opaque: its own alpha is not
// read, and the result gets 255.
Color detail::over(Color color, Color background) {
  const std::uint32_t a = color >> 24;
  if (a == 255) return color;
  if (a == 0) return background;
  auto channel = [&](int shift) {
    const std::uint32_t c = (color >> shift) & 0xFF;
    const std::uint32_t b = (background >> shift) & 0xFF;
    // Adding 127 rounds to the nearest value instead of down. Alpha 100 with 200 over 50 gives
    // 27750, or 108.8 after the division, and the result is 109. The sum stays below 65536, so it
    // cannot overflow.
    return ((a * c + (255 - a) * b + 127) / 255) << shift;
  };
  return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

std::string detail::shortDecimal(double value) {
  std::string text = fixedDecimal(value, 4);
  while (!text.empty() && text.back() == '0') text.pop_back();
  // The zeros are stripped only as far as the point, so "8.0000" has become "8." here and gets one
  // zero back, while "2.5000" is already "2.5".
  if (!text.empty() && text.back() == '.') text.push_back('0');
  return text;
}

// Each input character is looked at once, so a backslash added here is never escaped again.
std::string detail::godotEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\\' || c == '"') out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

SpriteSheet Exporter::spriteSheet(const PixelDocument& document, const ExportOptions& options) {
  requireScale(options.scale);
  const std::vector<int> list = detail::exportFrameList(document);
  const std::int64_t n = static_cast<std::int64_t>(list.size());
  const std::int64_t s = options.scale;
  // Negative padding counts as 0. Padding grows with the scale: 2 document pixels at scale 3 take
  // 6 sheet pixels.
  const std::int64_t p = s * std::max(0, options.padding);
  const std::int64_t cw = s * document.width;
  const std::int64_t ch = s * document.height;
  const std::int64_t c = columnsFor(options.layout, n);
  // Division rounded up, so that a partly filled last row still counts: 5 frames in 3 columns give
  // 7 / 3 = 2 rows.
  const std::int64_t r = (n + c - 1) / c;
  // One padding strip lies before the first cell and one after each cell. Three cells 32 wide with
  // padding 4 need 96 + 16 = 112.
  const std::int64_t width = c * cw + (c + 1) * p;
  const std::int64_t height = r * ch + (r + 1) * p;
  // Has to come before assembleGrid, which reserves the whole sheet, and before the values below
  // are narrowed to int.
  if (width > kMaxSheetSide || height > kMaxSheetSide) {
    throw SheetSizeError::spriteSheet(width, height);
  }
  SpriteSheet sheet{assembleGrid(document, list, GridShape{c, r, s, p}, width, height, options.background), {}};
  sheet.frames.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto pos = static_cast<std::int64_t>(i);
    // Position 4 in 3 columns is column 1 of row 1, so with cells of 32 and padding 4 both x and y
    // are 4 + 36 = 40.
    const int x = static_cast<int>(p + (pos % c) * (cw + p));
    const int y = static_cast<int>(p + (pos / c) * (ch + p));
    const int index = list[i];
    // The duration is copied in, so the metadata writers can work from the sheet without the
    // document.
    sheet.frames.push_back(SheetFrame{index, x, y, static_cast<int>(cw), static_cast<int>(ch),
                                      document.frames[static_cast<std::size_t>(index)]->durationMs});
  }
  return sheet;
}

PixelBufferPtr Exporter::render(const PixelBuffer& source, int scale, std::optional<Color> background) {
  requireScale(scale);
  const std::int64_t width = std::int64_t{source.width()} * scale;
  const std::int64_t height = std::int64_t{source.height()} * scale;
  // The area is compared only once both sides have passed, and the sides are already 64-bit, so
  // the product cannot overflow.
  if (width > kMaxRenderSide || height > kMaxRenderSide || width * height > kMaxRenderPixels) {
    throw ArgumentError("Image " + std::to_string(width) + "x" + std::to_string(height) + " is too large");
  }
  // Written row by row into its array, every pixel once (see assembleGrid).
  const auto outWidth = static_cast<std::size_t>(width);
  const auto rowWidth = static_cast<std::size_t>(source.width());
  PixelVector pixels;
  pixels.reserve(outWidth * static_cast<std::size_t>(height));
  const Color* in = source.data();
  for (int row = 0; row < source.height(); ++row) {
    // The new row needs no fill colour: there are no gaps here, and scaleRowInto writes all
    // outWidth pixels of it.
    pixels.resize(pixels.size() + outWidth);
    scaleRowInto(pixels.data() + pixels.size() - outWidth, in + static_cast<std::size_t>(row) * rowWidth,
                 source.width(), static_cast<std::size_t>(scale), background);
    repeatLastRow(pixels, outWidth, static_cast<std::size_t>(scale));
  }
  return std::make_shared<PixelBuffer>(static_cast<int>(width), static_cast<int>(height), std::move(pixels));
}

// All scaled images are held in memory together. A document without frames ends in the
// ArgumentError of exportFrameList.
std::vector<PixelBufferPtr> Exporter::frameImages(const PixelDocument& document, const ExportOptions& options) {
  std::vector<PixelBufferPtr> images;
  for (int index : detail::exportFrameList(document)) images.push_back(scaledFrame(document, index, options));
  return images;
}

std::vector<ExportFile> Exporter::framePngs(const PixelDocument& document, const ExportOptions& options,
                                            const std::string& baseName) {
  std::vector<ExportFile> files;
  const auto images = frameImages(document, options);
  for (std::size_t i = 0; i < images.size(); ++i) {
    // The number is the position in the export list, without leading zeros, so a plain text sort
    // puts "_10" before "_2".
    files.push_back(ExportFile{baseName + "_" + std::to_string(i) + ".png", Png::encode(*images[i])});
  }
  return files;
}

Bytes Exporter::gif(const PixelDocument& document, const ExportOptions& options) {
  GifAnimation animation;
  animation.frames = frameImages(document, options);
  // Walks the same list that frameImages used, which keeps each duration at the same place as its
  // image.
  for (int index : detail::exportFrameList(document)) {
    animation.durations.push_back(document.frames[static_cast<std::size_t>(index)]->durationMs);
  }
  return Gif::encode(animation);
}

Bytes Exporter::zip(const std::vector<ExportFile>& files) {
  std::vector<ZipEntry> entries;
  entries.reserve(files.size());
  for (const auto& file : files) {
    // The length test comes first because size() - 4 would wrap around for a shorter name. The
    // match is case-sensitive, so ".PNG" does not count.
    const bool png = file.name.size() >= 4 && file.name.compare(file.name.size() - 4, 4, ".png") == 0;
    // PNG data is already deflated inside, so compressing it again would gain next to nothing.
    entries.push_back(ZipEntry{file.name, file.bytes, !png});
  }
  return Zip::encode(entries);
}

std::vector<ExportFile> Exporter::exportSheet(const PixelDocument& document, const ExportOptions& options,
                                              EngineMeta meta, const std::string& baseName) {
  const SpriteSheet sheet = spriteSheet(document, options);
  // The same string names the image file and goes into the metadata, so the two cannot disagree.
  const std::string imageName = baseName + ".png";
  const auto runs = animations(document, sheet);
  std::vector<ExportFile> files{ExportFile{imageName, Png::encode(*sheet.image)}};
  switch (meta) {
    case EngineMeta::none:
      break;
    case EngineMeta::unity:
      files.push_back(textFile(baseName + ".json", unityJson(sheet, runs, imageName, baseName)));
      break;
    case EngineMeta::godot:
      files.push_back(textFile(baseName + ".tres", godotSpriteFrames(sheet, runs, imageName)));
      break;
    case EngineMeta::phaser:
      files.push_back(textFile(baseName + ".json", phaserJson(sheet, runs, imageName, baseName)));
      break;
  }
  return files;
}

// Frames tagged A, A, none, A, B give the runs A {0, 1}, A_2 {3} and B {4}. Once one frame has a
// tag, untagged frames belong to no run.
std::vector<SheetAnimation> Exporter::animations(const PixelDocument& document, const SpriteSheet& sheet) {
  std::vector<SheetAnimation> result;
  std::map<std::string, int> runsOfTag;
  std::optional<std::string> previous;
  for (std::size_t pos = 0; pos < sheet.frames.size(); ++pos) {
    const auto& tag = document.frames.at(static_cast<std::size_t>(sheet.frames[pos].index))->tag;
    if (!tag) {
      // An untagged frame ends the run, so the same tag after it starts a new, numbered one.
      previous.reset();
      continue;
    }
    // Also true when previous is empty, so a run has been added before result.back() is used
    // below.
    if (tag != previous) {
      const int run = ++runsOfTag[*tag];
      result.push_back(SheetAnimation{run == 1 ? *tag : *tag + "_" + std::to_string(run), {}});
      previous = tag;
    }
    result.back().frames.push_back(static_cast<int>(pos));
  }
  // Reached when no frame has a tag: one run then covers the whole sheet.
  if (result.empty()) {
    SheetAnimation all{"default", {}};
    for (std::size_t pos = 0; pos < sheet.frames.size(); ++pos) all.frames.push_back(static_cast<int>(pos));
    result.push_back(std::move(all));
  }
  return result;
}

std::string Exporter::phaserJson(const SpriteSheet& sheet, const std::vector<SheetAnimation>& animations,
                                 const std::string& imageName, const std::string& baseName) {
  Json frames = Json::object();
  for (std::size_t i = 0; i < sheet.frames.size(); ++i) {
    const SheetFrame& f = sheet.frames[i];
    Json entry = Json::object();
    entry["frame"] = Json{{"x", f.x}, {"y", f.y}, {"w", f.w}, {"h", f.h}};
    entry["rotated"] = false;
    entry["trimmed"] = false;
    // Nothing is trimmed or rotated, so the source rectangle starts at 0, 0 and has the full frame
    // size.
    entry["spriteSourceSize"] = Json{{"x", 0}, {"y", 0}, {"w", f.w}, {"h", f.h}};
    entry["sourceSize"] = Json{{"w", f.w}, {"h", f.h}};
    entry["duration"] = f.durationMs;
    frames[baseName + "_" + std::to_string(i)] = std::move(entry);
  }
  Json tags = Json::array();
  for (const auto& animation : animations) {
    Json tag = Json::object();
    tag["name"] = animation.name;
    // Only the ends are written, which is enough because animations yields consecutive positions:
    // {3, 4, 5} becomes 3 to 5. An empty run is written as 0 to 0.
    tag["from"] = animation.frames.empty() ? 0 : animation.frames.front();
    tag["to"] = animation.frames.empty() ? 0 : animation.frames.back();
    tag["direction"] = "forward";
    tags.push_back(std::move(tag));
  }
  Json meta = Json::object();
  meta["app"] = "Quorvel";
  meta["version"] = "1.0";
  meta["image"] = imageName;
  meta["format"] = "RGBA8888";
  meta["size"] = Json{{"w", sheet.image->width()}, {"h", sheet.image->height()}};
  // The rectangles and the size are already in scaled sheet pixels, so this stays 1 whatever the
  // export scale was.
  meta["scale"] = "1";
  meta["frameTags"] = std::move(tags);
  Json top = Json::object();
  top["frames"] = std::move(frames);
  top["meta"] = std::move(meta);
  return writeJson(top) + "\n";
}

std::string Exporter::godotSpriteFrames(const SpriteSheet& sheet, const std::vector<SheetAnimation>& animations,
                                        const std::string& imageName) {
  std::string out;
  // load_steps counts one AtlasTexture per frame, the external texture and the resource itself: 4
  // frames give 6.
  out += "[gd_resource type=\"SpriteFrames\" load_steps=" + std::to_string(sheet.frames.size() + 2) +
         " format=3]\n\n";
  out += "[ext_resource type=\"Texture2D\" path=\"" + detail::godotEscape(imageName) + "\" id=\"1\"]\n\n";
  // The sub-resources come before the [resource] section, which refers to them by these ids. An id
  // is the sheet position, the same number the runs hold.
  for (std::size_t i = 0; i < sheet.frames.size(); ++i) {
    const SheetFrame& f = sheet.frames[i];
    out += "[sub_resource type=\"AtlasTexture\" id=\"AtlasTexture_" + std::to_string(i) + "\"]\n";
    out += "atlas = ExtResource(\"1\")\n";
    out += "region = Rect2(" + std::to_string(f.x) + ", " + std::to_string(f.y) + ", " + std::to_string(f.w) +
           ", " + std::to_string(f.h) + ")\n\n";
  }
  out += "[resource]\n";
  out += "animations = [{\n";
  for (std::size_t a = 0; a < animations.size(); ++a) {
    const SheetAnimation& animation = animations[a];
    // A duration below 1 ms would make the speed infinite; the shortest counts as 1 ms at least.
    int shortest = 0;
    // 0 stands for "none seen yet", which works because each ms is at least 1.
    for (int pos : animation.frames) {
      const int ms = std::max(1, sheet.frames.at(static_cast<std::size_t>(pos)).durationMs);
      shortest = shortest == 0 ? ms : std::min(shortest, ms);
    }
    // An animation without frames would otherwise divide 1000 by 0 for the speed.
    if (shortest == 0) shortest = 1;
    out += "\"frames\": [{\n";
    for (std::size_t k = 0; k < animation.frames.size(); ++k) {
      const int pos = animation.frames[k];
      const int ms = std::max(1, sheet.frames.at(static_cast<std::size_t>(pos)).durationMs);
      if (k > 0) out += "}, {\n";
      // Godot shows a frame for its duration divided by the speed, in seconds. Frames of 100 and
      // 250 ms give speed 10.0 and durations 1.0 and 2.5, and 2.5 / 10 is 0.25 s again.
      out += "\"duration\": " + detail::shortDecimal(static_cast<double>(ms) / shortest) + ",\n";
      out += "\"texture\": SubResource(\"AtlasTexture_" + std::to_string(pos) + "\")\n";
    }
    out += "}],\n";
    out += "\"loop\": true,\n";
    out += "\"name\": &\"" + detail::godotEscape(animation.name) + "\",\n";
    out += "\"speed\": " + detail::shortDecimal(1000.0 / shortest) + "\n";
    if (a + 1 < animations.size()) out += "}, {\n";
  }
  out += "}]\n";
  return out;
}

std::string Exporter::unityJson(const SpriteSheet& sheet, const std::vector<SheetAnimation>& animations,
                                const std::string& imageName, const std::string& baseName) {
  const int sheetHeight = sheet.image->height();
  Json sprites = Json::array();
  for (std::size_t i = 0; i < sheet.frames.size(); ++i) {
    const SheetFrame& f = sheet.frames[i];
    Json sprite = Json::object();
    sprite["name"] = baseName + "_" + std::to_string(i);
    // Unity measures y from the bottom edge, the sheet from the top. In a sheet 76 high, a frame
    // at y 4 and 32 high gets 76 - 4 - 32 = 40.
    sprite["rect"] = Json{{"x", f.x}, {"y", sheetHeight - f.y - f.h}, {"width", f.w}, {"height", f.h}};
    sprite["pivot"] = Json{{"x", 0.5}, {"y", 0.5}};
    sprite["alignment"] = 0;
    sprites.push_back(std::move(sprite));
  }
  Json clips = Json::array();
  for (const auto& animation : animations) {
    Json frames = Json::array();
    for (int pos : animation.frames) {
      // Must build the name exactly as the sprite loop above does, since clips find their sprites
      // by name.
      frames.push_back(Json{{"sprite", baseName + "_" + std::to_string(pos)},
                            {"durationMs", sheet.frames.at(static_cast<std::size_t>(pos)).durationMs}});
    }
    Json clip = Json::object();
    clip["name"] = animation.name;
    clip["loop"] = true;
    clip["frames"] = std::move(frames);
    clips.push_back(std::move(clip));
  }
  Json top = Json::object();
  top["texture"] = imageName;
  top["size"] = Json{{"w", sheet.image->width()}, {"h", sheetHeight}};
  top["spriteMode"] = "Multiple";
  top["filterMode"] = "Point";
  top["textureCompression"] = "Uncompressed";
  // One frame width per unit makes a sprite one world unit wide at any export scale.
  top["pixelsPerUnit"] = sheet.frames.empty() ? 0 : sheet.frames.front().w;
  top["sprites"] = std::move(sprites);
  top["clips"] = std::move(clips);
  return writeJson(top) + "\n";
}

}  // namespace quorvel
