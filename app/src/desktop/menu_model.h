#pragma once
// The desktop menu bar as data: seven menus of grouped items, built by a pure function from the record
// of actions the desktop shell provides. Items either navigate, open or save a project file through the
// shell, or send an editor command to the shown editor; an item without an action is shown disabled.

#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "app/src/commands/editor_command.h"

namespace quorvel {

struct DesktopMenuActions {
  bool hasEditor = false;                        // the window shows an editor screen
  std::function<void(EditorCommand)> run;        // runs the command on the shown editor
  std::function<void(const QString&)> go;        // navigates, letting an open editor save first
  std::function<void()> openQvl;                 // opens a project file
  std::function<void()> saveQvlAs;               // saves the shown editor's document as a project file
  std::function<void()> quit;                    // closes the window the way its close button does
  // The editor commands the shown page carries out (a tool page takes only undo and redo); none: every
  // one. The file menu's two saves go with EditorCommand::save.
  std::function<bool(EditorCommand)> runs;
};

// The Command key plus a key, with Shift when asked; no item of this menu bar uses Control or Option.
// (Qt reads its Control modifier as Command on macOS, so the same shortcut is Control+key elsewhere.)
struct MenuShortcut {
  Qt::Key key;
  bool shift = false;
  friend bool operator==(const MenuShortcut&, const MenuShortcut&) = default;
};

// The items that the platform itself provides in the application menu, where it offers them.
enum class PlatformMenuItem { about, services, hide, hideOthers, showAll, quit };

struct DesktopMenuItem {
  QString label;                        // empty for a platform item
  std::optional<MenuShortcut> shortcut;
  std::function<void()> action;         // none: disabled
  std::optional<PlatformMenuItem> platformItem;
};

struct DesktopMenu {
  QString title;
  std::vector<std::vector<DesktopMenuItem>> groups;  // a separator between groups
};

// Which platform items the platform offers. Qt draws none of them on Linux; macOS offers them all. Where
// the platform offers no Quit, the application menu carries its own "Thoát" (Command Q) instead.
struct PlatformMenuOffer {
  bool about = false;
  bool services = false;
  bool quit = false;  // Hide, Hide Others and Show All come with Quit
  static PlatformMenuOffer current();
};

// One item of the four editor menus: enabled only with a shown editor, and then runs its command. Its
// shortcut is the one the editor's shortcut table binds to the command when that is a Command shortcut;
// keys without Command are never menu shortcuts (they would be taken from the window's text fields).
struct EditorMenuItem {
  QString label;
  EditorCommand command;
  std::optional<MenuShortcut> shortcut;
};

struct EditorMenu {
  QString title;
  std::vector<EditorMenuItem> items;
};

// "Sửa", "Xem", "Lớp" and "Hoạt ảnh" with their items in order; built once on first use.
const std::vector<EditorMenu>& editorMenuTable();

// The whole menu bar, left to right. No side effects: the actions run only when an item is chosen.
std::vector<DesktopMenu> desktopMenus(const DesktopMenuActions& actions,
                                      PlatformMenuOffer offer = PlatformMenuOffer::current());

namespace detail {
MenuShortcut cmd(Qt::Key key, bool shift = false);
}  // namespace detail

}  // namespace quorvel
