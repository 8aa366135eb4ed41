#pragma once
// What the autotile editor edits: the island terrain map with its four terrains, the undo stack of
// earlier maps (at most 40, no redo), the painting tool and brush, the rule set, the view switches, the
// water phase and the hovered cell. Plain data and rules, no widgets; nothing is kept between visits.
//
// One undo step holds the map as it was before the first change of a stroke: a stroke begins with
// paintAt(begin = true) and continues with begin = false; a stroke that changes nothing leaves no step.

#include <optional>
#include <vector>

#include <QString>

#include "core/src/game/export/export_file.h"
#include "core/src/game/terrain/terrain_map.h"
#include "core/src/game/terrain/terrain_style.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

enum class TerrainTool { brush, erase, fill };

struct AutotileCell {
  int x = 0;
  int y = 0;
  bool operator==(const AutotileCell&) const = default;
};

class AutotileModel {
 public:
  static constexpr int kMaxUndo = 40;
  static constexpr int kPhases = 8;
  // One water phase per tick: a pixel every 320 ms, the whole cycle in 2560 ms.
  static constexpr int kTickMs = 320;
  static constexpr int kStartTerrain = 2;  // grass
  static inline const char* const kArchiveName = "island_terrain_autotile.zip";

  explicit AutotileModel(bool blob = true);

  const std::vector<TerrainStyle>& styles() const { return styles_; }
  const TerrainMap& map() const { return map_; }
  // Bumped by every change of the map (painting, filling, undo).
  int mapRevision() const { return mapRevision_; }
  int undoCount() const { return static_cast<int>(undoStack_.size()); }
  int terrain() const { return terrain_; }
  TerrainTool tool() const { return tool_; }
  int brushSize() const { return brushSize_; }
  bool blob() const { return blob_; }
  bool showGrid() const { return showGrid_; }
  bool animate() const { return animate_; }
  int phase() const { return phase_; }
  std::optional<AutotileCell> hover() const { return hover_; }

  void setTool(TerrainTool tool) { tool_ = tool; }
  // 1, 2 or 3 cells a side.
  void setSize(int size);
  void setBlob(bool blob) { blob_ = blob; }
  void setGrid(bool on) { showGrid_ = on; }
  void setAnimate(bool on) { animate_ = on; }
  // Chooses the terrain; an active eraser gives way to the brush.
  void pickTerrain(int index);
  // False when the cell was the hover cell already.
  bool setHover(std::optional<AutotileCell> cell);
  // Paints (or fills) at a cell and makes it the hover cell; nothing for a cell outside the map.
  void paintAt(int x, int y, bool begin = true);
  // Brings back the map before the newest step; false with an empty stack.
  bool undo();
  // One water step while the animation is on; false when it is off.
  bool tick();

  // The masks of the rule set in variant order.
  const std::vector<int>& masks() const;
  // The reduced mask of the hovered cell in its own layer; none without a hover or on water.
  std::optional<int> hoverMask() const;
  // The variant the hovered cell shows when it holds the terrain of the variant sheet shown, else none.
  std::optional<int> highlightedVariant() const;
  // The terrain whose variant sheet shows: the chosen one, sand for water.
  int sheetTerrain() const { return terrain_ < 1 ? 1 : terrain_; }

  // "ô 8 × 8 · bản đồ 16 × 12 · blob 47 ô" or "… · bitmask 16 ô".
  QString subtitle() const;
  // The line under the map for the hovered cell.
  QString info() const;
  // "—", or "mã <mask> → biến thể #<n>" (the 16 set writes its four edge bits).
  QString maskText() const;
  // "sheet 64 × 48 px / địa hình · 3 địa hình".
  QString exportSize() const;

  // The map picture at the present phase.
  PixelBufferPtr picture() const;
  // Every variant of the sheet terrain over the layer below, with gaps, at the present phase.
  PixelBufferPtr preview() const;
  static PixelBufferPtr variantPreview(const std::vector<TerrainStyle>& styles, int terrain, bool blob, int phase);
  // Pixels from one preview tile to the next: 9 (blob) or 10.
  static int previewPitch(bool blob) { return blob ? 9 : 10; }

  // The files of the autotile bundle, in the order the archive lists them.
  static std::vector<ExportFile> exportFiles(const std::vector<TerrainStyle>& styles, const TerrainMap& map, bool blob);
  std::vector<ExportFile> exportFiles() const { return exportFiles(styles_, map_, blob_); }
  // The bundle as one ZIP.
  static Bytes archive(const std::vector<TerrainStyle>& styles, const TerrainMap& map, bool blob);

 private:
  int variantOf(int mask) const;

  std::vector<TerrainStyle> styles_;
  TerrainMap map_;
  std::vector<TerrainMap> undoStack_;
  std::optional<TerrainMap> pending_;
  int mapRevision_ = 0;
  int terrain_ = kStartTerrain;
  TerrainTool tool_ = TerrainTool::brush;
  int brushSize_ = 1;
  bool blob_ = true;
  bool showGrid_ = false;
  bool animate_ = true;
  int phase_ = 0;
  std::optional<AutotileCell> hover_;
};

}  // namespace quorvel
