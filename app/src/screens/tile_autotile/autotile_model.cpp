/*
 * Applies the editor's painting to a terrain map and works out from it the texts, pictures and
 * bundle files that the editor shows or exports. A number stored in a map cell is also an index
 * into the styles, with 0 for water, so painting, lookup, preview and export all rest on the order
 * of that list. The hovered cell's neighbour mask is worked out afresh from the map whenever it is
 * asked for, and its place in the rule set's mask list is the variant number. The export functions
 * are static and work only on the styles, map and rule set passed to them.
 */
#include "app/src/screens/tile_autotile/autotile_model.h"

#include <algorithm>
#include <string>

#include "app/src/data/exports/export_archive.h"
#include "core/src/game/terrain/autotile.h"
#include "core/src/game/terrain/autotile_export.h"
#include "core/src/game/terrain/terrain_art.h"
#include "core/src/io/png.h"
#include "core/src/io/zip.h"

namespace quorvel {

namespace {

constexpr int kTile = TerrainArt::kTileSize;

QString terrainName(const TerrainStyle& style) { return QString::fromStdString(style.name); }

}  // namespace

AutotileModel::AutotileModel(bool blob) : styles_(TerrainStyle::island()), map_(TerrainMap::island()), blob_(blob) {}

// Out-of-range sizes are pulled to the nearest end: 0 becomes 1 and 5 becomes 3.
void AutotileModel::setSize(int size) { brushSize_ = std::clamp(size, 1, 3); }

// An index outside the styles is ignored. The eraser paints 0 whatever terrain is chosen, so it is
// dropped for the brush here; the fill tool stays, as it does use the terrain.
void AutotileModel::pickTerrain(int index) {
  if (index < 0 || index >= static_cast<int>(styles_.size())) return;
  terrain_ = index;
  if (tool_ == TerrainTool::erase) tool_ = TerrainTool::brush;
}

// The cell's range is not checked here, and hoverMask looks it up in the map, so pass only cells
// of the map or none.
bool AutotileModel::setHover(std::optional<AutotileCell> cell) {
  if (cell == hover_) return false;
  hover_ = cell;
  return true;
}

void AutotileModel::paintAt(int x, int y, bool begin) {
  if (x < 0 || y < 0 || x >= TerrainMap::kWidth || y >= TerrainMap::kHeight) return;
  // Copied before the map is touched, but not yet an undo step: it waits in pending_ until
  // something really changes.
  if (begin) pending_ = map_.copy();
  // Water laid by the brush paints as the eraser does.
  const int value = tool_ == TerrainTool::erase ? 0 : terrain_;
  // A fill takes no brush size; only brush and eraser do.
  const bool changed = tool_ == TerrainTool::fill ? map_.fill(x, y, value) : map_.paint(x, y, value, brushSize_);
  hover_ = AutotileCell{x, y};
  if (!changed) return;
  ++mapRevision_;
  // Only the first change of a stroke finds a pending copy. Moving it to the stack empties
  // pending_, so later calls with begin = false add no further steps.
  if (pending_) {
    undoStack_.push_back(std::move(*pending_));
    pending_.reset();
    // The 41st step pushes out the oldest one.
    if (undoStack_.size() > static_cast<std::size_t>(kMaxUndo)) undoStack_.erase(undoStack_.begin());
  }
}

bool AutotileModel::undo() {
  if (undoStack_.empty()) return false;
  map_ = std::move(undoStack_.back());
  undoStack_.pop_back();
  ++mapRevision_;
  return true;
}

// The phase runs 0 to 7 and wraps to 0; switched off, it stays where it is and goes on from there.
bool AutotileModel::tick() {
  if (!animate_) return false;
  phase_ = (phase_ + 1) % kPhases;
  return true;
}

const std::vector<int>& AutotileModel::masks() const { return Autotile::masks(blob_); }

// The zero-based place in the mask list, which the texts show plus one. A mask missing from the
// list would give the list's size, one past the last variant.
int AutotileModel::variantOf(int mask) const {
  const std::vector<int>& list = masks();
  return static_cast<int>(std::find(list.begin(), list.end(), mask) - list.begin());
}

std::optional<int> AutotileModel::hoverMask() const {
  if (!hover_) return std::nullopt;
  const int terrain = map_.at(hover_->x, hover_->y);
  if (terrain == 0) return std::nullopt;
  return map_.maskAt(hover_->x, hover_->y, terrain, blob_);
}

std::optional<int> AutotileModel::highlightedVariant() const {
  const std::optional<int> mask = hoverMask();
  // A mask implies a hover cell, so hover_ can be read once the first test has passed.
  if (!mask || map_.at(hover_->x, hover_->y) != sheetTerrain()) return std::nullopt;
  return variantOf(*mask);
}

QString AutotileModel::subtitle() const {
  return QStringLiteral("ô 8 × 8 · bản đồ %1 × %2 · %3")
      .arg(TerrainMap::kWidth)
      .arg(TerrainMap::kHeight)
      .arg(blob_ ? QStringLiteral("blob 47 ô") : QStringLiteral("bitmask 16 ô"));
}

QString AutotileModel::info() const {
  if (!hover_) return QStringLiteral("di chuyển con trỏ lên bản đồ");
  const QString cell = QStringLiteral("ô (%1, %2) · ").arg(hover_->x).arg(hover_->y);
  const int terrain = map_.at(hover_->x, hover_->y);
  if (terrain == 0) return cell + QStringLiteral("Nước · ô nền");
  // Always set here: the two cases in which hoverMask gives none, no hover and water, have
  // returned above.
  const int mask = *hoverMask();
  const auto bit = [mask](int b) { return (mask & b) != 0 ? QStringLiteral("1") : QStringLiteral("0"); };
  // The arg calls bind to the last literal only, so a percent sign in a terrain's name is never
  // taken for a placeholder.
  return cell + terrainName(styles_[static_cast<std::size_t>(terrain)]) +
         QStringLiteral(" · N E S W = %1 %2 %3 %4 · biến thể #%5 / %6")
             .arg(bit(Autotile::kNorth), bit(Autotile::kEast), bit(Autotile::kSouth), bit(Autotile::kWest))
             .arg(variantOf(mask) + 1)
             .arg(masks().size());
}

QString AutotileModel::maskText() const {
  const std::optional<int> mask = hoverMask();
  if (!mask) return QStringLiteral("—");
  // Only the number written is cut to the edge bits; the variant is looked up with the mask as it
  // came.
  const int code = blob_ ? *mask : (*mask & Autotile::kEdges);
  return QStringLiteral("mã %1 → biến thể #%2").arg(code).arg(variantOf(*mask) + 1);
}

QString AutotileModel::exportSize() const {
  // Water, style 0, has no sheet of its own, hence the count less one.
  return QStringLiteral("sheet %1 px / địa hình · %2 địa hình")
      .arg(blob_ ? QStringLiteral("64 × 48") : QStringLiteral("32 × 32"))
      .arg(styles_.size() - 1);
}

PixelBufferPtr AutotileModel::picture() const { return map_.render(styles_, blob_, phase_); }

PixelBufferPtr AutotileModel::preview() const { return variantPreview(styles_, sheetTerrain(), blob_, phase_); }

PixelBufferPtr AutotileModel::variantPreview(const std::vector<TerrainStyle>& styles, int terrain, bool blob,
                                             int phase) {
  const std::vector<int>& masks = Autotile::masks(blob);
  const int columns = Autotile::sheetColumns(blob);
  const int rows = Autotile::sheetRows(blob);
  const int pitch = previewPitch(blob);
  const int gap = pitch - kTile;
  // No gap follows the last column or row: eight columns at pitch 9 make 8 × 9 − 1 = 71 pixels.
  auto image = std::make_shared<PixelBuffer>(columns * pitch - gap, rows * pitch - gap);
  // The terrain must be 1 or more and within the styles; at() throws otherwise, and for 0 the
  // layer below would be index −1.
  const TerrainStyle& style = styles.at(static_cast<std::size_t>(terrain));
  for (int i = 0; i < static_cast<int>(masks.size()); ++i) {
    const int left = i % columns * pitch;
    const int top = i / columns * pitch;
    if (terrain == 1) {
      TerrainArt::water(*image, left, top, i, 0, phase);
    } else {
      // Each terrain above the first lies on a full tile of the one before it, drawn first so that
      // it shows through where the variant leaves it open.
      TerrainArt::terrain(*image, left, top, styles.at(static_cast<std::size_t>(terrain - 1)), 255, i, 1, terrain - 1);
    }
    TerrainArt::terrain(*image, left, top, style, masks[static_cast<std::size_t>(i)], i, 2, terrain);
  }
  return image;
}

std::vector<ExportFile> AutotileModel::exportFiles(const std::vector<TerrainStyle>& styles, const TerrainMap& map,
                                                   bool blob) {
  std::vector<ExportFile> files;
  files.push_back({"water_anim.png", Png::encode(*TerrainArt::waterStrip())});
  files.push_back(textFile("autotile_rules.json", AutotileExport::rules(styles, blob)));
  // Phase 0 is fixed, so the exported map does not depend on where the animation stands.
  files.push_back({"island_terrain_map.png", Png::encode(*map.render(styles, blob, 0))});
  // Starts past water, which goes out as the strip above. The image name is also written into the
  // .tsj file, so the two must stay the same. Four styles give 3 + 2 × 3 = 9 files.
  for (std::size_t k = 1; k < styles.size(); ++k) {
    const std::string image = "terrain_" + std::to_string(k) + ".png";
    files.push_back({image, Png::encode(*TerrainArt::sheet(styles, static_cast<int>(k), blob))});
    files.push_back(textFile("terrain_" + std::to_string(k) + ".tsj",
                             AutotileExport::tiledTileset(styles[k].name, image, blob)));
  }
  return files;
}

Bytes AutotileModel::archive(const std::vector<TerrainStyle>& styles, const TerrainMap& map, bool blob) {
  std::vector<ZipEntry> entries;
  for (ExportFile& file : exportFiles(styles, map, blob)) entries.push_back({std::move(file.name), std::move(file.bytes), true});
  return ExportArchive::zip(std::move(entries));
}

}  // namespace quorvel
