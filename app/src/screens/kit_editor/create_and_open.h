#pragma once
// Making a new stored project and opening it: the one way from a page that offers a document (a
// template, a form, an imported picture, a recoloured copy, an old version, a community project) into
// the editor.
//
//   busy_ = true;
//   createAndOpen(this, container_, [] { return ProjectDraft{spec, document}; })
//       .whenDone(guarded(this, &XScreen::toast, [this](const Future<ProjectSummary>& done) {
//         busy_ = false;
//         if (done.hasError()) toast(kCreateFailurePrefix + failureText(done.error()));
//       }));

#include <functional>
#include <memory>

#include <QString>

#include "app/src/async/future.h"
#include "app/src/data/projects/new_project_spec.h"
#include "app/src/data/projects/project_summary.h"

class QWidget;

namespace quorvel {

class PixelDocument;
class ProviderContainer;

// The request and the first document of a project about to be made.
struct ProjectDraft {
  NewProjectSpec spec = {};
  // None: the store makes the blank canvas of the requested size and kind.
  std::shared_ptr<PixelDocument> document = nullptr;
  // A stored project of the requested name opens unchanged instead of a new one being made.
  bool reuseSameName = false;
};

// What a page says before the reason when a project could not be made.
inline const QString kCreateFailurePrefix = QStringLiteral("Không tạo được dự án: ");

// Creates the project of makeDraft() through the project store (which writes it off the UI thread) and
// has the project list take it in (ProjectsNotifier::listCreated) whether or not page is still there.
// The returned future then settles, and right after the continuations the caller gave it (so the page
// is no longer busy when it leaves), page goes to the loading screen of the project while it is still
// shown; a failure of that way out shows as a toast on page. A failure of makeDraft or of the creation
// fails the returned future and opens nothing: the caller shows it at its own boundary.
Future<ProjectSummary> createAndOpen(QWidget* page, ProviderContainer& container,
                                     const std::function<ProjectDraft()>& makeDraft);
// The same for a draft made on a worker (runInBackground): the creation starts once it is made.
Future<ProjectSummary> createAndOpen(QWidget* page, ProviderContainer& container,
                                     const std::function<Future<ProjectDraft>()>& makeDraft);

}  // namespace quorvel
