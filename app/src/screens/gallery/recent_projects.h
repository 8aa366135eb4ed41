#pragma once
// The gallery's project grid under the heading "Gần đây": one ProjectCard per shown project, in columns
// that follow the width, or the no-match text when a search hides every project. Cards are kept per
// project id and updated in place, so typing a search does not build the grid again. New cards are made
// a batch per event-loop turn, so the first paint of a long list waits only for the first screenful.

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

  // New cards made in one turn: four columns of six rows fill the tallest window.
  static constexpr int kNewCardsPerTurn = 24;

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
  // Projects of the last list whose cards are still to be made; 0 once the grid shows them all.
  std::size_t pendingCards() const { return projects_.size() - shown_.size(); }
  ThumbnailImages* thumbnails() const { return thumbnails_; }

 private:
  // Shows the next projects of the list, making at most kNewCardsPerTurn new cards, and asks for
  // another turn while some are left.
  void showMore();

  ThumbnailImages* thumbnails_ = nullptr;
  CardGrid* grid_ = nullptr;
  QWidget* noMatch_ = nullptr;
  QvStyledText* noMatchText_ = nullptr;
  QHash<QString, QPointer<ProjectCard>> cards_;
  std::vector<ProjectSummary> projects_;
  QDateTime now_;
  OpenProject onOpen_;
  std::vector<QWidget*> shown_;  // cards of projects_[0, shown_.size()), in order
  bool turnAsked_ = false;       // at most one later turn is asked for at a time
};

}  // namespace quorvel
