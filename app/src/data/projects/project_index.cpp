/*
 * Converts between the list of summaries and the index JSON, keeping the order both ways. Reading
 * is all or nothing for malformed entries, but an entry with only an unusable id is dropped and
 * counted.
 */
#include "app/src/data/projects/project_index.h"

#include "app/src/data/projects/project_ids.h"
#include "core/src/util/json.h"

namespace quorvel {

std::string ProjectIndex::format(const std::vector<ProjectSummary>& summaries) {
  Json projects = Json::array();
  for (const ProjectSummary& summary : summaries) projects.push_back(summary.toJson());
  Json index = Json::object();
  index["version"] = 1;
  index["projects"] = std::move(projects);
  return writeJson(index);
}

std::optional<ProjectIndex::Entries> ProjectIndex::read(const Json& index) {
  if (!index.is_object()) return std::nullopt;
  const auto projects = index.find("projects");
  if (projects == index.end() || !projects->is_array()) return std::nullopt;
  Entries entries;
  for (const Json& element : *projects) {
    if (!element.is_object()) return std::nullopt;
    try {
      ProjectSummary summary = ProjectSummary::fromJson(element);
      if (!ProjectIds::isValid(summary.id())) {
        ++entries.skipped;
        continue;
      }
      entries.summaries.push_back(std::move(summary));
    } catch (const std::bad_alloc&) {
      // Running out of memory says nothing about the index, so it must not be reported as a broken
      // one.
      throw;
    } catch (...) {
      // One rejected entry discards those already read, so a caller never mistakes a partial list
      // for the whole.
      return std::nullopt;
    }
  }
  return entries;
}

}  // namespace quorvel
