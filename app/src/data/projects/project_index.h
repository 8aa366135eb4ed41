#pragma once
// The project index "library.json": {"version": 1, "projects": [...]} with one summary per project, in
// the store's list order, pretty-printed with two blanks per level and no newline at the end.

#include <optional>
#include <string>
#include <vector>

#include "app/src/data/projects/project_summary.h"
#include "core/src/util/json_fwd.h"

namespace quorvel {

class ProjectIndex {
 public:
  ProjectIndex() = delete;

  struct Entries {
    std::vector<ProjectSummary> summaries;  // in file order
    int skipped = 0;                        // entries left out for an id that may not name a file
  };

  // The text of the index of these summaries (UTF-8, non-ASCII characters raw).
  static std::string format(const std::vector<ProjectSummary>& summaries);

  // The entries of a decoded index, or nothing when the index counts as broken: not an object,
  // "projects" missing or not a list, an element not an object or rejected by ProjectSummary::fromJson.
  // "version" is not examined. An entry whose id ProjectIds::isValid refuses is skipped, not trusted.
  static std::optional<Entries> read(const Json& index);
};

}  // namespace quorvel
