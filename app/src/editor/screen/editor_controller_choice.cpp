/*
 * Picks the controller that an editor route works on, reusing the session's live one where it fits
 * and otherwise giving the session a key and a factory. A null result is an ordinary outcome, on
 * which EditorScreen turns to the loading screen.
 */
#include "app/src/editor/screen/editor_controller_choice.h"

#include "app/src/data/samples/sample_sprites.h"
#include "app/src/editor/session/demo_doc.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/project_saver.h"

namespace quorvel {

EditorController* EditorControllerChoice::obtain(EditorSession& session, const EditorRouteArgs& route,
                                                 const std::optional<OpenedProject>& opened,
                                                 const std::shared_ptr<ProjectRepository>& repository,
                                                 const std::function<void(const ProjectSummary&)>& onStored) {
  if (!route.projectId) {
    if (route.forced == EditorLayout::phone) {
      return session.obtain(kPotionKey, [] {
        return std::make_unique<EditorController>(SampleSprites::potionEditorDocument(), 0, kPotionName);
      });
    }
    // Comes after the phone case, so a phone route asks for the potion even while another demo is
    // live.
    if (session.controller() && !session.projectId()) return session.controller();
    return session.obtain(DemoDocs::key(DemoDoc::knight), [] { return DemoDocs::create(DemoDoc::knight); });
  }

  const QString& id = *route.projectId;
  if (session.projectId() == id && session.controller()) return session.controller();
  // What was opened last may be another project: with A wanted and B opened, the result is null
  // rather than B's document under A's id.
  if (!opened || opened->summary.id() != id || !opened->document) return nullptr;
  const OpenedProject project = *opened;
  return session.obtain(
      id,
      [project, repository, id, onStored] {
        return std::make_unique<EditorController>(project.document, 0, project.summary.name(),
                                                  projectSaver(repository, id, onStored));
      },
      id);
}

}  // namespace quorvel
