#pragma once
// Turns a community project into a project of the user's own and opens it in the editor: the knight as
// its four-frame sample, any other sprite as a one-frame sample, named after the title's slug and the
// caller's suffix ("remix", "xem_thu", "goc").

#include <memory>

#include <QString>

#include "app/src/async/future.h"
#include "app/src/data/community/community_records.h"
#include "app/src/data/projects/project_summary.h"
#include "app/src/screens/kit_editor/create_and_open.h"

class QWidget;

namespace quorvel {

class ProviderContainer;

// The request and the document a community project becomes.
using CommunityProjectDraft = ProjectDraft;

class OpenCommunityInEditor {
 public:
  OpenCommunityInEditor() = delete;

  // The document (the knight over 4 frames, another sprite over 1), the name slug(title) + "_" + suffix,
  // the kind animation from 2 frames on else sprite, the document's size, "Sweetie 16", not indexed, and
  // the tag "tileset" for a tiles project else "sprite".
  static CommunityProjectDraft draft(const CommunityProject& project, const QString& suffix);
};

// Makes the draft a stored project and opens it (createAndOpen): the loading screen of the new project
// while page is still shown. A failure fails the returned future and opens nothing: the caller shows it
// at its own boundary.
Future<ProjectSummary> openCommunityInEditor(QWidget* page, ProviderContainer& container, const CommunityProject& project,
                                             const QString& suffix);

}  // namespace quorvel
