#pragma once
// A project's own summary file, R/projects/<id>.json, as the first load reads it: for a project the index
// does not list, the summary when its reader takes the file; for any project, whether a file is there but
// refused, with the name that can still be read from it, and so must be moved aside, never written over.

#include <optional>

#include <QString>

#include "app/src/data/projects/project_files.h"
#include "app/src/data/projects/project_summary.h"

namespace quorvel {

struct SavedSummary {
  // Far longer than any name the store gives a project (a file's name, a time after it), far shorter
  // than a summary's limit: a recovered name stays one its summary can hold.
  static constexpr qsizetype kMaxRecoveredNameLength = 1024;

  // The summary, when its reader takes the file.
  std::optional<ProjectSummary> summary;
  // A file is there but its reader refused it: unreadable, not a regular file, larger than
  // ProjectFiles::kMaxSummaryBytes, not JSON, not a summary or the summary of another id.
  bool refused = false;
  // The name still read from a refused file: its "name" text, trimmed, from the file's first
  // kMaxSummaryBytes bytes even when what follows is cut off or too long. Nothing when it cannot be
  // read, is blank or longer than kMaxRecoveredNameLength, or when the file's "id" is another project's.
  std::optional<QString> recoveredName;

  // Reads the summary file of the project id; never throws but for lack of memory.
  static SavedSummary read(const ProjectFiles& files, const QString& id);
};

}  // namespace quorvel
