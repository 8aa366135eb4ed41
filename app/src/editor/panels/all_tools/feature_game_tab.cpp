/*
 * Lays out a fixed table of links, one titled grid per group, entirely in the constructor. Nothing
 * here depends on the document's state, so there is no sync step; adding a link means adding a row
 * to the table.
 */
#include "app/src/editor/panels/all_tools/feature_game_tab.h"

#include <vector>

#include <QVBoxLayout>

#include "app/src/editor/panels/all_tools/sheet_grid.h"
#include "app/src/editor/panels/all_tools/sheet_link.h"
#include "app/src/editor/panels/all_tools/sheet_look.h"
#include "app/src/routing/screen_ids.h"
#include "core/src/util/unicode.h"
#include "design/src/qv_string.h"

namespace quorvel {

namespace {

// Holds a reference to the screen id, not a copy, so the id must outlive the table. Use a lasting
// constant here, not a temporary string.
struct Entry {
  const QString& screenId;
  const char* title;
  const char* subtitle;
};

struct Group {
  const char* title;
  std::vector<Entry> links;
};

// The table is built on the first call and then kept, so the groups and entries the constructor
// walks through stay valid. Titles and subtitles are UTF-8 text and need fromUtf8 when turned into
// a QString.
const std::vector<Group>& directory() {
  static const std::vector<Group> groups{
      {"Chỉnh sửa nâng cao",
       {{ScreenIds::kSelect, "Chọn vùng & biến đổi", "Đũa thần, xoay tự do, dán"},
        {ScreenIds::kHistory, "Lịch sử phiên bản", "Mốc, so sánh, timelapse"},
        {ScreenIds::kSwap, "Biến thể màu", "Lửa, băng, đá…"},
        {ScreenIds::kImport, "Ảnh → pixel art", "Ép bảng màu, dithering"}}},
      {"Hoạt ảnh & game",
       {{ScreenIds::kAnimate, "Xưởng chuyển động", "Mẫu đi, chạy, nhảy, chém; nội suy"},
        {ScreenIds::kTimeline, "Timeline", "Tag, thời lượng khung"},
        {ScreenIds::kHitbox, "Hitbox & điểm neo", "Hit, hurt, pivot từng khung"},
        {ScreenIds::kGamePreview, "Chạy thử trong game", "Nút ảo, vật lý 60 Hz"},
        {ScreenIds::kTileKinds, "Tileset", "Auto-tile, isometric, hex, platformer"}}},
      {"Xuất & tài nguyên",
       {{ScreenIds::kExport, "Xuất sprite sheet", "PNG, GIF, JSON cho engine"},
        {ScreenIds::kAtlas, "Texture atlas", "Đóng gói nhiều sprite"},
        {ScreenIds::kNineSlice, "UI 9-slice", "Khung nút, hộp thoại"},
        {ScreenIds::kPixelFont, "Font pixel", "Có dấu tiếng Việt"},
        {ScreenIds::kAppIcon, "Icon ứng dụng", "Android & iOS"}}},
      {"Thiết lập",
       {{ScreenIds::kPencil, "Bút & cử chỉ", "Apple Pencil, chạm đúp"},
        {ScreenIds::kTabletSettings, "Bảng vẽ điện tử", "Wacom, S Pen, áp lực"},
        {ScreenIds::kShortcuts, "Phím tắt", "8 nhóm phím"},
        {ScreenIds::kDevices, "Thiết bị & đồng bộ", "iCloud, Drive, OneDrive"}}},
  };
  return groups;
}

}  // namespace

FeatureGameTab::FeatureGameTab(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fs-game"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  bool first = true;
  for (const Group& group : directory()) {
    // The gap goes before each group but the first, so four groups get three gaps and none at the
    // top.
    if (!first) column->addSpacing(12);
    first = false;
    // Upper-cased at run time, so the table keeps titles in normal case.
    column->addWidget(new SheetText(qvString(unicode::toUpper(group.title)), SheetStyles::upper()));
    column->addSpacing(6);
    // Each group has its own holder and grid, so links of different groups never share a row.
    auto* holder = new QWidget;
    auto* grid = new SheetGrid(150, holder);
    for (const Entry& entry : group.links) {
      auto* link = SheetLink::toScreen(entry.screenId, QString::fromUtf8(entry.title),
                                       QString::fromUtf8(entry.subtitle), false, 52);
      // The name comes from the screen id, so list a screen once in the table to keep these names
      // distinct.
      link->setObjectName(QStringLiteral("fs-go-") + entry.screenId);
      grid->addWidget(link);
    }
    column->addWidget(holder);
  }
}

}  // namespace quorvel
