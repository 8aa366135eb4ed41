#pragma once
// The gallery's grid of project cards over a list of any length: as tall as all its rows, but with cards
// made only for the rows in view and one spare row past each edge, plus the first and the last project's
// card (where Tab and Backtab enter the grid) and the card that has the focus. Cards that leave are
// recycled for the projects that come into view, so scrolling a list of thousands keeps a few dozen
// cards and the UI thread lays out only those. Columns follow the width (columnsFor), each card
// (width − (columns − 1) × 16) / columns wide, rows 16 apart.
//
// Tab and Backtab go from a card to the next or previous project's, made and scrolled into view if it
// was not; past the first or the last project they leave the grid as the focus chain goes on.
//
// When the columns change (the window is resized), the card at the top of the view stays there: the
// scroll area around is scrolled to its new row, and kept there while the layout settles, until the view
// is scrolled otherwise or the list changes. Keeping the scroll offset instead would show cards far
// from those the user was looking at (4 columns to 1 makes every row four times as far down).

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include "app/src/data/projects/project_summary.h"

class QScrollArea;
class QScrollBar;

namespace quorvel {

class ProjectCard;
class ThumbnailImages;

class ProjectGrid : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kGap = 16;
  // Rows made past each edge of the view: a short scroll shows cards already laid out.
  static constexpr int kSpareRows = 1;
  using ColumnsFor = std::function<int(double width)>;
  using OpenProject = std::function<void(const ProjectSummary&)>;

  ProjectGrid(ColumnsFor columnsFor, ThumbnailImages& images, QWidget* parent = nullptr);
  ~ProjectGrid() override;

  // Shows these projects in this order with meta lines against now. A card whose project stays in the
  // list keeps it, so focus and hover stay with their project.
  void setProjects(std::vector<ProjectSummary> projects, const QDateTime& now, OpenProject onOpen);
  int count() const { return static_cast<int>(projects_.size()); }
  int columns() const { return columns_; }
  // The cards made now, in list order.
  std::vector<ProjectCard*> cards() const;
  // The card of a project while it is made; null otherwise.
  ProjectCard* cardOf(const QString& projectId) const;
  // Where the card of the project at this index of the list lies in the grid.
  QRect cellRect(int index) const;
  // The left edge and width of each column at this grid width: the space the gaps leave is split as
  // evenly as whole pixels allow, each column's right edge rounded (half up) from its exact place.
  static std::vector<std::pair<int, int>> columnSpans(int width, int columns);

  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  // Makes the cards the view needs (and the one at keep, when given), recycles the others and puts
  // each in its place.
  void layoutCards(int keep = -1);
  // Watches the ancestors up to the window: a scroll moves one of them, a window or viewport resize
  // resizes one.
  void watchAncestors();
  // The part of the grid that its ancestors leave in sight, in its own coordinates.
  QRect visibleArea() const;
  // The first card of the first row whose top is in view (of the last row when none is), and how far
  // below its top the view starts (negative: above it); nothing while the view's top is above the grid
  // or the grid is hidden.
  struct TopCard {
    int index = 0;
    int below = 0;
  };
  std::optional<TopCard> topCardInView() const;
  // The nearest scroll area whose content holds the grid; null when there is none.
  QScrollArea* scrollArea() const;
  // Follows the scrolls of the nearest scroll area (a new one when the page is arranged anew).
  void watchScroll();
  // Scrolls the area so that the held card is where it was at the top of the view, as far as the area's
  // range allows; lets it go when something else has scrolled the view since.
  void keepTopCard();
  int rowHeight() const;
  int rowCount() const;
  int indexOfFocus() const;
  void bind(ProjectCard* card, int index);
  void release(ProjectCard* card);
  ProjectCard* takeSpare();

  ColumnsFor columnsFor_;
  ThumbnailImages& images_;
  std::vector<ProjectSummary> projects_;
  QDateTime now_;
  OpenProject onOpen_;
  std::map<int, ProjectCard*> made_;  // by index in the list
  std::vector<ProjectCard*> spare_;   // made before, hidden, without a project
  // Never shown: the place in the window's focus chain where the cards' stops follow in list order.
  QWidget* chainStart_ = nullptr;
  std::vector<QPointer<QWidget>> watched_;
  int columns_ = 1;
  // The card scrolled to the top of the view last, under the columns of then: taken when the view
  // scrolls, not at every layout, as a resize lays the grid out in steps (the header above it grows
  // before the columns change).
  std::optional<TopCard> topCard_;
  std::optional<TopCard> heldTop_;  // kept at the top since the columns changed
  std::optional<int> heldValue_;    // the scroll value the grid left the view at
  QPointer<QScrollBar> scrollBar_;
  std::vector<QMetaObject::Connection> scrollWatch_;
  bool keeping_ = false;  // the grid itself scrolls the view
  bool laying_ = false;
  bool chainStale_ = false;  // a new list may have put the kept cards in another order
};

}  // namespace quorvel
