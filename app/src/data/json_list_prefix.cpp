#include "app/src/data/json_list_prefix.h"

#include "app/src/data/stored_json.h"

namespace quorvel {

std::vector<Json> JsonListPrefix::wholeObjects(std::string_view text) {
  using Event = Json::parse_event_t;
  std::vector<Json> whole;
  bool list = false;
  const auto take = [&](int depth, Event event, Json& parsed) {
    if (depth == 0 && event == Event::array_start) list = true;
    // Nothing deeper than a store writes is built.
    if ((event == Event::object_start || event == Event::array_start) && depth >= StoredJson::kMaxDepth) return false;
    if (list && depth == 1 && event == Event::object_end) {
      whole.push_back(std::move(parsed));
      // Kept here alone: the list the parser builds would hold every object a second time.
      return false;
    }
    return true;
  };
  // Without exceptions the parser stops at the first byte that is not JSON; what was taken stays.
  const Json rest = Json::parse(text.begin(), text.end(), take, false);
  (void)rest;
  return whole;
}

}  // namespace quorvel
