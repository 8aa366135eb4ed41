/*
 * Keeps the texts and colour of each tool in one constant table, which the lookups read by using
 * the enumerator's value as the row index. A compile-time check holds the table and the
 * enumeration together.
 */
#include "app/src/screens/hitbox_editor/hitbox_tool.h"

#include "design/src/qv_colors.h"

namespace quorvel {

namespace {

struct ToolRow {
  HitboxTool tool;
  const char* label;
  const char* hint;
  QRgb colour;
};

// One row per tool, in the order of HitboxTool.
constexpr ToolRow kRows[] = {
    {HitboxTool::hit, "Gây đòn", "Kéo để vẽ vùng gây sát thương (đòn chém)", QvColors::error},
    {HitboxTool::hurt, "Nhận đòn", "Kéo để vẽ vùng nhận đòn của nhân vật", QvColors::success},
    {HitboxTool::pivot, "Gốc toạ độ", "Chạm để đặt gốc toạ độ (thường ở chân)", QvColors::warning},
    {HitboxTool::anchor, "Điểm gắn", "Chạm để đặt điểm gắn \"hand\" (vũ khí, hiệu ứng)", QvColors::secondary},
    {HitboxTool::erase, "Xoá hộp", "Chạm vào một hộp để xoá", QvColors::error},
};

// Fails the build if a row is out of place or missing, since rowOf indexes without a search or
// range check: pivot has the value 2 and must be row 2.
constexpr bool rowsInOrder() {
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    if (static_cast<std::size_t>(kRows[i].tool) != i) return false;
  }
  return std::size(kRows) == HitboxTools::kAll.size();
}
static_assert(rowsInOrder());

const ToolRow& rowOf(HitboxTool tool) { return kRows[static_cast<std::size_t>(tool)]; }

}  // namespace

QString HitboxTools::label(HitboxTool tool) { return QString::fromUtf8(rowOf(tool).label); }

QString HitboxTools::hint(HitboxTool tool) { return QString::fromUtf8(rowOf(tool).hint); }

// Uses fromRgba because the QColor constructor for a QRgb ignores its alpha.
QColor HitboxTools::colour(HitboxTool tool) { return QColor::fromRgba(rowOf(tool).colour); }

QString HitboxTools::boxLabel(BoxKind kind) {
  const std::string_view label = boxKindLabel(kind);
  // The length is passed along because a string_view need not end in a null character.
  return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
}

}  // namespace quorvel
