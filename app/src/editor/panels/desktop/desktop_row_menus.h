#pragma once
// The menus of the desktop layout's own menu row, as data: seven menus of items, each with its label, a
// shortcut caption shown beside it (display text only: the row binds no keys, the shortcut table does,
// and the caption is written from the chord the table binds) and the one thing choosing it does. Built afresh from the document every time the row is built, so the
// layer menu always lists the current layers.

#include <vector>

#include <QString>

#include "app/src/commands/editor_command.h"
#include "app/src/commands/key_chord.h"
#include "app/src/platform/target_platform.h"

namespace quorvel {

class PixelDocument;

// What choosing an item does: run an editor command, leave the editor for a route (saving first), go
// home, or make a leaf layer active.
struct RowMenuAction {
  enum class Kind { command, route, home, layer };

  Kind kind = Kind::home;
  EditorCommand command = EditorCommand::save;  // read for command only
  QString route;                                // read for route only
  int layer = -1;                               // read for layer only

  static RowMenuAction run(EditorCommand command) { return {Kind::command, command, {}, -1}; }
  static RowMenuAction go(const QString& route) { return {Kind::route, EditorCommand::save, route, -1}; }
  static RowMenuAction home() { return {}; }
  static RowMenuAction selectLayer(int leaf) { return {Kind::layer, EditorCommand::save, {}, leaf}; }

  friend bool operator==(const RowMenuAction&, const RowMenuAction&) = default;
};

struct RowMenuItem {
  QString label;
  QString caption;  // empty: no caption
  RowMenuAction action;
};

struct RowMenu {
  QString title;
  std::vector<RowMenuItem> items;
};

class DesktopRowMenus {
 public:
  DesktopRowMenus() = delete;

  // "Tệp", "Sửa", "Chọn", "Lớp", "Khung", "Xem", "Trợ giúp" in this order. The layer menu has one item per
  // leaf layer, top-most first (as the layer panel lists them), so it is never empty. No item is ever
  // disabled: whether an action has an effect is for the editor to say. Captions are written in the
  // notation given ("⇧⌘Z" on macOS, "Ctrl+Shift+Z" elsewhere).
  static std::vector<RowMenu> of(const PixelDocument& document, KeyNotation notation);

  // The shortcut caption of a command as this row shows it: the chord the shortcut table binds, with the
  // row's one deliberate change ("Phóng to" shows the "+" of its key); empty for a command without a key.
  static QString captionOf(EditorCommand command, KeyNotation notation);
};

}  // namespace quorvel
