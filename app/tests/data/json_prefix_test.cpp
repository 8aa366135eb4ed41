// Reading a text member from the start of a JSON object that is cut off or too long to read whole.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/src/data/json_prefix.h"

namespace quorvel {
namespace json_prefix_test {

TEST(JsonPrefixTest, ATextMemberIsReadOnlyWhenItStandsWhole) {
  struct Case {
    const char* what;
    std::string text;
    std::optional<std::string> name;
  };
  const Case cases[] = {
      {"a whole object", R"({"id":"p1","name":"Mèo","width":8})", "Mèo"},
      {"cut right after the member", R"({"id":"p1","name":"Mèo")", "Mèo"},
      {"cut in a later member", R"({"id":"p1","name":"Mèo","ki)", "Mèo"},
      {"blanks, escapes and nested values before it",
       " {\n \"a\" : [1, {\"b\": \"}\\\"\"}, true, null, -1.5e3] , \"name\" : \"M\\u00e8o \\\"x\\\"\" ,", "Mèo \"x\""},
      {"cut inside the value", R"({"id":"p1","name":"Mè)", std::nullopt},
      {"cut before the value", R"({"id":"p1","name":)", std::nullopt},
      {"cut in an earlier member", R"({"id":"p1)", std::nullopt},
      {"a number cut where it might go on", R"({"w":12)", std::nullopt},
      {"not a text", R"({"name":12,)", std::nullopt},
      {"nested only", R"({"a":{"name":"Mèo"}})", std::nullopt},
      {"not an object", R"(["name","Mèo"])", std::nullopt},
      {"a bad escape", R"({"name":"M\qo"})", std::nullopt},
      {"ill-formed UTF-8", "{\"name\":\"M\xff\"}", std::nullopt},
      {"broken before it", R"({"id" "p1","name":"Mèo"})", std::nullopt},
      {"empty", "", std::nullopt},
      {"nested past the depth limit", "{\"a\":" + std::string(40, '[') + std::string(40, ']') + ",\"name\":\"x\"}",
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(JsonPrefix::textMember(c.text, "name"), c.name);
  }
}

}  // namespace json_prefix_test
}  // namespace quorvel
