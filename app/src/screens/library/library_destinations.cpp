/*
 * Holds the navigation entries as data and turns a chosen entry's id back into a route. The ids
 * set in config() are the ones locationOf() receives, so an entry needs an id that it can resolve.
 */
#include "app/src/screens/library/library_destinations.h"

#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/routing/screens.h"
#include "design/src/qv_icons.h"

namespace quorvel {

using namespace Qt::StringLiterals;

QvScaffoldConfig LibraryDestinations::config() {
  QvScaffoldConfig config;
  config.items = {
      {ScreenIds::kGallery, u"Dự án"_s, QvIcons::projects()},
      {ScreenIds::kPalette, u"Bảng màu"_s, QvIcons::palette()},
      {ScreenIds::kLibrary, u"Thư viện mẫu"_s, QvIcons::library()},
  };
  config.sectionTitle = u"Công cụ game"_s;
  // The tools carry no icon, only their text.
  config.sectionItems = {
      {ScreenIds::kTileKinds, u"Tileset nâng cao"_s, nullptr}, {ScreenIds::kPixelFont, u"Font pixel"_s, nullptr},
      {ScreenIds::kNineSlice, u"UI 9-slice"_s, nullptr},       {ScreenIds::kAppIcon, u"Icon ứng dụng"_s, nullptr},
      {ScreenIds::kAtlas, u"Đóng gói atlas"_s, nullptr},
  };
  config.extraItems = {{kTrashId, u"Đã xoá"_s, QvIcons::trash()}};
  // The settings entry uses the kPencil id, so choosing it leads to that screen's path.
  config.bottomItems = {{ScreenIds::kPencil, u"Cài đặt"_s, QvIcons::settings()}};
  return config;
}

std::optional<QString> LibraryDestinations::locationOf(const QString& id) {
  // Trash is answered first because the screen registry has no entry for it.
  if (id == kTrashId) return Locations::trash();
  return Screens::pathOf(id);
}

}  // namespace quorvel
