// The rules of the indexed colour screen without widgets: the lookup table and its rows, the previews
// with the highlight, the suggested colours, the memory figures, the index sprite, the palette file
// names, and the Godot shader, whose lines glslangValidator compiles inside a GLSL ES 3.00 harness.
#include "app/src/screens/indexed_color/indexed_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "core/src/base/errors.h"
#include "core/src/color/color.h"
#include "core/src/io/png.h"

namespace quorvel {
namespace indexed_rules_test {

constexpr const char* kValidator = "/usr/bin/glslangValidator";

Palette paletteOf(std::vector<Color> colors, std::string name = "Thử") { return Palette(std::move(name), std::move(colors)); }

// n distinct opaque colours.
Palette rampOf(int n) {
  std::vector<Color> colors;
  for (int i = 0; i < n; ++i) colors.push_back(0xFF000000u | static_cast<Color>(i * 0x010203));
  return paletteOf(colors);
}

IndexedImage imageOf(int width, int height, std::vector<std::int16_t> indices) {
  return IndexedImage(width, height, std::move(indices));
}

std::vector<IndexedFile> filesOf(int count, int side) {
  std::vector<IndexedFile> files;
  for (int i = 0; i < count; ++i) files.push_back({IndexedImage(side, side), QStringLiteral("f")});
  return files;
}

TEST(IndexedRulesTest, TheTableHoldsThePaletteThenEachPresetAppliedToEveryColour) {
  const Palette palette = paletteOf({0xFF1A1C2C, 0xFFEF7D57, 0x80A7F070}, "Bảng riêng");
  const PaletteLut lut = IndexedRules::lut(palette);
  ASSERT_EQ(lut.palettes().size(), 6u);
  EXPECT_EQ(*lut.palettes()[0], palette);
  for (std::size_t r = 1; r < 6; ++r) {
    const PaletteSwap& preset = PaletteSwap::presets()[r - 1];
    EXPECT_EQ(lut.palettes()[r]->name(), preset.name);
    ASSERT_EQ(lut.palettes()[r]->colors().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(lut.palettes()[r]->colors()[i], preset.applyTo(palette.colors()[i]));
  }
  // Row 0 is "Ban ngày" whatever the palette is called.
  const std::vector<QString> names{QStringLiteral("Ban ngày"), QStringLiteral("Hoàng hôn"), QStringLiteral("Ban đêm"),
                                   QStringLiteral("Đầm độc"),  QStringLiteral("Băng giá"),  QStringLiteral("Vàng kim")};
  EXPECT_EQ(IndexedRules::rowNames(), names);
  EXPECT_EQ(IndexedRules::clampRow(9, lut), 5);
  EXPECT_EQ(IndexedRules::clampRow(-2, lut), 0);

  // One colour: a table 1 × 6, as the PNG says.
  const ExportFile file = IndexedRules::lutFile(paletteOf({0xFF112233}));
  EXPECT_EQ(file.name, "palette_lut.png");
  const PixelBufferPtr decoded = Png::decode(file.bytes);
  EXPECT_EQ(decoded->width(), 1);
  EXPECT_EQ(decoded->height(), 6);
  EXPECT_EQ(decoded->pixels()[0], 0xFF112233u);
}

TEST(IndexedRulesTest, PreviewsDimOtherIndicesToAlpha77AndLeaveUnindexedPixelsOut) {
  const Palette palette = paletteOf({0xFF102030, 0xFFA0B0C0});
  // Alpha 127 or less belongs to no index; 128 and more takes the nearest colour.
  const PixelBuffer frame(4, 1, std::vector<Color>{0x7F102030, 0x80A0B0C0, 0xFF102030, 0x00000000});
  const IndexedImage image = IndexedImage::quantize(frame, palette);
  EXPECT_EQ(image.indices(), (std::vector<std::int16_t>{-1, 1, 0, -1}));
  EXPECT_EQ(IndexedRules::preview(image, palette, std::nullopt)->pixels(),
            (PixelVector{0, 0xFFA0B0C0, 0xFF102030, 0}));
  EXPECT_EQ(IndexedRules::preview(image, palette, 1)->pixels(), (PixelVector{0, 0xFFA0B0C0, 0x4D102030, 0}));
  // An index past a shortened palette stays transparent, highlighted or not.
  const IndexedImage stale = imageOf(2, 1, {5, 0});
  EXPECT_EQ(IndexedRules::preview(stale, palette, 1)->pixels(), (PixelVector{0, 0x4D102030}));

  // Usage counts only indices inside the palette, over every file.
  std::vector<IndexedFile> files{{image, QStringLiteral("a")}, {stale, QStringLiteral("b")}};
  EXPECT_EQ(IndexedRules::usage(files, 2), (std::vector<std::int64_t>{2, 1}));
  IndexedRules::remap(files[0].image, 1, 0);
  EXPECT_EQ(files[0].image.indices(), (std::vector<std::int16_t>{-1, 0, 0, -1}));
}

TEST(IndexedRulesTest, SuggestionsTurnTheHueIn45DegreeStepsBrightThenDark) {
  const Color grey = 0xFF808080;  // saturation 0: lifted to 0.55
  const std::vector<Color> out = IndexedRules::suggestions(grey);
  ASSERT_EQ(out.size(), 16u);
  const Hsv base = Hsv::fromRgba(grey);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(out[static_cast<std::size_t>(k)], Hsv(std::fmod(base.h() + 45.0 * k, 360.0), 0.55, 0.92, 255).toRgba()) << k;
    EXPECT_EQ(out[static_cast<std::size_t>(k + 8)], Hsv(std::fmod(base.h() + 45.0 * k, 360.0), 0.55, 0.55, 255).toRgba()) << k;
  }
  // A saturated colour keeps its saturation; the first bright one has its hue.
  const Hsv red = Hsv::fromRgba(IndexedRules::suggestions(0xFFFF0000)[0]);
  EXPECT_NEAR(red.h(), 0.0, 1e-9);
  EXPECT_NEAR(red.s(), 1.0, 1e-9);
}

TEST(IndexedRulesTest, FiguresCountBitsBytesRowsAndRepeatedColours) {
  struct Case {
    std::int64_t colors;
    int bits;
  };
  for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{16, 4}, Case{17, 5}, Case{256, 8}, Case{300, 9}}) {
    EXPECT_EQ(IndexedRules::bitsFor(c.colors), c.bits) << c.colors;
  }
  const auto texts = [](const std::vector<IndexFigure>& figures) {
    QStringList out;
    for (const IndexFigure& figure : figures) out << figure.label + QStringLiteral(" = ") + figure.value;
    return out;
  };
  EXPECT_EQ(texts(IndexedRules::figures(rampOf(16), filesOf(4, 16), 6)),
            (QStringList{QStringLiteral("Bộ nhớ / pixel = 4 bit (16 màu)"), QStringLiteral("4 tệp × 256 px = 512 B"),
                         QStringLiteral("Bảng thay thế = 6 hàng"), QStringLiteral("Màu trùng lặp = 0")}));
  // One colour; a 3 × 3 file and a 1 × 1: 10 pixels of one bit round up to 2 bytes; 10 / 2 = 5 px each.
  std::vector<IndexedFile> odd{{IndexedImage(3, 3), QStringLiteral("a")}, {IndexedImage(1, 1), QStringLiteral("b")}};
  EXPECT_EQ(texts(IndexedRules::figures(paletteOf({0xFF000000}), odd, 6)),
            (QStringList{QStringLiteral("Bộ nhớ / pixel = 1 bit (1 màu)"), QStringLiteral("2 tệp × 5 px = 2 B"),
                         QStringLiteral("Bảng thay thế = 6 hàng"), QStringLiteral("Màu trùng lặp = 0")}));
  const Palette twice = paletteOf({0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFF000000});
  EXPECT_EQ(IndexedRules::figures(twice, filesOf(4, 16), 6)[3].value, QStringLiteral("2"));
}

