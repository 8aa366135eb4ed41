/*
 * Holds one table of tool records, built on the first call and shared afterwards.
 */
#include "app/src/screens/selection_tools/select_tool.h"

namespace quorvel {

const std::array<SelectToolInfo, 3>& SelectTools::all() {
  static const std::array<SelectToolInfo, 3> tools{{
      {SelectTool::rect, Qt::Key_M, QStringLiteral("M"), QStringLiteral("Chữ nhật"), QStringLiteral("Kéo để chọn khung chữ nhật")},
      {SelectTool::wand, Qt::Key_W, QStringLiteral("W"), QStringLiteral("Đũa thần"),
       QStringLiteral("Chạm để chọn vùng cùng màu liền kề")},
      {SelectTool::move, Qt::Key_V, QStringLiteral("V"), QStringLiteral("Di chuyển"), QStringLiteral("Kéo vùng chọn nổi tới chỗ mới")},
  }};
  return tools;
}

// The enum value is the index, so the rows in all() must keep the enum's order: move is 2, the
// third row.
const SelectToolInfo& SelectTools::of(SelectTool tool) { return all()[static_cast<std::size_t>(tool)]; }

}  // namespace quorvel
