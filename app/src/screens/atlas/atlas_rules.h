#pragma once
// The atlas packer screen as values: its choices and current packing (AtlasState), the changes the
// controls make (each repacks at once when it touches the sources or the options, and clears the last
// export's names), every text the screen shows, and the export archive built from a copy of the layout.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "app/src/screens/atlas/atlas_samples.h"
#include "core/src/game/atlas/atlas_format.h"
#include "core/src/game/atlas/atlas_layout.h"
#include "core/src/io/bytes.h"
#include "core/src/io/zip.h"

namespace quorvel {

// Invariants: scales is never empty and holds values 1 to 3; layout is the packing of enabled under
// options; page lies in 0 .. max(0, pages - 1).
struct AtlasState {
  std::set<std::string> enabled;
  AtlasOptions options;
  AtlasFormat format = AtlasFormat::godot;
  std::set<int> scales{1, 2};
  bool showOutlines = true;
  int page = 0;
  std::optional<QStringList> exported;  // entry names of the last export; cleared by every change
  AtlasLayout layout;
};

// What the four figure cards show.
struct AtlasFigures {
  QString fill;
  QString pages;
  QString gpu;
  QString drawCalls;
  bool manyPages = false;  // more than one page: the page count stands out
};

class AtlasRules {
 public:
  AtlasRules() = delete;

  static constexpr int kMaxScale = 3;

  // Every source on, the tool's starting options, packed.
  static AtlasState initial();
  // The frames of the enabled sources (list order, then frame order) packed with the options.
  static AtlasLayout pack(const std::set<std::string>& enabled, const AtlasOptions& options);

  // Source id on or off; repacks and shows the first page.
  static void toggleSprite(AtlasState& state, const std::string& id);
  // New packer options; repacks and shows the first page.
  static void setOptions(AtlasState& state, const AtlasOptions& options);
  // A scale in or out of the export; the last one stays. Clears the export names even when nothing changed.
  static void toggleScale(AtlasState& state, int scale);
  static void setFormat(AtlasState& state, AtlasFormat format);
  static void setPage(AtlasState& state, int page);

  // "4 × 16×16 → cắt 14×16", "1 × 128×128 · giữ nguyên", "6 × 16×16" (trim off).
  static QString caption(const AtlasSource& source, const AtlasOptions& options);
  // "29 khung · 2 trang · 256 px tối đa".
  static QString subtitle(const AtlasState& state);
  static QString pageChip(const AtlasPage& page, int index);
  // "chưa có sprite", or the placements on the shown page + " khung trên trang này".
  static QString pageNote(const AtlasState& state);
  // The number of rects that found no page.
  static int unplaced(const AtlasLayout& layout);
  // The warning for frames left off every page; empty when all are placed.
  static QString unplacedWarning(const AtlasLayout& layout);
  static AtlasFigures figures(const AtlasState& state);
  // One line per page and scale ("atlas@2x.png  512×256"), then the one metadata line.
  static QStringList fileLines(const AtlasState& state);
  // "Đóng gói & xuất", or "Đã tạo N tệp ✓" after an export.
  static QString exportLabel(const AtlasState& state);
  // "atlas_<format value name>.zip".
  static QString zipName(AtlasFormat format);
  static QString exportedToast(int entries, const QString& path);

  // The archive's entries in order: the page images at every scale (stored), the metadata texts of
  // every scale (only scale 1 for Defold; compressed), and for Defold every frame's whole image under
  // "frames/" (stored). Pure: safe on a worker over a copy of the layout.
  static std::vector<ZipEntry> exportEntries(const AtlasLayout& layout, AtlasFormat format, const std::set<int>& scales);
  static Bytes exportZip(const std::vector<ZipEntry>& entries);
};

}  // namespace quorvel
