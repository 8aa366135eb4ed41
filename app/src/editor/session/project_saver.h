#pragma once
// The saver of a controller that edits a stored project: what the editor hands the controller when it
// opens one of the user's projects.

#include <memory>

#include <QString>

#include "app/src/editor/controller/document_saver.h"

namespace quorvel {

class ProjectRepository;

// Stores each snapshot under the project id through the repository, handing the snapshot over as it is;
// the repository's failure fails the save.
DocumentSaver projectSaver(std::shared_ptr<ProjectRepository> repository, QString projectId);

}  // namespace quorvel