TEST(IndexedRulesTest, TheIndexSpriteCarriesIndicesInRedAndNothingElse) {
  const IndexedImage image = imageOf(3, 1, {-1, 0, 7});
  EXPECT_EQ(IndexedRules::indexSprite(image)->pixels(), (PixelVector{0x00000000, 0xFF000000, 0xFF070000}));
  const ExportFile file = IndexedRules::indexSpriteFile(image, QStringLiteral("Hiệp sĩ"));
  EXPECT_EQ(file.name, "Hiệp sĩ_index.png");  // the sink cleans names; this one is not slugged
  EXPECT_EQ(Png::decode(file.bytes)->pixels(), (PixelVector{0x00000000, 0xFF000000, 0xFF070000}));

  // 256 colours: red holds 0 to 255 and the shader's floor(r * 255.0 + 0.5) recovers each index.
  std::vector<std::int16_t> all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::int16_t>(i));
  const PixelBufferPtr sprite = Png::decode(IndexedRules::indexSpriteFile(imageOf(256, 1, all), QStringLiteral("x")).bytes);
  for (int i = 0; i < 256; ++i) {
    const float red = static_cast<float>(Rgba::red(sprite->pixels()[static_cast<std::size_t>(i)])) / 255.0f;
    EXPECT_EQ(static_cast<int>(std::floor(red * 255.0f + 0.5f)), i);
  }
  EXPECT_THROW(IndexedRules::indexSprite(imageOf(1, 1, {256})), ArgumentError);
}

