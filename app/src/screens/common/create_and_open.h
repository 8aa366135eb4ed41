#pragma once
// Making a new stored project and opening it: the way from a page that offers a ready-made document
// (a community project, a template) into the editor.

#include <functional>
#include <memory>

#include "app/src/async/future.h"
#include "app/src/data/projects/new_project_spec.h"
#include "app/src/data/projects/project_summary.h"

class QWidget;

namespace quorvel {

class PixelDocument;
class ProviderContainer;

// The request and the first document of a project about to be made.
struct ProjectDraft {
  NewProjectSpec spec;
  std::shared_ptr<PixelDocument> document;
};

// Creates the project of makeDraft() through the project store (which writes it off the UI thread), has
// the project list load again whether or not page is still there, and then, while page is still shown,
// goes to the loading screen of the new project. A failure of makeDraft, of the creation or of the
// navigation fails the returned future and opens nothing: the caller shows it at its own boundary.
Future<ProjectSummary> createAndOpen(QWidget* page, ProviderContainer& container,
                                     const std::function<ProjectDraft()>& makeDraft);

}  // namespace quorvel
