#pragma once
// Builds the project store's list when it is first needed: the summaries of "library.json" whose project
// files still exist, or, when the index is missing or broken, summaries rebuilt from the project files;
// then the project files that no entry lists. Everything is read on a background worker: the index and the
// project files, read and decoded in turn. No thumbnail is read: each summary names its thumbnail's file,
// which the gallery reads when it shows the project (a library of thousands would otherwise hold hundreds
// of megabytes of pictures that no one looks at).

#include <vector>

#include <QString>

#include "app/src/async/future.h"
#include "app/src/data/projects/project_files.h"
#include "app/src/data/projects/project_summary.h"
#include "app/src/data/projects/project_workers.h"

namespace quorvel {

struct LoadedLibrary {
  // Index entries in file order, then the projects found only on disk, each naming its thumbnail's file
  // (which may be missing) and holding no thumbnail.
  std::vector<ProjectSummary> summaries;
  // An entry was dropped or a project was found: the index on disk no longer matches. A rebuilt list
  // never sets this; the next create or save writes it.
  bool indexOutdated = false;
  // The index and the summary files (of listed projects and unlisted ones alike) that are there but that
  // their readers refused: none of them is written over, each is moved aside before a new one takes its
  // place.
  std::vector<QString> refusedFiles;
};

class ProjectLibraryLoader {
 public:
  ProjectLibraryLoader() = delete;

  // Creates R/projects (and R) when missing, then reads as above. A project file that cannot be read or
  // decoded is listed from its summary file or under its id, so it stays in sight; a folder that cannot
  // be created blocks no reading.
  static Future<LoadedLibrary> load(const ProjectFiles& files, WorkerObserver observer);
};

}  // namespace quorvel
