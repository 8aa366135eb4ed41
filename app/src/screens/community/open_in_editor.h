#pragma once
// Turns a community project into a project of the user's own and opens it in the editor: the knight as
// its four-frame sample, any other sprite as a one-frame sample, named after the title's slug and the
// caller's suffix ("remix", "xem_thu", "goc").

#include <memory>

#include <QString>

#include "app/src/async/future.h"
#include "app/src/data/community/community_records.h"
#include "app/src/data/projects/new_project_spec.h"
#include "app/src/data/projects/project_summary.h"

class QWidget;

namespace quorvel {

class PixelDocument;
class ProviderContainer;

// The request and the document a community project becomes.
struct CommunityProjectDraft {
  NewProjectSpec spec;
  std::shared_ptr<PixelDocument> document;
};

class OpenCommunityInEditor {
 public:
  OpenCommunityInEditor() = delete;

  // The document (the knight over 4 frames, another sprite over 1), the name slug(title) + "_" + suffix,
  // the kind animation from 2 frames on else sprite, the document's size, "Sweetie 16", not indexed, and
  // the tag "tileset" for a tiles project else "sprite".
  static CommunityProjectDraft draft(const CommunityProject& project, const QString& suffix);
};

// Creates the project through the project store (which writes it off the UI thread), has the project
// list load again, and then, while page is still shown, goes to the loading screen of the new project.
// A failure of the creation or of the navigation fails the returned future and opens nothing: the caller
// shows it at its own boundary.
Future<ProjectSummary> openCommunityInEditor(QWidget* page, ProviderContainer& container, const CommunityProject& project,
                                             const QString& suffix);

}  // namespace quorvel
