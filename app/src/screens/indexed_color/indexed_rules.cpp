/*
 * Derives what the indexed colour screen shows and exports from a palette and index images. The
 * lookup table is the shared base: the table file and the shader's dimensions both come from
 * lut(), so files made from one palette agree. The index sprite supplies the other half, storing
 * in red the column that the shader looks up. Apart from remap, which edits its image in place,
 * the functions return new results.
 */
#include "app/src/screens/indexed_color/indexed_rules.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_set>

#include "app/src/data/exports/export_names.h"
#include "core/src/base/errors.h"
#include "core/src/color/color.h"
#include "core/src/io/png.h"

namespace quorvel {

// A column keeps its meaning in every row: entry i of a preset row is the preset applied to
// palette colour i. That is what lets a sprite change palette by changing row alone.
PaletteLut IndexedRules::lut(const Palette& palette) {
  std::vector<PalettePtr> rows{std::make_shared<const Palette>(palette)};
  for (const PaletteSwap& preset : PaletteSwap::presets()) {
    std::vector<Color> colors;
    colors.reserve(palette.colors().size());
    for (Color color : palette.colors()) colors.push_back(preset.applyTo(color));
    rows.push_back(std::make_shared<const Palette>(preset.name, std::move(colors)));
  }
  return PaletteLut(std::move(rows));
}

const std::vector<QString>& IndexedRules::rowNames() {
  static const std::vector<QString> names{
      QStringLiteral("Ban ngày"), QStringLiteral("Hoàng hôn"), QStringLiteral("Ban đêm"),
      QStringLiteral("Đầm độc"),  QStringLiteral("Băng giá"),  QStringLiteral("Vàng kim"),
  };
  return names;
}

int IndexedRules::clampRow(int row, const PaletteLut& lut) {
  // The inner max keeps the upper bound from falling to -1 for an empty table, which std::clamp
  // does not allow; the result is then 0.
  return std::clamp(row, 0, std::max(0, static_cast<int>(lut.palettes().size()) - 1));
}

PixelBufferPtr IndexedRules::preview(const IndexedImage& image, const Palette& palette, std::optional<int> highlighted) {
  PixelBufferPtr out = image.render(palette);
  if (!highlighted) return out;
  const std::int64_t count = static_cast<std::int64_t>(palette.colors().size());
  PixelVector& pixels = out->pixels();
  const std::vector<std::int16_t>& indices = image.indices();
  for (std::size_t i = 0; i < indices.size(); ++i) {
    const int index = indices[i];
    // Alpha is replaced, not scaled: 0xFF112233 becomes 0x4D112233. Pixels whose index lies
    // outside the palette are left as render made them.
    if (index >= 0 && index < count && index != *highlighted) pixels[i] = (pixels[i] & 0x00FFFFFFu) | (kDimmedAlpha << 24);
  }
  return out;
}

std::vector<Color> IndexedRules::suggestions(Color color) {
  const Hsv hsv = Hsv::fromRgba(color);
  // The floor on saturation gives a grey real hues to turn through; without it all eight steps
  // would look alike.
  const double saturation = std::max(hsv.s(), 0.55);
  std::vector<Color> out;
  for (double value : {0.92, 0.55}) {
    for (int k = 0; k < kSuggestionCount / 2; ++k) {
      // Eight steps of 45 degrees close the circle, and fmod wraps them: from hue 300 come 300,
      // 345, 30, 75 and so on. Entries k and k + 8 share a hue and differ in value. The alpha of
      // the given colour is dropped for 255.
      out.push_back(Hsv(std::fmod(hsv.h() + 45.0 * k, 360.0), saturation, value, 255).toRgba());
    }
  }
  return out;
}

std::vector<std::int64_t> IndexedRules::usage(const std::vector<IndexedFile>& files, int count) {
  std::vector<std::int64_t> total(static_cast<std::size_t>(std::max(0, count)), 0);
  for (const IndexedFile& file : files) {
    // A negative count is treated as 0 here as it is for total, so both lists are sized from the
    // same number.
    const std::vector<std::int64_t> used = file.image.usage(std::max(0, count));
    for (std::size_t i = 0; i < used.size(); ++i) total[i] += used[i];
  }
  return total;
}

// Changes the indices only; the palette keeps both entries, so from merely ends up unused in this
// image.
void IndexedRules::remap(IndexedImage& image, int from, int to) {
  for (std::int16_t& index : image.indices()) {
    if (index == from) index = static_cast<std::int16_t>(to);
  }
}

// Starts at 1 so that even an empty palette is counted as one bit. Examples: 2 colours give 1, 3
// give 2, 16 give 4, 17 give 5.
int IndexedRules::bitsFor(std::int64_t count) {
  int bits = 1;
  while ((std::int64_t{1} << bits) < count) ++bits;
  return bits;
}

std::vector<IndexFigure> IndexedRules::figures(const Palette& palette, const std::vector<IndexedFile>& files, int rows) {
  const std::vector<Color>& colors = palette.colors();
  const auto n = static_cast<std::int64_t>(colors.size());
  const int bits = bitsFor(n);
  std::int64_t total = 0;
  for (const IndexedFile& file : files) total += std::int64_t{file.image.width()} * file.image.height();
  const auto count = static_cast<std::int64_t>(files.size());
  // An average rounded down when the files differ in size, for the label only; the byte figure
  // uses the exact total.
  const std::int64_t each = count > 0 ? total / count : 0;
  // Adding 7 rounds up to whole bytes. Four 16 × 16 files with 16 colours make 1024 pixels at 4
  // bits, so 4096 bits or 512 B.
  const std::int64_t bytes = (bits * total + 7) / 8;
  // Counts the surplus copies: red, red, red, blue has 2 distinct colours out of 4 and reports 2
  // repeats.
  const auto distinct = static_cast<std::int64_t>(std::unordered_set<Color>(colors.begin(), colors.end()).size());
  return {
      {QStringLiteral("Bộ nhớ / pixel"), QStringLiteral("%1 bit (%2 màu)").arg(bits).arg(n)},
      {QStringLiteral("%1 tệp × %2 px").arg(count).arg(each), QStringLiteral("%1 B").arg(bytes)},
      {QStringLiteral("Bảng thay thế"), QStringLiteral("%1 hàng").arg(rows)},
      {QStringLiteral("Màu trùng lặp"), QString::number(n - distinct)},
  };
}

// The table's size is written into the source, so the shader fits only a table of that shape.
// Scaling red by 255 and rounding recovers the index; the added half aims at the texel's centre,
// so index 3 in a table 16 wide samples at 3.5 / 16 = 0.21875. Alpha comes from the sprite, not
// from the table.
std::string IndexedRules::godotShader(int width, int height) {
  const std::string w = std::to_string(width);
  const std::string h = std::to_string(height);
  return "// Quorvel palette swap — Godot 4 (canvas_item).\n"
         "// Sprite: index image (red channel = palette index, see *_index.png).\n"
         "// lut: palette_lut.png (" + w + " × " + h + "), one palette per row; row 0 = base.\n"
         "shader_type canvas_item;\n"
         "\n"
         "uniform sampler2D lut : filter_nearest;\n"
         "uniform int row = 0;\n"
         "\n"
         "void fragment() {\n"
         "\tvec4 src = texture(TEXTURE, UV);\n"
         "\tfloat index = floor(src.r * 255.0 + 0.5);\n"
         "\tvec2 at = vec2((index + 0.5) / " + w + ".0, (float(row) + 0.5) / " + h + ".0);\n"
         "\tCOLOR = vec4(texture(lut, at).rgb, src.a);\n"
         "}\n";
}

PixelBufferPtr IndexedRules::indexSprite(const IndexedImage& image) {
  auto out = std::make_shared<PixelBuffer>(image.width(), image.height());
  const std::vector<std::int16_t>& indices = image.indices();
  PixelVector& pixels = out->pixels();
  for (std::size_t i = 0; i < indices.size(); ++i) {
    const int index = indices[i];
    if (index < 0) continue;
    // One oversized index abandons the whole sprite; masking it instead would silently point the
    // pixel at another colour.
    if (index >= kMaxSpriteColors) throw ArgumentError("Index " + std::to_string(index) + " does not fit the red channel");
    // Red sits in bits 16 to 23, so index 5 becomes 0xFF050000. Full alpha keeps index 0 apart
    // from an empty pixel.
    pixels[i] = 0xFF000000u | (static_cast<Color>(index) << 16);
  }
  return out;
}

ExportFile IndexedRules::lutFile(const Palette& palette) {
  return {"palette_lut.png", Png::encode(*lut(palette).toBuffer())};
}

ExportFile IndexedRules::indexSpriteFile(const IndexedImage& image, const QString& documentName) {
  return {(documentName + QStringLiteral("_index.png")).toStdString(), Png::encode(*indexSprite(image))};
}

ExportFile IndexedRules::shaderFile(const Palette& palette) {
  // Builds the same table as lutFile, so the dimensions in the shader match the exported picture.
  // A palette with another number of colours needs both files exported again.
  const PaletteLut table = lut(palette);
  return textFile("palette_swap.gdshader", godotShader(table.width(), static_cast<int>(table.palettes().size())));
}

QString IndexedRules::paletteFileName(const Palette& palette, PaletteFormat format) {
  // The extension is passed with its length, so the conversion does not depend on a terminating
  // null.
  return FileNames::slug(QString::fromStdString(palette.name())) +
         QString::fromUtf8(paletteFormatExtension(format).data(), static_cast<qsizetype>(paletteFormatExtension(format).size()));
}

ExportFile IndexedRules::paletteFile(const Palette& palette, PaletteFormat format) {
  return {paletteFileName(palette, format).toStdString(), PaletteIO::encode(palette, format)};
}

QString IndexedRules::tooManyColorsText(int count) {
  return QStringLiteral("Bảng có %1 màu: ảnh chỉ số và shader chỉ chứa được tối đa %2 màu").arg(count).arg(kMaxSpriteColors);
}

}  // namespace quorvel
