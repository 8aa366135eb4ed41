// Reading a text member from the start of a JSON object that is cut off or too long to read whole.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/src/data/json_prefix.h"
#include "app/src/data/stored_json.h"
#include "core/src/util/json.h"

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
      {"nested to the depth limit", "{\"a\":" + std::string(15, '[') + std::string(15, ']') + ",\"name\":\"x\"}", "x"},
      {"a loose null before it", R"({"a":nul,"name":"X"})", std::nullopt},
      {"a loose literal before it", R"({"a":sunset,"name":"X"})", std::nullopt},
      {"a loose literal after it", R"({"name":"X","a":sunset})", "X"},
      {"a key given twice", R"({"name":"A","id":"p1","name":"B"})", "B"},
      {"a key given twice, the later not a text", R"({"name":"A","name":12})", std::nullopt},
      {"a key given twice, the later cut off", R"({"name":"A","name":"B)", std::nullopt},
      {"a byte-order mark", "\xEF\xBB\xBF{\"name\":\"X\"}", "X"},
      {"half a byte-order mark", "\xEF\xBB{\"name\":\"X\"}", std::nullopt},
      {"a byte-order mark after a blank", " \xEF\xBB\xBF{\"name\":\"X\"}", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(JsonPrefix::textMember(c.text, "name"), c.name);
  }
}

// Writes JSON objects at random: members of a few keys, "name" among them and often twice, texts with
// escapes and brackets inside, numbers, literals, lists and objects nested up to a little past the
// reader's limit, blanks anywhere and now and then a byte-order mark.
class DocumentWriter {
 public:
  explicit DocumentWriter(unsigned seed) : random_(seed) {}

  std::string document() {
    std::string text = pick(0, 3) == 0 ? "\xEF\xBB\xBF" : "";
    return text + object(1) + blanks();
  }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  template <std::size_t n>
  const char* oneOf(const char* const (&choices)[n]) {
    return choices[pick(0, int(n) - 1)];
  }

  std::string blanks() { return oneOf({"", "", " ", "\n  ", "\t", " \r\n"}); }

  std::string text() {
    return oneOf({R"("Mèo")", R"("name")", R"("x\"}, ]")", R"("M\u00e8o \n")", R"("")", R"("  ")", R"("\ud83d\ude00")",
                  R"("a/b\\")"});
  }

  std::string value(int depth) {
    const int kind = pick(0, depth < StoredJson::kMaxDepth + 2 ? 7 : 3);
    if (kind == 0) return text();
    if (kind == 1) return oneOf({"0", "-1.5e3", "12", "1e400", "18446744073709551616", "0.5"});
    if (kind == 2) return oneOf({"true", "false", "null"});
    if (kind == 3) return text();
    if (kind <= 5) return list(depth + 1);
    return object(depth + 1);
  }

  std::string list(int depth) {
    std::string text = "[" + blanks();
    const int count = pick(0, 3);
    for (int i = 0; i < count; ++i) text += (i > 0 ? "," : "") + blanks() + value(depth) + blanks();
    return text + "]";
  }

  std::string object(int depth) {
    std::string text = "{" + blanks();
    const int count = pick(0, depth == 1 ? 6 : 3);
    for (int i = 0; i < count; ++i) {
      const std::string key = oneOf({R"("name")", R"("name")", R"("id")", R"("Name")", R"("na\u006de")", R"("a")"});
      text += (i > 0 ? "," : "") + blanks() + key + blanks() + ":" + blanks() + value(depth) + blanks();
    }
    return text + "}";
  }

  std::mt19937 random_;
};

// The reader's own answer: the member of the whole text when the stores' reader takes it.
std::optional<std::string> readersMember(const std::string& text) {
  const std::optional<Json> value =
      StoredJson::parse(ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  if (!value || !value->is_object()) return std::nullopt;
  const auto member = value->find("name");
  if (member == value->end() || !member->is_string()) return std::nullopt;
  return member->get<std::string>();
}

TEST(JsonPrefixTest, OnAWholeTextTheReaderTakesTheAnswerIsTheReaders) {
  DocumentWriter writer(20261217);
  int taken = 0;
  int named = 0;
  for (int i = 0; i < 3000; ++i) {
    const std::string text = writer.document();
    SCOPED_TRACE(text);
    if (!StoredJson::parse(ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))) continue;
    ++taken;
    const std::optional<std::string> expected = readersMember(text);
    if (expected) ++named;
    ASSERT_EQ(JsonPrefix::textMember(text, "name"), expected);
  }
  // The writer gives enough of every kind for the comparison to mean something.
  EXPECT_GT(taken, 1000);
  EXPECT_GT(named, 300);
  EXPECT_GT(taken - named, 300);
}

// Cut anywhere, a text whose key stands once gives the whole text's answer or nothing, and once it
// gives the answer every longer cut does too.
TEST(JsonPrefixTest, ACutTextGivesTheWholeAnswerOrNothing) {
  DocumentWriter writer(7);
  int checked = 0;
  for (int i = 0; i < 10000 && checked < 150; ++i) {
    const std::string text = writer.document();
    const std::optional<std::string> whole = readersMember(text);
    if (!whole) continue;
    std::size_t keys = 0;
    for (std::size_t at = text.find(R"("name")"); at != std::string::npos; at = text.find(R"("name")", at + 1)) ++keys;
    if (keys != 1 || text.find(R"(na\u006de)") != std::string::npos) continue;  // one way only to write the key
    ++checked;
    SCOPED_TRACE(text);
    bool found = false;
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
      const std::optional<std::string> answer = JsonPrefix::textMember(std::string_view(text).substr(0, cut), "name");
      if (answer) {
        ASSERT_EQ(answer, whole) << "cut at " << cut;
      }
      ASSERT_FALSE(found && !answer) << "lost at " << cut;
      found = answer.has_value();
    }
    EXPECT_TRUE(found);
  }
  EXPECT_GE(checked, 100);
}

}  // namespace json_prefix_test
}  // namespace quorvel
