/*
 * Describes the menu row's contents as plain values, so it can be called again whenever a menu is
 * needed and keeps nothing between calls. The menus are one literal table in which small helpers
 * pair each label with a caption and an action; only the layer menu depends on the document.
 * Captions of commands go through captionOf, which asks the shortcut table for the chord, so a
 * changed binding changes the text as well.
 */
#include "app/src/editor/panels/desktop/desktop_row_menus.h"

#include "app/src/commands/shortcut_table.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "core/src/model/document.h"

namespace quorvel {

namespace {

using C = EditorCommand;

// Labels are narrow string literals with Vietnamese letters, so they must be decoded as UTF-8.
RowMenuItem command(const char* label, EditorCommand command, KeyNotation notation) {
  return {QString::fromUtf8(label), DesktopRowMenus::captionOf(command, notation), RowMenuAction::run(command)};
}

// Routes are given no caption, only a label and a target.
RowMenuItem route(const char* label, const QString& screenId) {
  return {QString::fromUtf8(label), QString(), RowMenuAction::go(Locations::of(screenId))};
}

// Top-most first: the reverse of paint order.
std::vector<RowMenuItem> layerItems(const PixelDocument& document) {
  std::vector<RowMenuItem> items;
  const auto& layers = document.layers();
  // Counts down with a signed index so that the loop can end at -1; an unsigned one would wrap
  // round. Three layers give items for leaves 2, 1, 0, and each item stores the leaf's index, not
  // its place in the menu.
  for (int leaf = static_cast<int>(layers.size()) - 1; leaf >= 0; --leaf) {
    items.push_back({QString::fromStdString(layers[static_cast<std::size_t>(leaf)]->name), QString(),
                     RowMenuAction::selectLayer(leaf)});
  }
  return items;
}

}  // namespace

QString DesktopRowMenus::captionOf(EditorCommand command, KeyNotation notation) {
  std::optional<KeyChord> chord = menuChordOf(command);
  if (!chord) return {};
  // Zooming in is bound to the "=" key, whose cap also carries the "+" that says what it does.
  if (command == EditorCommand::zoomIn && chord->key == Qt::Key_Equal && !chord->shift) chord->key = Qt::Key_Plus;
  // The chord is a local copy, so the changed key affects this text only and not the binding.
  return chord->caption(notation);
}

std::vector<RowMenu> DesktopRowMenus::of(const PixelDocument& document, KeyNotation notation) {
  // Fills in the notation for the rows below. The lambda hides the helper of the same name, so the
  // call inside has to be qualified with the namespace to reach it.
  const auto command = [notation](const char* label, EditorCommand run) { return quorvel::command(label, run, notation); };
  return {
      {QStringLiteral("Tệp"),
       {
           // Display only, by design: the shortcut table binds Esc to "Bỏ chọn" (closing a ring first),
           // never to leaving; the row shows the key on both items.
           {QStringLiteral("Về thư viện"), KeyChord::plain(Qt::Key_Escape).caption(notation), RowMenuAction::home()},
           command("Lưu", C::save),
           route("Xuất…", ScreenIds::kExport),
       }},
      {QStringLiteral("Sửa"),
       {
           command("Hoàn tác", C::undo),
           command("Làm lại", C::redo),
           command("Sao chép", C::copy),
           command("Cắt", C::cut),
           command("Dán", C::paste),
       }},
      {QStringLiteral("Chọn"),
       {
           command("Chọn tất cả", C::selectAll),
           command("Đảo vùng chọn", C::invertSelection),
           command("Bỏ chọn", C::deselect),
           route("Chọn & biến đổi…", ScreenIds::kSelect),
       }},
      {QStringLiteral("Lớp"), layerItems(document)},
      {QStringLiteral("Khung"),
       {
           command("Khung trước", C::prevFrame),
           command("Khung sau", C::nextFrame),
           command("Phát / dừng", C::play),
           command("Nhân bản khung", C::duplicateFrame),
           command("Timeline…", C::openTimeline),
       }},
      {QStringLiteral("Xem"),
       {
           command("Lưới", C::grid),
           command("Đối xứng X", C::symmetryX),
           command("Lặp ô", C::tiled),
           command("Phóng to", C::zoomIn),
           command("Thu nhỏ", C::zoomOut),
           command("Ẩn giao diện", C::hideUi),
       }},
      {QStringLiteral("Trợ giúp"),
       {
           route("Phím tắt", ScreenIds::kShortcuts),
           route("Bút & bảng vẽ", ScreenIds::kTabletSettings),
       }},
  };
}

}  // namespace quorvel
