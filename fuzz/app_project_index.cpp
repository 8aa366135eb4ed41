// The project index "library.json" on hostile bytes: entries or "broken", never a crash. Every entry it
// keeps has an id that may name a file and sizes a document can have, and the index written from them
// reads back with the same entries.
#include <cstdint>
#include <cstdlib>

#include "app/src/data/projects/project_ids.h"
#include "app/src/data/projects/project_index.h"
#include "app/src/data/stored_json.h"
#include "core/src/util/json.h"
#include "fuzz/app_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  const std::optional<Json> stored = StoredJson::parse(ByteView(data, size));
  if (!stored) return 0;
  const std::optional<ProjectIndex::Entries> entries = ProjectIndex::read(*stored);
  if (!entries) return 0;
  for (const ProjectSummary& summary : entries->summaries) {
    fuzz::require(ProjectIds::isValid(summary.id()));
    fuzz::requirePlausible(summary);
  }
  const std::string text = ProjectIndex::format(entries->summaries);
  const std::optional<Json> again = StoredJson::parse(fuzz::bytesOf(text));
  fuzz::require(again.has_value());
  const std::optional<ProjectIndex::Entries> back = ProjectIndex::read(*again);
  fuzz::require(back && back->skipped == 0 && back->summaries.size() == entries->summaries.size());
  for (std::size_t k = 0; k < back->summaries.size(); ++k) {
    fuzz::require(back->summaries[k].toJson() == entries->summaries[k].toJson());
  }
  return 0;
}
