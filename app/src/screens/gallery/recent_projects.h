#pragma once
// The gallery's project grid under the heading "Gần đây": a ProjectCard per shown project, in columns
// that follow the width, or the no-match text when a search hides every project. The grid makes cards
// only for the projects in view (ProjectGrid), so a list of thousands shows and scrolls as fast as a short
// one; a card keeps its project while that stays in view, so typing a search does not build it again.

#include <functional>
#include <vector>

#include <QDateTime>
#include <QWidget>

#include "app/src/data/projects/project_summary.h"

class QvStyledText;

namespace quorvel {

class ProjectCard;
class ProjectGrid;
class ThumbnailImages;

class RecentProjects : public QWidget {
  Q_OBJECT

 public:
  using OpenProject = std::function<void(const ProjectSummary&)>;

  explicit RecentProjects(QWidget* parent = nullptr);
  ~RecentProjects() override;

  // Shows the (already filtered) projects with meta lines against now; rawSearch gives the no-match
  // text when nothing is shown.
  void setProjects(std::vector<ProjectSummary> projects, const QDateTime& now, OpenProject onOpen,
                   const QString& rawSearch);

  // (width + 16) integer-divided by 316, clamped to 1..4.
  static int columnsFor(double width);

  ProjectGrid* grid() const { return grid_; }
  // The card of a project while the grid has it made (in view, or where Tab goes next); null otherwise.
  ProjectCard* cardOf(const QString& projectId) const;
  // The no-match text while it is shown, else empty.
  QString noMatchText() const;
  ThumbnailImages* thumbnails() const { return thumbnails_; }

 private:
  ThumbnailImages* thumbnails_ = nullptr;
  ProjectGrid* grid_ = nullptr;
  QWidget* noMatch_ = nullptr;
  QvStyledText* noMatchText_ = nullptr;
};

}  // namespace quorvel
