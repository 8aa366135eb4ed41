#pragma once
// One card of the gallery's grid: the thumbnail (or the "projects" icon when the project has none) in a
// 212 px high area, then the name and the meta line, with the project's tag at the right. Tapping it
// calls its action. Its picture comes from ThumbnailImages and shows once a worker has read and made it.

#include <functional>

#include <QPointer>

#include "app/src/data/projects/project_summary.h"
#include "design/src/widgets/qv_card.h"

class QvElidedLine;
class QvTag;

namespace quorvel {

class ThumbnailImages;

class ProjectCard : public QvCard {
  Q_OBJECT

 public:
  static constexpr int kThumbnailHeight = 212;

  ProjectCard(ThumbnailImages& images, QWidget* parent = nullptr);

  // Shows the project with its meta line; onTap opens it.
  void setProject(const ProjectSummary& project, const QString& meta, std::function<void()> onTap);
  const QString& projectId() const { return projectId_; }
  // The accessibility label: name, meta and tag joined by ", ".
  static QString labelFor(const ProjectSummary& project, const QString& meta);
  // True once the thumbnail's picture is shown (false without a thumbnail).
  bool showsPicture() const;
  // True while the "projects" icon stands for a thumbnail there is none of (none made, or its file
  // missing or unreadable); false while the picture is being made.
  bool showsPlaceholder() const;

 private:
  class ThumbnailArea;

  ThumbnailImages& images_;
  ThumbnailArea* thumbnail_ = nullptr;
  QvElidedLine* name_ = nullptr;
  QvElidedLine* meta_ = nullptr;
  QvTag* tag_ = nullptr;
  QString projectId_;
};

}  // namespace quorvel
