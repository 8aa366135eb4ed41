/*
 * Lists the frame's destinations and turns an entry's id into a path. Both functions rely on the
 * same ids: those config puts into the entries are the ones locationOf understands, so an id must
 * change in both places.
 */
#include "app/src/screens/community/community_destinations.h"

#include "app/src/routing/screen_ids.h"
#include "app/src/routing/screens.h"
#include "design/src/qv_icons.h"

namespace quorvel {

using namespace Qt::StringLiterals;

QvScaffoldConfig CommunityDestinations::config(std::optional<int> ownedCount) {
  QvScaffoldConfig config;
  config.items = {
      {ScreenIds::kGallery, u"Dự án"_s, QvIcons::projects()},
      {ScreenIds::kLibrary, u"Thư viện mẫu"_s, QvIcons::library()},
      {ScreenIds::kCommunity, u"Cộng đồng"_s, QvIcons::community()},
      {ScreenIds::kStudio, u"Studio của tôi"_s, QvIcons::studio()},
  };
  // A count of 0 still adds the entry; only an empty optional leaves it out.
  if (ownedCount) config.extraItems = {{kOwnedId, u"Đã mua & tải · "_s + QString::number(*ownedCount), QvIcons::owned()}};
  return config;
}

std::optional<QString> CommunityDestinations::locationOf(const QString& id) {
  if (id == kOwnedId) return std::nullopt;
  return Screens::pathOf(id);
}

}  // namespace quorvel
