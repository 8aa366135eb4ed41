/*
 * Describes the desktop menus as plain data: titles, groups and items, each item carrying its
 * label, shortcut and handler. desktopMenus puts them together anew on each call from the actions
 * it is given, while the editor menus come from a table built once. An empty handler is how an
 * item says that it is disabled. The menu bar builds its actions from one call and later matches
 * fresh calls to them by position, so the state of the editor may change handlers but never the
 * number or order of labelled items.
 */
#include "app/src/desktop/menu_model.h"

#include "app/src/commands/shortcut_table.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"

namespace quorvel {
namespace {

using C = EditorCommand;
using detail::cmd;

QString s(const char* text) { return QString::fromUtf8(text); }

// The command's shortcut as the editor's shortcut table binds it. The native menu offers Command
// shortcuts only: a plain key as a menu shortcut would be taken away from every text field of the window.
std::optional<MenuShortcut> shortcutOf(EditorCommand command) {
  const std::optional<KeyChord> chord = menuChordOf(command);
  // MenuShortcut holds just a key and Shift. A chord with Alt, Meta or the keypad would lose that
  // part and become a different shortcut, so it is left out; Control+Shift+Z would pass as Z with
  // shift true.
  if (!chord || !chord->control || chord->alt || chord->meta || chord->keypad) return std::nullopt;
  return MenuShortcut{chord->key, chord->shift};
}

EditorMenuItem editorItem(const char* label, EditorCommand command) { return {s(label), command, shortcutOf(command)}; }

std::vector<EditorMenu> buildEditorMenus() {
  return {
      {s("Sửa"),
       {
           editorItem("Hoàn tác", C::undo),
           editorItem("Làm lại", C::redo),
           editorItem("Cắt", C::cut),
           editorItem("Sao chép", C::copy),
           editorItem("Dán", C::paste),
           editorItem("Xoá vùng chọn", C::deleteSelection),
           editorItem("Chọn tất cả", C::selectAll),
           editorItem("Đảo vùng chọn", C::invertSelection),
           editorItem("Bỏ chọn", C::deselect),
       }},
      {s("Xem"),
       {
           editorItem("Phóng to", C::zoomIn),
           editorItem("Thu nhỏ", C::zoomOut),
           editorItem("Lưới", C::grid),
           editorItem("Đối xứng X", C::symmetryX),
           editorItem("Đối xứng Y", C::symmetryY),
           editorItem("Lặp ô (tiled)", C::tiled),
           editorItem("Ẩn giao diện", C::hideUi),
           editorItem("Tất cả công cụ…", C::allTools),
       }},
      {s("Lớp"),
       {
           editorItem("Lớp mới", C::addLayer),
           editorItem("Nhóm lớp đã chọn", C::groupLayers),
           editorItem("Bỏ nhóm", C::ungroupLayers),
           editorItem("Gộp xuống", C::mergeDown),
           editorItem("Chọn lớp trên", C::layerAbove),
           editorItem("Chọn lớp dưới", C::layerBelow),
           editorItem("Cắt bộ phận ra lớp…", C::extractPart),
           editorItem("Điểm khớp (pivot)", C::toolPivot),
           editorItem("Di chuyển bộ phận", C::toolPartMove),
           editorItem("Thêm lớp bộ phận", C::addPartLayers),
           editorItem("Gắp vùng vào lớp", C::grabRegion),
       }},
      {s("Hoạt ảnh"),
       {
           editorItem("Khung trước", C::prevFrame),
           editorItem("Khung sau", C::nextFrame),
           editorItem("Phát / dừng", C::play),
           editorItem("Nhân bản khung", C::duplicateFrame),
           editorItem("Onion skin", C::onion),
           editorItem("Mở timeline", C::openTimeline),
           editorItem("Hitbox", C::hitbox),
           editorItem("Xưởng chuyển động", C::openAnimate),
           editorItem("Chạy thử game", C::runGame),
       }},
  };
}

// Carries neither label nor handler; the menu bar skips such an item before counting positions.
DesktopMenuItem platformItem(PlatformMenuItem item) { return {QString(), std::nullopt, {}, item}; }

// An item that navigates through the shell, enabled whether or not an editor holds the focus.
DesktopMenuItem goItem(const DesktopMenuActions& actions, const char* label, std::optional<MenuShortcut> shortcut,
                       QString route) {
  // Stays empty when there is no go, which disables the item. Otherwise the handler owns copies of
  // go and the route, so it can outlive the actions record.
  std::function<void()> action;
  if (actions.go) action = [go = actions.go, route = std::move(route)] { go(route); };
  return {s(label), shortcut, std::move(action), std::nullopt};
}

// An action that exists only while the shown editor page carries out command.
std::function<void()> withEditor(const DesktopMenuActions& actions, EditorCommand command, std::function<void()> action) {
  // The editor is asked about the command only when there is one; without a runs callback, a
  // present editor counts as taking every command.
  const bool takes = actions.hasEditor && (!actions.runs || actions.runs(command));
  return takes ? std::move(action) : std::function<void()>();
}

std::function<void()> runOf(const DesktopMenuActions& actions, EditorCommand command) {
  // Tested before wrapping: a lambda around an empty function is itself not empty, so the item
  // would look enabled and throw when chosen.
  if (!actions.run) return {};
  return withEditor(actions, command, [run = actions.run, command] { run(command); });
}

}  // namespace

MenuShortcut detail::cmd(Qt::Key key, bool shift) { return MenuShortcut{key, shift}; }

PlatformMenuOffer PlatformMenuOffer::current() {
#ifdef Q_OS_MACOS
  return {true, true, true};
#else
  return {};
#endif
}

const std::vector<EditorMenu>& editorMenuTable() {
  // Filled on the first call and kept until the program ends, so the shortcuts in it are those
  // bound at that moment.
  static const std::vector<EditorMenu> menus = buildEditorMenus();
  return menus;
}

std::vector<DesktopMenu> desktopMenus(const DesktopMenuActions& actions, PlatformMenuOffer offer) {
  std::vector<DesktopMenu> menus;

  // With everything offered this menu has three groups: about, settings, and the platform's own
  // items. With nothing offered it has two: settings and the quit item.
  DesktopMenu app{s("Quorvel"), {}};
  if (offer.about) app.groups.push_back({platformItem(PlatformMenuItem::about)});
  app.groups.push_back({goItem(actions, "Cài đặt bút & bảng vẽ…", cmd(Qt::Key_Comma), Locations::of(ScreenIds::kTabletSettings))});
  // Services and the hide and show items have no group of their own: they appear only together
  // with the platform's Quit.
  if (offer.quit) {
    std::vector<DesktopMenuItem> group;
    if (offer.services) group.push_back(platformItem(PlatformMenuItem::services));
    for (PlatformMenuItem item : {PlatformMenuItem::hide, PlatformMenuItem::hideOthers, PlatformMenuItem::showAll,
                                  PlatformMenuItem::quit}) {
      group.push_back(platformItem(item));
    }
    app.groups.push_back(std::move(group));
  } else {
    // Without the platform's Quit the keyboard and the menus would offer no way out of the application.
    app.groups.push_back({{s("Thoát"), cmd(Qt::Key_Q), actions.quit, std::nullopt}});
  }
  menus.push_back(std::move(app));

  DesktopMenu file{s("Tệp"), {}};
  // Open takes the shell's callback directly, so it does not depend on an editor being shown.
  file.groups.push_back({
      goItem(actions, "Canvas mới…", cmd(Qt::Key_N), Locations::newCanvas()),
      {s("Mở…"), cmd(Qt::Key_O), actions.openQvl, std::nullopt},
      goItem(actions, "Thư viện", std::nullopt, Locations::gallery()),
  });
  // Both items are enabled by the same test, whether the shown editor carries out save, although
  // saving a copy runs the shell's callback and not an editor command.
  file.groups.push_back({
      {s("Lưu"), shortcutOf(C::save), runOf(actions, C::save), std::nullopt},
      {s("Lưu thành .qvl…"), cmd(Qt::Key_S, true), actions.saveQvlAs ? withEditor(actions, C::save, actions.saveQvlAs) : nullptr,
       std::nullopt},
  });
  file.groups.push_back({
      goItem(actions, "Nhập ảnh…", std::nullopt, Locations::of(ScreenIds::kImport)),
      goItem(actions, "Xuất…", cmd(Qt::Key_E, true), Locations::of(ScreenIds::kExport)),
  });
  menus.push_back(std::move(file));

  // Commands the editor does not take still get their item, with an empty handler, so that
  // positions stay the same from call to call. Each table menu is a single group and therefore
  // gets no separators.
  for (const EditorMenu& table : editorMenuTable()) {
    std::vector<DesktopMenuItem> group;
    for (const EditorMenuItem& item : table.items) {
      group.push_back({item.label, item.shortcut, runOf(actions, item.command), std::nullopt});
    }
    menus.push_back({table.title, {std::move(group)}});
  }

  // The pen and tablet item opens the same screen as the settings item of the first menu but has
  // no shortcut: Qt treats one chord on two enabled actions as ambiguous and triggers neither.
  menus.push_back({s("Trợ giúp"),
                   {{
                       goItem(actions, "Phím tắt", cmd(Qt::Key_Slash), Locations::of(ScreenIds::kShortcuts)),
                       goItem(actions, "Bút & bảng vẽ", std::nullopt, Locations::of(ScreenIds::kTabletSettings)),
                       goItem(actions, "Bố cục theo kích thước cửa sổ", std::nullopt, Locations::of(ScreenIds::kBreakpoints)),
                   }}});
  return menus;
}

}  // namespace quorvel
