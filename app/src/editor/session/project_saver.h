#pragma once
// The saver of a controller that edits a stored project: what the editor hands the controller when it
// opens one of the user's projects.

#include <functional>
#include <memory>

#include <QString>

#include "app/src/editor/controller/document_saver.h"

namespace quorvel {

class ProjectRepository;
class ProjectSummary;

// Stores each snapshot under the project id through the repository, handing the snapshot over as it is;
// the repository's failure fails the save. onStored, when given, hears the summary the store gives back
// for every save that succeeds, whichever page asked for it (the editor, a tool page, an autosave).
DocumentSaver projectSaver(std::shared_ptr<ProjectRepository> repository, QString projectId,
                           std::function<void(const ProjectSummary&)> onStored = {});

}  // namespace quorvel
