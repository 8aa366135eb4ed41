/*
 * Checks the animation value types: boxes, the per-frame set of boxes, pivot and anchors, frame
 * events, playback modes and tag names. Tables of cases run through one call and stream their
 * input into the message, so a failing row can be told from its neighbours. Reads that must fail
 * share a helper that sorts the error by type and can compare its text. The frame box tests share
 * one sample, built afresh on each call, which also serves as the untouched reference after a
 * change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <typeinfo>

#include "core/src/model/animation.h"
#include "core/src/base/errors.h"
#include "core/src/util/json.h"

namespace quorvel {

// Lets failures print boxes in their own text form.
void PrintTo(const Box& box, std::ostream* out) { *out << box.toString(); }

namespace animation_test {

constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

// What a read is expected to raise: the error type and, when not empty, its exact text.
enum class Fails { format, type, range, argument };

// Passes when the error caught has the expected kind; an empty text skips the message comparison.
// ADD_FAILURE and EXPECT_EQ record a failure without leaving the function, so a table loop goes on
// to its next row. An exception outside the four types escapes to the test runner, which fails the
// whole test.
void expectFailure(const std::function<void()>& read, Fails kind, const std::string& text, const std::string& what) {
  try {
    read();
    ADD_FAILURE() << what << ": nothing was thrown";
  } catch (const FormatError& e) {
    EXPECT_EQ(kind, Fails::format) << what << ": " << e.what();
    if (!text.empty()) {
      EXPECT_EQ(std::string(e.what()), text) << what;
    }
  } catch (const TypeError& e) {
    EXPECT_EQ(kind, Fails::type) << what << ": " << e.what();
    if (!text.empty()) {
      EXPECT_EQ(std::string(e.what()), text) << what;
    }
  } catch (const RangeError& e) {
    EXPECT_EQ(kind, Fails::range) << what << ": " << e.what();
    if (!text.empty()) {
      EXPECT_EQ(std::string(e.what()), text) << what;
    }
  } catch (const ArgumentError& e) {
    EXPECT_EQ(kind, Fails::argument) << what << ": " << e.what();
    if (!text.empty()) {
      EXPECT_EQ(std::string(e.what()), text) << what;
    }
  }
}

// Corners name cells, both included, so a size is the difference plus one: (7,1) and (3,4) give
// origin 3,1, width 7 - 3 + 1 = 5 and height 4 - 1 + 1 = 4. The widest case would need 2^64
// columns and is held at kMax64.
TEST(Box, FromCornersSpansBothCellsInAnyOrder) {
  struct Case {
    std::int64_t x0, y0, x1, y1;
    Box expected;
  };
  const Case cases[] = {
      {5, 5, 5, 5, Box{5, 5, 1, 1}},
      {7, 1, 3, 4, Box{3, 1, 5, 4}},
      {3, 4, 7, 1, Box{3, 1, 5, 4}},
      {-2, 0, 1, -3, Box{-2, -3, 4, 4}},
      // A span wider than 64 bits can count stays a non-empty box instead of wrapping.
      {kMin64, 0, kMax64, 0, Box{kMin64, 0, kMax64, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Box::fromCorners(c.x0, c.y0, c.x1, c.y1), c.expected) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
  }
}

// A box covers x up to but not including x + w. Box(12,-2 8x5) spans columns 12 to 19 and rows -2
// to 2, so on a 16x16 canvas columns 12 to 15 and rows 0 to 2 remain. A box that merely touches an
// edge, starting at 16 or ending at 0, leaves nothing.
TEST(Box, ClipKeepsThePartInsideTheCanvas) {
  struct Case {
    Box box;
    std::optional<Box> expected;
  };
  // In the rows past 64 bits, -2^62 plus kMax64 is 2^62 - 1, far right of the canvas, so the whole
  // row is kept. kMin64 plus kMax64 is -1, which ends left of column 0. kMax64 - 1 plus kMax64
  // would wrap to a negative number if added as is.
  const Case cases[] = {
      {Box{12, -2, 8, 5}, Box{12, 0, 4, 3}},
      {Box{16, 0, 3, 3}, std::nullopt},
      {Box{-4, 0, 4, 2}, std::nullopt},
      {Box{-4, 0, 5, 2}, Box{0, 0, 1, 2}},
      {Box{2, 3, 4, 5}, Box{2, 3, 4, 5}},
      {Box{-10, -10, 100, 100}, Box{0, 0, 16, 16}},
      {Box{3, 3, 0, 4}, std::nullopt},
      {Box{3, 3, -2, 4}, std::nullopt},
      // Far edges beyond 64 bits: a box reaching across the whole canvas, and one that only seems to.
      {Box{-(std::int64_t{1} << 62), 5, kMax64, 1}, Box{0, 5, 16, 1}},
      {Box{kMax64 - 1, 0, kMax64, 1}, std::nullopt},
      {Box{kMin64, 0, kMax64, 1}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.box.clip(16, 16), c.expected) << c.box.toString();
  }
}

TEST(Box, TextFormAndHashAgreeWithEquality) {
  EXPECT_EQ(Box(4, 2, 9, 14).toString(), "Box(4,2 9x14)");
  EXPECT_EQ(Box(-1, 0, 3, 2).toString(), "Box(-1,0 3x2)");
  constexpr Box constant{1, 2, 3, 4};
  static_assert(constant.w == 3);
  std::hash<Box> hash;
  EXPECT_EQ(hash(constant), hash(Box{1, 2, 3, 4}));
  EXPECT_NE(Box(1, 2, 3, 4), Box(1, 2, 4, 3));
  // Unequal boxes may share a hash in principle; this pair swaps width and height, so a hash that
  // ignores field order fails here.
  EXPECT_NE(hash(Box{1, 2, 3, 4}), hash(Box{1, 2, 4, 3}));
}

// A wrong length or a size below one is a format error, while an element that is not a signed
// 64-bit integer is a type error. That includes 3.0, which is whole but written as a fraction, and
// 18446744073709551615, which is 2^64 - 1.
TEST(Box, FromListReadsFourPositiveSizedIntegers) {
  EXPECT_EQ(Box::fromList(parseJson("[1, -2, 3, 4]")), Box(1, -2, 3, 4));
  EXPECT_EQ(Box::fromList(parseJson("[-9223372036854775808, 0, 9223372036854775807, 1]")), Box(kMin64, 0, kMax64, 1));

  struct Case {
    const char* json;
    Fails kind;
    const char* text;
  };
  const Case cases[] = {
      {"[1, 2, 3]", Fails::format, "Box needs 4 numbers"},
      {"[1, 2, 3, 4, 5]", Fails::format, "Box needs 4 numbers"},
      {"[]", Fails::format, "Box needs 4 numbers"},
      {"[1, 2, 0, 3]", Fails::format, "Empty box"},
      {"[1, 2, 3, -1]", Fails::format, "Empty box"},
      {"[1, null, 3, 4]", Fails::type, ""},
      {"[1, 2.5, 3, 4]", Fails::type, ""},
      {"[1, 2, 3.0, 4]", Fails::type, ""},
      {"[1, 2, 3, \"4\"]", Fails::type, ""},
      {"[1, 2, 3, 18446744073709551615]", Fails::type, ""},
      {"{\"x\": 1}", Fails::type, ""},
      {"\"1,2,3,4\"", Fails::type, ""},
  };
  for (const Case& c : cases) {
    // Parsing runs inside the callback too, so the table must hold texts that parse; the failure
    // then comes from fromList.
    expectFailure([&] { Box::fromList(parseJson(c.json)); }, c.kind, c.text, c.json);
  }
}

// The pivot at x 0 and an anchor at x 15 sit on the outer columns of a 16-wide canvas, where an
// off-by-one in mirroring would push them out. One anchor name is not ASCII, so the JSON tests
// also cover UTF-8 keys.
FrameBoxes sampleBoxes() {
  return FrameBoxes{
      .hurt = {Box{0, 0, 4, 4}, Box{5, 6, 2, 3}},
      .hit = {Box{10, 1, 6, 2}},
      .pivot = PixelPoint{0, 5},
      .anchors = {{"hand", PixelPoint{3, 7}}, {"đầu", PixelPoint{15, 0}}},
  };
}

// A box mirrors to 16 - x - w, so Box(5,6 2x3) moves to 16 - 5 - 2 = 9. A point names a cell and
// mirrors to 16 - 1 - x, taking 3 to 12 and 0 to 15. Rows, sizes and list order stay as they were.
TEST(FrameBoxes, FlippedMirrorsBoxesByEdgesAndPointsByCells) {
  const FrameBoxes source = sampleBoxes();
  const FrameBoxes flipped = source.flipped(16);

  EXPECT_EQ(flipped.hurt, (std::vector<Box>{Box{12, 0, 4, 4}, Box{9, 6, 2, 3}}));
  EXPECT_EQ(flipped.hit, (std::vector<Box>{Box{0, 1, 6, 2}}));
  EXPECT_EQ(flipped.pivot, (PixelPoint{15, 5}));
  AnchorMap expectedAnchors{{"hand", PixelPoint{12, 7}}, {"đầu", PixelPoint{0, 0}}};
  EXPECT_EQ(flipped.anchors, expectedAnchors);  // same order too
  EXPECT_TRUE(source.sameAs(sampleBoxes())) << "the receiver must not change";
  EXPECT_TRUE(flipped.flipped(16).sameAs(source));

  // Coordinates far outside any canvas still come back exactly after two flips.
  FrameBoxes extreme{.hurt = {Box{kMin64, kMax64, kMax64, 1}, Box{kMax64, 0, 2, 2}},
                     .pivot = PixelPoint{std::numeric_limits<int>::min(), 0},
                     .anchors = {{"a", PixelPoint{std::numeric_limits<int>::max(), 1}}}};
  // The first flip can leave the range part way: 512 - kMin64 does not fit 64 bits though 512 -
  // kMin64 - kMax64 is 513, and 511 minus the smallest int does not fit an int. The test asks for
  // arithmetic that undoes itself, not for a given value in between.
  FrameBoxes twice = extreme.flipped(512).flipped(512);
  EXPECT_TRUE(twice.sameAs(extreme));
  EXPECT_TRUE(FrameBoxes{}.flipped(16).isEmpty());
}

TEST(FrameBoxes, SameAsComparesValuesButIgnoresAnchorOrder) {
  const FrameBoxes base = sampleBoxes();

  FrameBoxes reordered = base;
  reordered.anchors = AnchorMap{{"đầu", PixelPoint{15, 0}}, {"hand", PixelPoint{3, 7}}};
  EXPECT_TRUE(base.sameAs(reordered));
  EXPECT_TRUE(reordered.sameAs(base));

  struct Case {
    const char* change;
    std::function<void(FrameBoxes&)> apply;
  };
  const Case differences[] = {
      {"hurt boxes swapped", [](FrameBoxes& b) { std::swap(b.hurt[0], b.hurt[1]); }},
      {"hurt box dropped", [](FrameBoxes& b) { b.hurt.pop_back(); }},
      {"hit box moved", [](FrameBoxes& b) { b.hit[0].y += 1; }},
      {"hit box moved to hurt", [](FrameBoxes& b) { b.hurt.push_back(b.hit[0]); b.hit.clear(); }},
      {"pivot removed", [](FrameBoxes& b) { b.pivot.reset(); }},
      {"pivot moved", [](FrameBoxes& b) { b.pivot = PixelPoint{0, 6}; }},
      {"anchor moved", [](FrameBoxes& b) { b.anchors.set("hand", PixelPoint{3, 8}); }},
      {"anchor renamed", [](FrameBoxes& b) { b.anchors.remove("hand"); b.anchors.set("tay", PixelPoint{3, 7}); }},
      {"anchor added", [](FrameBoxes& b) { b.anchors.set("foot", PixelPoint{1, 1}); }},
  };
  // Each row changes a fresh copy, so rows cannot affect one another. Both directions are asked
  // because a comparison that walks just the receiver's anchors would miss one added on the other
  // side.
  for (const Case& c : differences) {
    FrameBoxes changed = base.copy();
    c.apply(changed);
    EXPECT_FALSE(base.sameAs(changed)) << c.change;
    EXPECT_FALSE(changed.sameAs(base)) << c.change;
  }
}

TEST(FrameBoxes, CopyIsIndependentOfItsSource) {
  const FrameBoxes source = sampleBoxes();
  FrameBoxes copy = source.copy();
  EXPECT_TRUE(copy.sameAs(source));
  copy.hurt.push_back(Box{1, 1, 1, 1});
  copy.hit.clear();
  copy.pivot = PixelPoint{9, 9};
  copy.anchors.set("hand", PixelPoint{0, 0});
  EXPECT_TRUE(source.sameAs(sampleBoxes()));
}

// Setting an existing name replaces its point in place, and a new name goes to the end, giving a,
// hand, b, c. Removal reports whether there was something to remove, hence false the second time.
TEST(FrameBoxes, AnchorSetKeepsPositionOfAnExistingName) {
  AnchorMap anchors{{"a", PixelPoint{1, 1}}, {"hand", PixelPoint{2, 2}}, {"b", PixelPoint{3, 3}}};
  anchors.set("hand", PixelPoint{9, 9});
  anchors.set("c", PixelPoint{4, 4});
  AnchorMap expected{{"a", PixelPoint{1, 1}}, {"hand", PixelPoint{9, 9}}, {"b", PixelPoint{3, 3}}, {"c", PixelPoint{4, 4}}};
  EXPECT_EQ(anchors, expected);
  EXPECT_TRUE(anchors.remove("a"));
  EXPECT_FALSE(anchors.remove("a"));
  EXPECT_EQ(anchors.get("a"), std::nullopt);
  EXPECT_EQ(anchors.size(), 3u);
}

// The texts are compared byte for byte, so they also fix the two-space indent, one array element
// per line and the unescaped non-ASCII key.
TEST(FrameBoxes, JsonTextsWriteOnlyWhatIsSet) {
  EXPECT_TRUE(FrameBoxes{}.isEmpty());
  EXPECT_EQ(writeJson(FrameBoxes{}.toJson()), "{}");
  EXPECT_EQ(writeJson(FrameBoxes{.pivot = PixelPoint{8, 15}}.toJson()),
            "{\n"
            "  \"pivot\": [\n"
            "    8,\n"
            "    15\n"
            "  ]\n"
            "}");
  // Keys come in a fixed order (pivot, anchors, hurt, hit) whatever order the fields were set in.
  EXPECT_EQ(writeJson(sampleBoxes().toJson()),
            "{\n"
            "  \"pivot\": [\n"
            "    0,\n"
            "    5\n"
            "  ],\n"
            "  \"anchors\": {\n"
            "    \"hand\": [\n"
            "      3,\n"
            "      7\n"
            "    ],\n"
            "    \"đầu\": [\n"
            "      15,\n"
            "      0\n"
            "    ]\n"
            "  },\n"
            "  \"hurt\": [\n"
            "    [\n"
            "      0,\n"
            "      0,\n"
            "      4,\n"
            "      4\n"
            "    ],\n"
            "    [\n"
            "      5,\n"
            "      6,\n"
            "      2,\n"
            "      3\n"
            "    ]\n"
            "  ],\n"
            "  \"hit\": [\n"
            "    [\n"
            "      10,\n"
            "      1,\n"
            "      6,\n"
            "      2\n"
            "    ]\n"
            "  ]\n"
            "}");
  EXPECT_EQ(writeJson(FrameBoxes{.hit = {Box{1, 2, 3, 4}}}.toJson()),
            "{\n"
            "  \"hit\": [\n"
            "    [\n"
            "      1,\n"
            "      2,\n"
            "      3,\n"
            "      4\n"
            "    ]\n"
            "  ]\n"
            "}");
}

TEST(FrameBoxes, FromJsonReadsBackWhatToJsonWrote) {
  const FrameBoxes source = sampleBoxes();
  FrameBoxes read = FrameBoxes::fromJson(parseJson(writeJson(source.toJson())));
  EXPECT_TRUE(read.sameAs(source));
  // sameAs ignores anchor order, so the order needs a check of its own.
  EXPECT_EQ(read.anchors, source.anchors) << "anchors keep the order of the object's keys";

  EXPECT_TRUE(FrameBoxes::fromJson(parseJson("{}")).isEmpty());
  // A null field reads like a missing one, and an unknown key is skipped.
  EXPECT_TRUE(
      FrameBoxes::fromJson(parseJson(R"({"hurt": null, "hit": null, "pivot": null, "anchors": null, "other": 5})"))
          .isEmpty());
  FrameBoxes ordered = FrameBoxes::fromJson(parseJson(R"({"anchors": {"z": [1, 2], "a": [3, 4]}, "hit": [], "x": [1]})"));
  AnchorMap expected{{"z", PixelPoint{1, 2}}, {"a", PixelPoint{3, 4}}};
  EXPECT_EQ(ordered.anchors, expected);
}

// One bad element refuses the whole value, as with the second box of the hit row. A wrong count of
// coordinates is a format error, a wrong JSON type a type error, and an integer too large or small
// for an int a range error whose text names the coordinate.
TEST(FrameBoxes, FromJsonRefusesMalformedValues) {
  struct Case {
    const char* json;
    Fails kind;
    const char* text;
  };
  const Case cases[] = {
      {R"({"pivot": [1]})", Fails::format, "Point needs 2 numbers"},
      {R"({"pivot": [1, 2, 3]})", Fails::format, "Point needs 2 numbers"},
      {R"({"pivot": []})", Fails::format, "Point needs 2 numbers"},
      {R"({"anchors": {"hand": [1]}})", Fails::format, "Point needs 2 numbers"},
      {R"({"hurt": [[1, 2, 3]]})", Fails::format, "Box needs 4 numbers"},
      {R"({"hit": [[0, 0, 2, 2], [1, 2, 0, 1]]})", Fails::format, "Empty box"},
      {R"({"pivot": {"x": 1, "y": 2}})", Fails::type, ""},
      {R"({"pivot": ["1", 2]})", Fails::type, ""},
      {R"({"pivot": [1.5, 2]})", Fails::type, ""},
      {R"({"anchors": [[1, 2]]})", Fails::type, ""},
      {R"({"anchors": {"hand": "1,2"}})", Fails::type, ""},
      {R"({"hurt": {}})", Fails::type, ""},
      {R"({"hurt": [5]})", Fails::type, ""},
      {R"({"hit": "none"})", Fails::type, ""},
      {R"([1, 2])", Fails::type, ""},
      // A point is two ints: a coordinate beyond that is refused rather than cut down.
      {R"({"pivot": [1, 3000000000]})", Fails::range,
       "RangeError (y): Invalid value: Not in inclusive range -2147483648..2147483647: 3000000000"},
      {R"({"anchors": {"a": [-2147483649, 0]}})", Fails::range, ""},
  };
  for (const Case& c : cases) {
    expectFailure([&] { FrameBoxes::fromJson(parseJson(c.json)); }, c.kind, c.text, c.json);
  }
}

// A null label reads back as empty, the same as one left out. The first round trip hands the Json
// value over directly; the second goes through text, where the quotes in the label must be escaped
// and restored.
TEST(FrameEvent, JsonFormOmitsAnEmptyLabel) {
  const FrameEvent sound{EventKind::sound, ""};
  EXPECT_EQ(writeJson(sound.toJson()),
            "{\n"
            "  \"kind\": \"sound\"\n"
            "}");
  EXPECT_EQ(FrameEvent::fromJson(sound.toJson()), sound);

  const FrameEvent slash{EventKind::hitboxOn, "Chém \"mạnh\""};
  EXPECT_EQ(writeJson(slash.toJson()),
            "{\n"
            "  \"kind\": \"hitboxOn\",\n"
            "  \"label\": \"Chém \\\"mạnh\\\"\"\n"
            "}");
  EXPECT_EQ(FrameEvent::fromJson(parseJson(writeJson(slash.toJson()))), slash);

  for (EventKind kind : kEventKinds) {
    FrameEvent event{kind, "x"};
    EXPECT_EQ(FrameEvent::fromJson(event.toJson()), event) << eventKindName(kind);
  }
  EXPECT_EQ(FrameEvent::fromJson(parseJson(R"({"label": null, "kind": "shake", "at": 3})")),
            (FrameEvent{EventKind::shake, ""}));
}

// A string that matches no name exactly, letter case included, is an argument error. A kind that
// is absent or not a string is a type error.
TEST(FrameEvent, FromJsonRefusesUnknownOrMissingKinds) {
  expectFailure([] { FrameEvent::fromJson(parseJson(R"({"kind": "jump"})")); }, Fails::argument,
                "No enum value with that name: \"jump\"", "unknown kind");
  expectFailure([] { FrameEvent::fromJson(parseJson(R"({"kind": "Sound"})")); }, Fails::argument, "", "case differs");
  expectFailure([] { FrameEvent::fromJson(parseJson(R"({"label": "x"})")); }, Fails::type, "", "no kind");
  expectFailure([] { FrameEvent::fromJson(parseJson(R"({"kind": 0})")); }, Fails::type, "", "kind as number");
  expectFailure([] { FrameEvent::fromJson(parseJson(R"({"kind": "sound", "label": 5})")); }, Fails::type, "",
                "label as number");
}

// Equal events must have equal hashes; unequal ones are compared by value alone, since their
// hashes may collide.
TEST(FrameEvent, EqualityAndHashFollowKindAndLabel) {
  std::hash<FrameEvent> hash;
  const FrameEvent a{EventKind::effect, "bụi"};
  EXPECT_EQ(a, (FrameEvent{EventKind::effect, "bụi"}));
  EXPECT_EQ(hash(a), hash(FrameEvent{EventKind::effect, "bụi"}));
  EXPECT_NE(a, (FrameEvent{EventKind::shake, "bụi"}));
  EXPECT_NE(a, (FrameEvent{EventKind::effect, "bui"}));
}

TEST(Enumerations, NamesReadBackAndUnknownNamesFail) {
  for (PlaybackMode mode : kPlaybackModes) {
    EXPECT_EQ(playbackModeFromName(playbackModeName(mode)), mode);
  }
  EXPECT_EQ(playbackModeName(PlaybackMode::pingPong), "pingPong");
  EXPECT_EQ(playbackModeLabel(PlaybackMode::once), "1 lần");
  EXPECT_THROW(playbackModeFromName("bounce"), ArgumentError);
  EXPECT_THROW(playbackModeFromName(""), ArgumentError);
  EXPECT_EQ(boxKindKey(BoxKind::hurt), "hurt");
  EXPECT_EQ(boxKindLabel(BoxKind::hit), "Gây sát thương");
}

// Both indices of a range are inclusive and count from 0. In the first row the untagged frame 2
// ends the run 0 to 1, so the next walk starts a new range 3 to 3 instead of joining it, and hit
// covers 4 to 5. Tags are compared exactly, so Walk and walk are two runs.
TEST(AnimationTags, RangesFollowRunsOfOneTag) {
  using Tags = std::vector<std::optional<std::string>>;
  struct Case {
    Tags tags;
    std::vector<TagRange> expected;
  };
  const Case cases[] = {
      {{"walk", "walk", std::nullopt, "walk", "hit", "hit"}, {{0, 1, "walk"}, {3, 3, "walk"}, {4, 5, "hit"}}},
      {{}, {}},
      {{std::nullopt, std::nullopt}, {}},
      {{std::nullopt, "đi", "đi", "đi"}, {{1, 3, "đi"}}},
      {{"a", "b", "a"}, {{0, 0, "a"}, {1, 1, "b"}, {2, 2, "a"}}},
      {{"Walk", "walk"}, {{0, 0, "Walk"}, {1, 1, "walk"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnimationTags::ranges(c.tags), c.expected) << "first of " << c.tags.size();
  }
}

// The limit is 24 code points: 24 three-byte letters take 72 bytes and pass, while one more ASCII
// letter makes 25 and fails. Letters and numbers go by Unicode category, so other scripts pass but
// combining marks and spaces do not. Bytes that are not valid UTF-8 are refused.
TEST(AnimationTags, NamesAreLettersNumbersUnderscoresAndHyphens) {
  std::string vietnamese24;
  for (int i = 0; i < 24; ++i) vietnamese24 += "ệ";  // three bytes each: the limit counts code points
  struct Case {
    std::string name;
    bool valid;
  };
  const Case cases[] = {
      {"", false},
      {std::string(24, 'a'), true},
      {std::string(25, 'a'), false},
      {vietnamese24, true},
      {vietnamese24 + "a", false},
      {"walk_1", true},
      {"đi-bộ", true},
      {"ĐÁNH", true},
      {"tấn_công-2", true},
      {"٣٤", true},  // other scripts' digits are numbers too
      {"Ⅻ", true},   // a letter number
      {"đi bộ", false},
      {"walk!", false},
      {"a.b", false},
      {"e\xcc\x81", false},  // e with a combining acute accent: a mark, not a letter
      {"🙂", false},
      {"walk\n", false},
      {"\xff", false},
      {"a\xe1\xbb", false},  // truncated UTF-8
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnimationTags::isValid(c.name), c.valid) << c.name;
  }
}

}  // namespace animation_test
}  // namespace quorvel
