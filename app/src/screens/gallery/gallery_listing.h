#pragma once
// What the gallery says about the project list, apart from any widget: the header's subtitle, the search
// filter, the meta line of a card and the text shown when a search matches nothing.

#include <vector>

#include <QDateTime>
#include <QString>

#include "app/src/data/projects/project_summary.h"

namespace quorvel {

class GalleryListing {
 public:
  GalleryListing() = delete;

  // The tile size a summary is counted with: its own, or 16 when it is 0 or less (a summary made in
  // memory is not clamped as a stored one is, and a tile count must never divide by zero).
  static constexpr int kDefaultTileSize = 16;
  static int tileSizeOf(const ProjectSummary& summary);

  // "N − T sprite · T tileset · sắp xếp theo lần sửa gần nhất" over the whole list (animations count as
  // sprites).
  static QString subtitle(const std::vector<ProjectSummary>& projects);
  // The search trimmed and lower-cased; empty keeps every project, in order. Otherwise the projects whose
  // lower-cased name contains it as plain text (no folding of Vietnamese letters).
  static std::vector<ProjectSummary> filter(const std::vector<ProjectSummary>& projects, const QString& search);
  // "Không có dự án nào khớp “search”." with the search trimmed.
  static QString noMatchText(const QString& search);
};

// The meta line of a project card: "W×H · count · relative time", the count being whole tiles + " ô" for a
// tileset and the frame count + " khung" otherwise.
QString projectMeta(const ProjectSummary& summary, const QDateTime& now);

}  // namespace quorvel
