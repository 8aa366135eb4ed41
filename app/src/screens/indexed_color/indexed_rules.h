#pragma once
// The rules of the indexed colour screen that need no widget: the lookup table built from the document
// palette, the previews with the selected index highlighted, the suggested colours, the memory figures
// and the files the screen exports. Pure functions of their arguments; the export builders run on a
// worker over values the UI thread copied.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "core/src/color/indexed.h"
#include "core/src/game/export/export_file.h"
#include "core/src/io/palette_io.h"

namespace quorvel {

// One picture of the screen: its indices and the name shown under it.
struct IndexedFile {
  IndexedImage image;
  QString name;
};

// A label and its value in the figures card.
struct IndexFigure {
  QString label;
  QString value;
};

class IndexedRules {
 public:
  IndexedRules() = delete;

  // The index sprite keeps an index in its red channel, and the shader reads it back from there: a
  // palette above this size cannot be exported that way.
  static constexpr int kMaxSpriteColors = 256;
  // Pixels of another index than the selected one, while the highlight is on.
  static constexpr Color kDimmedAlpha = 0x4D;
  static constexpr int kSuggestionCount = 16;

  // Row 0 the palette itself, then one row per swap preset, each as long as the palette.
  static PaletteLut lut(const Palette& palette);
  // "Ban ngày", "Hoàng hôn", "Ban đêm", "Đầm độc", "Băng giá", "Vàng kim": by row, whatever the palette's
  // own name.
  static const std::vector<QString>& rowNames();
  // The row shown, clamped into the table.
  static int clampRow(int row, const PaletteLut& lut);

  // The image in the palette's colours; with a selection to highlight, every pixel of another index of
  // the palette keeps its colour at alpha 77. Indices outside the palette stay transparent.
  static PixelBufferPtr preview(const IndexedImage& image, const Palette& palette, std::optional<int> highlighted);
  // Eight bright then eight dark colours turning round the hue of the colour.
  static std::vector<Color> suggestions(Color color);
  // Pixels per index over all files, for a palette of count colours.
  static std::vector<std::int64_t> usage(const std::vector<IndexedFile>& files, int count);
  // Every pixel of index from takes index to.
  static void remap(IndexedImage& image, int from, int to);

  // 1 for at most one colour, else the fewest bits that number count colours.
  static int bitsFor(std::int64_t count);
  // Bits per pixel, the files' memory, the table's rows and the palette's repeated colours.
  static std::vector<IndexFigure> figures(const Palette& palette, const std::vector<IndexedFile>& files, int rows);

  // The Godot 4 canvas-item shader that looks an index sprite up in a table of width colours and height rows.
  static std::string godotShader(int width, int height);
  // Red = index on every indexed pixel (opaque), transparent black elsewhere. Indices above 255: ArgumentError.
  static PixelBufferPtr indexSprite(const IndexedImage& image);

  // The exported files: their names and bytes.
  static ExportFile lutFile(const Palette& palette);
  static ExportFile indexSpriteFile(const IndexedImage& image, const QString& documentName);
  static ExportFile shaderFile(const Palette& palette);
  static ExportFile paletteFile(const Palette& palette, PaletteFormat format);
  // The name the palette file takes: the palette name's slug and the format's extension.
  static QString paletteFileName(const Palette& palette, PaletteFormat format);
  // The toast that refuses an index sprite or a shader for a palette above kMaxSpriteColors.
  static QString tooManyColorsText(int count);
};

}  // namespace quorvel
