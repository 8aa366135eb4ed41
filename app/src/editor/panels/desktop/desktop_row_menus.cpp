#include "app/src/editor/panels/desktop/desktop_row_menus.h"

#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "core/src/model/document.h"

namespace quorvel {

namespace {

using C = EditorCommand;

RowMenuItem command(const char* label, const char* caption, EditorCommand command) {
  return {QString::fromUtf8(label), QString::fromUtf8(caption), RowMenuAction::run(command)};
}

RowMenuItem route(const char* label, const QString& screenId) {
  return {QString::fromUtf8(label), QString(), RowMenuAction::go(Locations::of(screenId))};
}

// Top-most first: the reverse of paint order.
std::vector<RowMenuItem> layerItems(const PixelDocument& document) {
  std::vector<RowMenuItem> items;
  const auto& layers = document.layers();
  for (int leaf = static_cast<int>(layers.size()) - 1; leaf >= 0; --leaf) {
    items.push_back({QString::fromStdString(layers[static_cast<std::size_t>(leaf)]->name), QString(),
                     RowMenuAction::selectLayer(leaf)});
  }
  return items;
}

}  // namespace

std::vector<RowMenu> DesktopRowMenus::of(const PixelDocument& document) {
  return {
      {QStringLiteral("Tệp"),
       {
           {QStringLiteral("Về thư viện"), QStringLiteral("Esc"), RowMenuAction::home()},
           command("Lưu", "⌘S", C::save),
           route("Xuất…", ScreenIds::kExport),
       }},
      {QStringLiteral("Sửa"),
       {
           command("Hoàn tác", "⌘Z", C::undo),
           command("Làm lại", "⇧⌘Z", C::redo),
           command("Sao chép", "⌘C", C::copy),
           command("Cắt", "⌘X", C::cut),
           command("Dán", "⌘V", C::paste),
       }},
      {QStringLiteral("Chọn"),
       {
           command("Chọn tất cả", "⌘A", C::selectAll),
           command("Đảo vùng chọn", "⇧⌘I", C::invertSelection),
           command("Bỏ chọn", "Esc", C::deselect),
           route("Chọn & biến đổi…", ScreenIds::kSelect),
       }},
      {QStringLiteral("Lớp"), layerItems(document)},
      {QStringLiteral("Khung"),
       {
           command("Khung trước", ",", C::prevFrame),
           command("Khung sau", ".", C::nextFrame),
           command("Phát / dừng", "/", C::play),
           command("Nhân bản khung", "⌘D", C::duplicateFrame),
           command("Timeline…", "⌘T", C::openTimeline),
       }},
      {QStringLiteral("Xem"),
       {
           command("Lưới", "'", C::grid),
           command("Đối xứng X", "⇧X", C::symmetryX),
           command("Lặp ô", "⇧T", C::tiled),
           command("Phóng to", "⌘+", C::zoomIn),
           // U+2212, the minus sign, not a hyphen.
           command("Thu nhỏ", "⌘\u2212", C::zoomOut),
           command("Ẩn giao diện", "Tab", C::hideUi),
       }},
      {QStringLiteral("Trợ giúp"),
       {
           route("Phím tắt", ScreenIds::kShortcuts),
           route("Bút & bảng vẽ", ScreenIds::kTabletSettings),
       }},
  };
}

}  // namespace quorvel
