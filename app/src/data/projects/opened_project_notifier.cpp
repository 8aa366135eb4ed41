/*
 * Holds the opened project and announces each replacement; the state is stored before the signal,
 * so directly connected slots read the new project.
 */
#include "app/src/data/projects/opened_project_notifier.h"

#include <utility>

namespace quorvel {

void OpenedProjectNotifier::set(OpenedProject project) {
  state_ = std::move(project);
  emit changed();
}

const Provider<std::shared_ptr<OpenedProjectNotifier>> openedProjectProvider(
    "openedProjectProvider", [](Ref&) { return std::make_shared<OpenedProjectNotifier>(); });

}  // namespace quorvel
