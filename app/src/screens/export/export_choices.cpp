/*
 * Derives engine options, file names, grid shape and size limits from the user's choices using
 * arithmetic alone. Methods go through options() wherever a setting applies to some formats only,
 * so a layout or padding picked for one format has no effect on another. sizeError builds on
 * exportSize, which in turn uses the same column count as the rest. partsOf separately picks the
 * document nodes for a parts export.
 */
#include "app/src/screens/export/export_choices.h"

#include <algorithm>

#include "core/src/base/errors.h"
#include "core/src/model/document.h"

namespace quorvel {

namespace {

QString number(std::int64_t value) { return QString::number(value); }

// The sheet's columns and rows for n frames.
std::pair<std::int64_t, std::int64_t> sheetGrid(const ExportChoices& choices, int frames) {
  // At least one frame is assumed, so the sheet never has zero rows. Rows round up: 10 frames in 4
  // columns give (10 + 3) / 4 = 3.
  const std::int64_t n = std::max(frames, 1);
  const std::int64_t columns = choices.columns(frames);
  return {columns, (n + columns - 1) / columns};
}

}  // namespace

ExportOptions ExportChoices::options() const {
  // Settings the format does not use are replaced by neutral values here, while the struct keeps
  // the user's choice for when the format changes back.
  ExportOptions options;
  options.scale = scale;
  options.layout = usesLayout() ? layout : SheetLayout::row;
  options.padding = usesPadding() ? padding : 0;
  if (!transparent) options.background = kExportBackground;
  return options;
}

ExportOptions ExportChoices::previewOptions() const {
  ExportOptions preview = options();
  preview.scale = 1;
  return preview;
}

QString ExportChoices::sheetBase(const QString& name) const {
  return name + QStringLiteral("_sheet@") + number(scale) + QLatin1Char('x');
}

QString ExportChoices::fileName(const QString& name) const {
  const QString s = number(scale);
  switch (format) {
    case ExportFormat::sheet:
      return sheetBase(name) + (sheetIsZip() ? QStringLiteral(".zip") : QStringLiteral(".png"));
    case ExportFormat::gif:
      return name + QLatin1Char('@') + s + QStringLiteral("x.gif");
    case ExportFormat::frames:
      return name + QStringLiteral("_frames@") + s + QStringLiteral("x.zip");
    case ExportFormat::parts:
      return name + QStringLiteral("_parts@") + s + QStringLiteral("x.zip");
  }
  return name;
}

// 10 frames give 4, since 3 * 3 is too few; zero frames give 1.
int ExportChoices::gridColumns(int frames) {
  int c = 1;
  while (c * c < frames) ++c;
  return c;
}

int ExportChoices::columns(int frames) const {
  // Reads the effective layout, so formats other than a sheet count as a row whatever is stored.
  switch (options().layout) {
    case SheetLayout::row:
      return std::max(frames, 1);
    case SheetLayout::grid:
      return gridColumns(frames);
    case SheetLayout::column:
      return 1;
  }
  return 1;
}

QString ExportChoices::gridLabel(int frames) {
  const int c = gridColumns(frames);
  return QStringLiteral("Lưới ") + number(c) + QStringLiteral("×") + number((frames + c - 1) / c);
}

// Padding surrounds the cells as well as separating them, hence one more strip than cells. For 32
// x 32, 10 frames, a grid, scale 4 and padding 1, the sheet is 4 * 128 + 5 * 4 = 532 wide and 3 *
// 128 + 4 * 4 = 400 high. The 64-bit scale keeps the products from overflowing int.
ExportSize ExportChoices::exportSize(int width, int height, int frames) const {
  const std::int64_t s = scale;
  if (format != ExportFormat::sheet) return {width * s, height * s};
  const auto [columns, rows] = sheetGrid(*this, frames);
  const std::int64_t p = s * options().padding;
  return {columns * width * s + (columns + 1) * p, rows * height * s + (rows + 1) * p};
}

// For a sheet the side limit is tested first, so its error wins when both limits are exceeded. A
// GIF counts all frames: at 2048 x 2048 enlarged, 16 frames hit the budget exactly and pass, while
// 17 are refused.
std::exception_ptr ExportChoices::sizeError(int width, int height, int frames) const {
  const ExportSize size = exportSize(width, height, frames);
  std::int64_t held = size.width * size.height;
  switch (format) {
    case ExportFormat::sheet:
      if (size.width > Exporter::kMaxSheetSide || size.height > Exporter::kMaxSheetSide) {
        return std::make_exception_ptr(SheetSizeError::spriteSheet(size.width, size.height));
      }
      break;
    case ExportFormat::gif:
      held *= std::max(frames, 1);
      break;
    case ExportFormat::frames:
      break;
    case ExportFormat::parts:
      return nullptr;
  }
  if (held > kMaxExportPixels) return std::make_exception_ptr(StateError(pixelBudgetError(held)));
  return nullptr;
}

std::string pixelBudgetError(std::int64_t pixels) {
  return "Ảnh xuất cần " + std::to_string(pixels) + " điểm ảnh, quá giới hạn " + std::to_string(kMaxExportPixels);
}

std::vector<LayerNodePtr> partsOf(const PixelDocument& document, PartsScope scope) {
  std::vector<LayerNodePtr> parts;
  if (scope == PartsScope::layers) {
    for (int leaf = 0; leaf < document.layerCount(); ++leaf) {
      if (document.isLayerVisible(leaf)) parts.push_back(document.layers()[static_cast<std::size_t>(leaf)]);
    }
    return parts;
  }
  for (const LayerNodePtr& node : document.root()->children) {
    if (!node->visible) continue;
    // A node that is not a layer is a group, which the static cast relies on.
    if (node->isLayer() || !std::static_pointer_cast<LayerGroup>(node)->leafList().empty()) parts.push_back(node);
  }
  return parts;
}

}  // namespace quorvel
