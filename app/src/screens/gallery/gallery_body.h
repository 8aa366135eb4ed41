#pragma once
// The gallery's body while it has projects, stateless: the header with the subtitle over the whole list,
// the search field and "Tạo canvas", the quick-start panel, and the grid of the projects the search
// keeps. Split around a hinge: header and quick start in the first pane, the grid in the second.

#include <functional>
#include <vector>

#include <QDateTime>

#include "app/src/data/projects/project_summary.h"
#include "app/src/screens/gallery/quick_start.h"
#include "app/src/screens/library/library_body.h"

class QvSearchField;

namespace quorvel {

class GalleryHeader;
class PagePanes;
class RecentProjects;

class GalleryBody : public LibraryBody {
  Q_OBJECT

 public:
  static constexpr int kSectionGap = 28;

  struct State {
    std::vector<ProjectSummary> projects;  // the whole list, most recently updated first
    QString search;                        // the search text as typed
    QDateTime now;                         // the time meta lines are relative to
    std::function<void(const QString&)> onSearch;
    std::function<void(const ProjectSummary&)> onOpen;
    std::function<void()> onNewCanvas;
    std::function<void(const QuickPreset&)> onPreset;
  };

  explicit GalleryBody(QWidget* parent = nullptr);

  void setState(State state);
  const State& state() const { return state_; }
  void setBodyInfo(const QvBodyInfo& info) override;

  GalleryHeader* header() const { return header_; }
  QvSearchField* searchField() const { return search_; }
  QuickStart* quickStart() const { return quickStart_; }
  RecentProjects* recent() const { return recent_; }
  PagePanes* panes() const { return panes_; }

 private:
  State state_;
  GalleryHeader* header_ = nullptr;
  QvSearchField* search_ = nullptr;
  QuickStart* quickStart_ = nullptr;
  RecentProjects* recent_ = nullptr;
  PagePanes* panes_ = nullptr;
};

// The outer margin of the gallery family's pages: 16 on a compact window, else 32.
int galleryMargin(const QvBodyInfo& info);

}  // namespace quorvel
