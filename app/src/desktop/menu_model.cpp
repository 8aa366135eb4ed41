#include "app/src/desktop/menu_model.h"

#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"

namespace quorvel {
namespace {

using C = EditorCommand;
using detail::cmd;

QString s(const char* text) { return QString::fromUtf8(text); }

std::vector<EditorMenu> buildEditorMenus() {
  return {
      {s("Sửa"),
       {
           {s("Hoàn tác"), C::undo, cmd(Qt::Key_Z)},
           {s("Làm lại"), C::redo, cmd(Qt::Key_Z, true)},
           {s("Cắt"), C::cut, cmd(Qt::Key_X)},
           {s("Sao chép"), C::copy, cmd(Qt::Key_C)},
           {s("Dán"), C::paste, cmd(Qt::Key_V)},
           {s("Xoá vùng chọn"), C::deleteSelection, std::nullopt},
           {s("Chọn tất cả"), C::selectAll, cmd(Qt::Key_A)},
           {s("Đảo vùng chọn"), C::invertSelection, cmd(Qt::Key_I, true)},
           {s("Bỏ chọn"), C::deselect, std::nullopt},
       }},
      {s("Xem"),
       {
           {s("Phóng to"), C::zoomIn, cmd(Qt::Key_Equal)},
           {s("Thu nhỏ"), C::zoomOut, cmd(Qt::Key_Minus)},
           {s("Lưới"), C::grid, std::nullopt},
           {s("Đối xứng X"), C::symmetryX, std::nullopt},
           {s("Đối xứng Y"), C::symmetryY, std::nullopt},
           {s("Lặp ô (tiled)"), C::tiled, std::nullopt},
           {s("Ẩn giao diện"), C::hideUi, std::nullopt},
           {s("Tất cả công cụ…"), C::allTools, cmd(Qt::Key_K)},
       }},
      {s("Lớp"),
       {
           {s("Lớp mới"), C::addLayer, cmd(Qt::Key_N, true)},
           {s("Nhóm lớp đã chọn"), C::groupLayers, cmd(Qt::Key_G)},
           {s("Bỏ nhóm"), C::ungroupLayers, cmd(Qt::Key_G, true)},
           {s("Gộp xuống"), C::mergeDown, cmd(Qt::Key_E)},
           {s("Chọn lớp trên"), C::layerAbove, std::nullopt},
           {s("Chọn lớp dưới"), C::layerBelow, std::nullopt},
           {s("Cắt bộ phận ra lớp…"), C::extractPart, cmd(Qt::Key_J, true)},
           {s("Điểm khớp (pivot)"), C::toolPivot, std::nullopt},
           {s("Di chuyển bộ phận"), C::toolPartMove, std::nullopt},
           {s("Thêm lớp bộ phận"), C::addPartLayers, cmd(Qt::Key_P, true)},
           {s("Gắp vùng vào lớp"), C::grabRegion, std::nullopt},
       }},
      {s("Hoạt ảnh"),
       {
           {s("Khung trước"), C::prevFrame, std::nullopt},
           {s("Khung sau"), C::nextFrame, std::nullopt},
           {s("Phát / dừng"), C::play, std::nullopt},
           {s("Nhân bản khung"), C::duplicateFrame, cmd(Qt::Key_D)},
           {s("Onion skin"), C::onion, std::nullopt},
           {s("Mở timeline"), C::openTimeline, cmd(Qt::Key_T)},
           {s("Hitbox"), C::hitbox, cmd(Qt::Key_H, true)},
           {s("Xưởng chuyển động"), C::openAnimate, cmd(Qt::Key_A, true)},
           {s("Chạy thử game"), C::runGame, cmd(Qt::Key_R)},
       }},
  };
}

DesktopMenuItem platformItem(PlatformMenuItem item) { return {QString(), std::nullopt, {}, item}; }

// An item that navigates through the shell, enabled whether or not an editor holds the focus.
DesktopMenuItem goItem(const DesktopMenuActions& actions, const char* label, std::optional<MenuShortcut> shortcut,
                       QString route) {
  std::function<void()> action;
  if (actions.go) action = [go = actions.go, route = std::move(route)] { go(route); };
  return {s(label), shortcut, std::move(action), std::nullopt};
}

// An action that exists only while an editor holds the focus.
std::function<void()> withEditor(const DesktopMenuActions& actions, std::function<void()> action) {
  return actions.hasEditor ? std::move(action) : std::function<void()>();
}

std::function<void()> runOf(const DesktopMenuActions& actions, EditorCommand command) {
  if (!actions.run) return {};
  return withEditor(actions, [run = actions.run, command] { run(command); });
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
  static const std::vector<EditorMenu> menus = buildEditorMenus();
  return menus;
}

std::vector<DesktopMenu> desktopMenus(const DesktopMenuActions& actions, PlatformMenuOffer offer) {
  std::vector<DesktopMenu> menus;

  DesktopMenu app{s("Quorvel"), {}};
  if (offer.about) app.groups.push_back({platformItem(PlatformMenuItem::about)});
  app.groups.push_back({goItem(actions, "Cài đặt bút & bảng vẽ…", cmd(Qt::Key_Comma), Locations::of(ScreenIds::kTabletSettings))});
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
  file.groups.push_back({
      goItem(actions, "Canvas mới…", cmd(Qt::Key_N), Locations::newCanvas()),
      {s("Mở…"), cmd(Qt::Key_O), actions.openQvl, std::nullopt},
      goItem(actions, "Thư viện", std::nullopt, Locations::gallery()),
  });
  file.groups.push_back({
      {s("Lưu"), cmd(Qt::Key_S), runOf(actions, C::save), std::nullopt},
      {s("Lưu thành .qvl…"), cmd(Qt::Key_S, true), actions.saveQvlAs ? withEditor(actions, actions.saveQvlAs) : nullptr,
       std::nullopt},
  });
  file.groups.push_back({
      goItem(actions, "Nhập ảnh…", std::nullopt, Locations::of(ScreenIds::kImport)),
      goItem(actions, "Xuất…", cmd(Qt::Key_E, true), Locations::of(ScreenIds::kExport)),
  });
  menus.push_back(std::move(file));

  for (const EditorMenu& table : editorMenuTable()) {
    std::vector<DesktopMenuItem> group;
    for (const EditorMenuItem& item : table.items) {
      group.push_back({item.label, item.shortcut, runOf(actions, item.command), std::nullopt});
    }
    menus.push_back({table.title, {std::move(group)}});
  }

  menus.push_back({s("Trợ giúp"),
                   {{
                       goItem(actions, "Phím tắt", cmd(Qt::Key_Slash), Locations::of(ScreenIds::kShortcuts)),
                       goItem(actions, "Bút & bảng vẽ", std::nullopt, Locations::of(ScreenIds::kTabletSettings)),
                       goItem(actions, "Bố cục theo kích thước cửa sổ", std::nullopt, Locations::of(ScreenIds::kBreakpoints)),
                   }}});
  return menus;
}

}  // namespace quorvel
