#pragma once
// The gallery's project grid under the heading "Gần đây": one ProjectCard per shown project, in columns
// that follow the width, or the no-match text when a search hides every project. Cards are kept per
// project id and updated in place, so typing a search does not build the grid again.

#include <functional>
#include <vector>

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include "app/src/data/projects/project_summary.h"

class QvStyledText;

namespace quorvel {

class CardGrid;
class ProjectCard;
class ThumbnailImages;

class RecentProjects : public QWidget {
  Q_OBJECT

 public:
  using OpenProject = std::function<void(const ProjectSummary&)>;

  explicit RecentProjects(QWidget* parent = nullptr);
  ~RecentProjects() override;

  // Shows the (already filtered) projects with meta lines against now; rawSearch gives the no-match
  // text when nothing is shown.
  void setProjects(const std::vector<ProjectSummary>& projects, const QDateTime& now, OpenProject onOpen,
                   const QString& rawSearch);

  // (width + 16) integer-divided by 316, clamped to 1..4.
  static int columnsFor(double width);

  CardGrid* grid() const { return grid_; }
  // The card of a project, shown or not; null when it has none.
  ProjectCard* cardOf(const QString& projectId) const;
  // The no-match text while it is shown, else empty.
  QString noMatchText() const;
  ThumbnailImages* thumbnails() const { return thumbnails_; }

 private:
  ThumbnailImages* thumbnails_ = nullptr;
  CardGrid* grid_ = nullptr;
  QWidget* noMatch_ = nullptr;
  QvStyledText* noMatchText_ = nullptr;
  QHash<QString, QPointer<ProjectCard>> cards_;
};

}  // namespace quorvel
