/*
 * Turns project summaries into the texts and the filtered list the gallery shows, keeping no state
 * and reading no clock: the caller passes the current time to projectMeta.
 */
#include "app/src/screens/gallery/gallery_listing.h"

#include <algorithm>

#include "app/src/util/relative_time.h"

namespace quorvel {

using namespace Qt::StringLiterals;

int GalleryListing::tileSizeOf(const ProjectSummary& summary) {
  return summary.tileSize() > 0 ? summary.tileSize() : kDefaultTileSize;
}

QString GalleryListing::subtitle(const std::vector<ProjectSummary>& projects) {
  const auto tilesets = std::count_if(projects.begin(), projects.end(),
                                      [](const ProjectSummary& p) { return p.kind() == ProjectKind::tileset; });
  // Whatever is not a tileset lands here, so the two counts always add up to the list's size: 5
  // projects with 2 tilesets read "3 sprite · 2 tileset".
  const auto sprites = static_cast<qint64>(projects.size()) - tilesets;
  return QString::number(sprites) + u" sprite · "_s + QString::number(tilesets) +
         u" tileset · sắp xếp theo lần sửa gần nhất"_s;
}

std::vector<ProjectSummary> GalleryListing::filter(const std::vector<ProjectSummary>& projects, const QString& search) {
  const QString needle = search.trimmed().toLower();
  if (needle.isEmpty()) return projects;
  std::vector<ProjectSummary> kept;
  for (const ProjectSummary& project : projects) {
    if (project.name().toLower().contains(needle)) kept.push_back(project);
  }
  return kept;
}

QString GalleryListing::noMatchText(const QString& search) {
  return u"Không có dự án nào khớp “"_s + search.trimmed() + u"”."_s;
}

QString projectMeta(const ProjectSummary& summary, const QDateTime& now) {
  QString count;
  if (summary.kind() == ProjectKind::tileset) {
    const int tile = GalleryListing::tileSizeOf(summary);
    // Each side is divided before the product, so partial tiles at the edges are dropped: 40×33
    // with 16-pixel tiles gives 2 × 2 = 4. The cast makes the multiplication 64-bit, so large
    // sheets do not overflow int.
    const qint64 tiles = static_cast<qint64>(summary.width() / tile) * (summary.height() / tile);
    count = QString::number(tiles) + u" ô"_s;
  } else {
    count = QString::number(summary.frameCount()) + u" khung"_s;
  }
  return QString::number(summary.width()) + u"×"_s + QString::number(summary.height()) + u" · "_s + count +
         u" · "_s + relativeTime(summary.updatedAt(), now);
}

}  // namespace quorvel
