// A project's summary file on hostile bytes: a summary or a refusal, never a crash. A summary read has
// sizes a document can have, and its compact text reads back as the same summary.
#include <cstdint>
#include <cstdlib>

#include "app/src/data/projects/project_summary.h"
#include "app/src/data/stored_json.h"
#include "core/src/util/json.h"
#include "fuzz/app_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  const std::optional<Json> stored = StoredJson::parse(ByteView(data, size));
  if (!stored) return 0;
  std::optional<ProjectSummary> summary;
  try {
    summary = ProjectSummary::fromJson(*stored);
  } catch (const EngineError&) {
    return 0;
  }
  fuzz::requirePlausible(*summary);
  const std::optional<Json> again = StoredJson::parse(fuzz::bytesOf(StoredJson::compact(summary->toJson())));
  fuzz::require(again && ProjectSummary::fromJson(*again).toJson() == summary->toJson());
  return 0;
}
