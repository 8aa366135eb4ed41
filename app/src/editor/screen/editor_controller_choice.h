#pragma once
// Which controller an editor route edits. Without a project id: the potion demo on the phone route, the
// live controller when it belongs to no project (any demo, also one a tool screen opened), else the
// knight demo. With an id: the live controller when it is that project's, else a new one over the
// opened project when the loading screen (or the import of a project file) opened that id; otherwise none,
// and the screen goes through the loading screen first.

#include <functional>
#include <memory>
#include <optional>

#include <QString>

#include "app/src/data/projects/opened_project.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/layouts/editor_layout.h"

namespace quorvel {

class EditorSession;
class ProjectRepository;

struct EditorRouteArgs {
  std::optional<QString> projectId;
  std::optional<EditorLayout> forced;
};

class EditorControllerChoice {
 public:
  EditorControllerChoice() = delete;

  static inline const QString kPotionKey = QStringLiteral("demo-potion");
  static inline const QString kPotionName = QStringLiteral("potion_red");

  // The controller for the route, obtained from the session; null when the project must be opened by the
  // loading screen first. opened is what was last opened for the editor; a new project controller's
  // saves go to repository, and onStored hears each one stored.
  static EditorController* obtain(EditorSession& session, const EditorRouteArgs& route,
                                  const std::optional<OpenedProject>& opened,
                                  const std::shared_ptr<ProjectRepository>& repository,
                                  const std::function<void(const ProjectSummary&)>& onStored);
};

}  // namespace quorvel