TEST(IndexedRulesTest, PaletteFilesAreNamedByTheSlugOfThePaletteName) {
  const Palette palette = paletteOf({0xFF102030, 0xFFFFFFFF}, "Bảng đêm");
  struct Case {
    PaletteFormat format;
    const char* name;
  };
  for (const Case& c : {Case{PaletteFormat::gpl, "bang_dem.gpl"}, Case{PaletteFormat::pal, "bang_dem.pal"},
                        Case{PaletteFormat::hex, "bang_dem.hex"}}) {
    const ExportFile file = IndexedRules::paletteFile(palette, c.format);
    EXPECT_EQ(file.name, c.name);
    EXPECT_EQ(file.bytes, PaletteIO::encode(palette, c.format));
  }
  EXPECT_EQ(IndexedRules::tooManyColorsText(300),
            QStringLiteral("Bảng có 300 màu: ảnh chỉ số và shader chỉ chứa được tối đa 256 màu"));
}

TEST(IndexedRulesTest, TheShaderTextIsExact) {
  const std::string expected =
      "// Quorvel palette swap — Godot 4 (canvas_item).\n"
      "// Sprite: index image (red channel = palette index, see *_index.png).\n"
      "// lut: palette_lut.png (16 × 6), one palette per row; row 0 = base.\n"
      "shader_type canvas_item;\n"
      "\n"
      "uniform sampler2D lut : filter_nearest;\n"
      "uniform int row = 0;\n"
      "\n"
      "void fragment() {\n"
      "\tvec4 src = texture(TEXTURE, UV);\n"
      "\tfloat index = floor(src.r * 255.0 + 0.5);\n"
      "\tvec2 at = vec2((index + 0.5) / 16.0, (float(row) + 0.5) / 6.0);\n"
      "\tCOLOR = vec4(texture(lut, at).rgb, src.a);\n"
      "}\n";
  EXPECT_EQ(IndexedRules::godotShader(16, 6), expected);
  const ExportFile file = IndexedRules::shaderFile(rampOf(16));
  EXPECT_EQ(file.name, "palette_swap.gdshader");
  EXPECT_EQ(std::string(file.bytes.begin(), file.bytes.end()), expected);
}

// The body of fragment(), between its opening line and the closing brace.
std::string fragmentBody(const std::string& shader) {
  const std::string open = "void fragment() {\n";
  const std::size_t start = shader.find(open) + open.size();
  return shader.substr(start, shader.rfind("}\n") - start);
}

// glslangValidator's verdict on the body inside a GLSL ES 3.00 fragment shader that declares what Godot
// provides (TEXTURE, UV, COLOR) and the shader's own uniforms without Godot's hints.
std::pair<int, QString> validate(const std::string& body) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("palette_swap.frag"));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray::fromStdString("#version 300 es\n"
                                       "precision highp float;\n"
                                       "uniform sampler2D TEXTURE;\n"
                                       "uniform sampler2D lut;\n"
                                       "uniform int row;\n"
                                       "in vec2 UV;\n"
                                       "out vec4 COLOR;\n"
                                       "void main() {\n" +
                                       body + "}\n"));
  file.close();
  QProcess process;
  process.start(QString::fromLatin1(kValidator), {path});
  EXPECT_TRUE(process.waitForFinished(60000));
  return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

TEST(IndexedRulesTest, GlslangCompilesTheShaderLinesAndRejectsAnIntegerSlip) {
  ASSERT_TRUE(QFile::exists(QString::fromLatin1(kValidator)))
      << kValidator << " is missing: install the Debian package \"glslang-tools\" (scripts/setup)";
  for (const auto& [width, height] : {std::pair{16, 6}, std::pair{1, 6}, std::pair{256, 6}}) {
    const auto [status, output] = validate(fragmentBody(IndexedRules::godotShader(width, height)));
    EXPECT_EQ(status, 0) << width << " × " << height << "\n" << output.toStdString();
  }
  // The harness does catch a float/int slip: a width written without ".0" divides a float by an int.
  std::string slipped = fragmentBody(IndexedRules::godotShader(16, 6));
  slipped.replace(slipped.find("16.0"), 4, "16");
  EXPECT_NE(validate(slipped).first, 0);
}

}  // namespace indexed_rules_test
}  // namespace quorvel
