#pragma once
// What the user chose on the export screen, and everything derived from it without rendering: the
// engine's options, the name of the file written, the sheet's columns, and the exported image's size
// with the reason it cannot be exported, both computed arithmetically so that no choice ever makes the
// screen allocate the image it describes.

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "core/src/game/sheets/sprite_sheet_export.h"
#include "core/src/model/layers.h"
#include "core/src/model/rgba.h"

namespace quorvel {

class PixelDocument;

enum class ExportFormat { sheet, gif, frames, parts };
enum class PartsScope { layers, groups };

// The background of every exported image when transparency is off.
inline constexpr Color kExportBackground = 0xFF333C57u;

// The most pixels one export holds at once (256 MiB as 32-bit pixels): the whole sheet, every GIF frame
// together (the encoder needs them all for its shared colour table), or one frame of a frame archive
// (written one at a time). Over it the export is refused before anything is rendered.
inline constexpr std::int64_t kMaxExportPixels = std::int64_t{1} << 26;

struct ExportSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

struct ExportChoices {
  ExportFormat format = ExportFormat::sheet;
  int scale = 4;  // 1, 2, 4, 8 or 16
  SheetLayout layout = SheetLayout::row;
  int padding = 1;  // document pixels: 0, 1 or 2
  EngineMeta meta = EngineMeta::godot;
  bool transparent = true;
  PartsScope scope = PartsScope::layers;

  // The engine's options: the layout only for sheets, the padding only for sheets and parts.
  ExportOptions options() const;
  // The same at scale 1: what the preview draws.
  ExportOptions previewOptions() const;
  bool usesLayout() const { return format == ExportFormat::sheet; }
  bool usesPadding() const { return format == ExportFormat::sheet || format == ExportFormat::parts; }
  bool usesMeta() const { return usesPadding(); }
  // A sheet with metadata is written as a ZIP of the sheet and its metadata file.
  bool sheetIsZip() const { return format == ExportFormat::sheet && meta != EngineMeta::none; }

  // The name of the file written for the document name: "<N>_sheet@<S>x.png" (".zip" with metadata),
  // "<N>@<S>x.gif", "<N>_frames@<S>x.zip", "<N>_parts@<S>x.zip".
  QString fileName(const QString& name) const;
  // The base of the sheet's own files inside its ZIP: "<N>_sheet@<S>x".
  QString sheetBase(const QString& name) const;

  // Sheet columns for n frames in the chosen layout.
  int columns(int frames) const;
  // The smallest c >= 1 with c * c >= n.
  static int gridColumns(int frames);
  // "Lưới <c>×<r>".
  static QString gridLabel(int frames);

  // The exported image for a width x height document of n frames: the whole sheet, or one enlarged frame.
  ExportSize exportSize(int width, int height, int frames) const;
  // Why this export cannot be made, found before rendering: the engine's own SheetSizeError for a sheet
  // over 16384 px a side, or a StateError over kMaxExportPixels. Null when it can be made, and always for
  // parts, whose size is known only once they are cut.
  std::exception_ptr sizeError(int width, int height, int frames) const;
};

// The nodes that become parts, read from the document: every visible leaf (ancestors visible too) in
// paint order, or every visible child of the root that is a layer or a group with a layer below it.
std::vector<LayerNodePtr> partsOf(const PixelDocument& document, PartsScope scope);

// The error text of the pixel budget, for a total of pixels.
std::string pixelBudgetError(std::int64_t pixels);

}  // namespace quorvel
