/*
 * Exercises MotionTrack, which turns a few key frames into an offset for any frame of a looping
 * animation. offsetAt finds the keys on either side of a frame, across the loop's seam if needed,
 * eases the fraction of the way between them and rounds the result to whole pixels. Tracks are
 * built by the constructor, withKey, copyWith or fromJson, and withKey and copyWith leave their
 * receiver as it was. The JSON tests cover the exact text, the way back and the error kinds for
 * malformed input.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/src/base/errors.h"
#include "core/src/model/motion.h"
#include "core/src/util/json.h"

namespace quorvel {

// GoogleTest finds this through the argument's namespace, so it has to stand in quorvel, outside
// motion_test. A failure then shows an offset as (3, -3).
void PrintTo(const MotionOffset& offset, std::ostream* out) { *out << "(" << offset.dx << ", " << offset.dy << ")"; }

namespace motion_test {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

TEST(Easing, CurvesMatchTheirFormulasAtKnownPoints) {
  struct Case {
    Easing easing;
    // easeIn is t * t, so 0.25 gives 0.0625; easeOut is 1 - (1 - t)^2, so 0.25 gives 1 - 0.5625 =
    // 0.4375. The overshoot values fit 1 + 2.70158 (t - 1)^3 + 1.70158 (t - 1)^2: at 0.5 that is 1
    // - 0.3376975 + 0.425395 = 1.0876975.
    double at25, at50, at75;
  };
  // Hand-computed values; every curve starts at 0 and ends at 1.
  const Case cases[] = {
      {Easing::linear, 0.25, 0.5, 0.75},
      {Easing::easeIn, 0.0625, 0.25, 0.5625},
      {Easing::easeOut, 0.4375, 0.75, 0.9375},
      {Easing::easeInOut, 0.125, 0.5, 0.875},
      {Easing::hold, 0.0, 0.0, 0.0},
      {Easing::overshoot, 0.8174096875, 1.0876975, 1.06413656250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(easingName(c.easing)));
    // The fixed order of operations leaves overshoot 2^-52 above 0 at t = 0; offsets never use e(0),
    // since t = 0 only falls on a key frame, whose offset is taken as it is.
    EXPECT_NEAR(applyEasing(c.easing, 0.0), 0.0, 1e-15);
    // Exact equality: at t = 1 even hold jumps to its end value.
    EXPECT_EQ(applyEasing(c.easing, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(applyEasing(c.easing, 0.25), c.at25);
    EXPECT_DOUBLE_EQ(applyEasing(c.easing, 0.5), c.at50);
    EXPECT_DOUBLE_EQ(applyEasing(c.easing, 0.75), c.at75);
  }
  // Just short of the end hold still gives 0, so the jump happens at 1 itself.
  EXPECT_EQ(applyEasing(Easing::hold, 0.999999), 0.0);
  // The overshoot peaks near t = 0.58, at about 1.1, before settling back to 1.
  EXPECT_GT(applyEasing(Easing::overshoot, 0.58), 1.09);
}

TEST(Easing, NamesReadBackAndLabelsAreVietnamese) {
  for (Easing easing : kEasings) EXPECT_EQ(easingFromName(easingName(easing)), easing);
  EXPECT_EQ(easingLabel(Easing::easeInOut), "Vào\u2013ra chậm");
  EXPECT_THROW(easingFromName("bounce"), ArgumentError);
}

// Keys {0: (0, 0), 4: (10, -10)} over 8 frames: frames 1..3 are at t = 0.25, 0.5, 0.75 of the way to
// key 4, frames 5..7 the same way back towards key 0, which returns at position 8.
TEST(MotionTrack, OffsetAtFollowsEachEasingAndRoundsHalvesAwayFromZero) {
  // The way back starts a new segment and doesn't mirror the curve. With easeIn, frame 1 is 10 *
  // 0.0625 = 0.625, rounded to 1, while frame 7 is 10 - 10 * 0.5625 = 4.375, rounded to 4.
  // Overshoot may leave the range between the two keys, as 11 and -1 show.
  struct Case {
    Easing easing;
    int dx[8];  // frames 0..7; dy is the mirror image
  };
  const Case cases[] = {
      {Easing::linear, {0, 3, 5, 8, 10, 8, 5, 3}},      // 2.5, 5, 7.5 | 7.5, 5, 2.5
      {Easing::easeIn, {0, 1, 3, 6, 10, 9, 8, 4}},      // 0.625, 2.5, 5.625 | 9.375, 7.5, 4.375
      {Easing::easeOut, {0, 4, 8, 9, 10, 6, 3, 1}},     // 4.375, 7.5, 9.375 | 5.625, 2.5, 0.625
      {Easing::easeInOut, {0, 1, 5, 9, 10, 9, 5, 1}},   // 1.25, 5, 8.75 | 8.75, 5, 1.25
      {Easing::hold, {0, 0, 0, 0, 10, 10, 10, 10}},
      {Easing::overshoot, {0, 8, 11, 11, 10, 2, -1, -1}},  // 8.17, 10.88, 10.64 | 1.83, -0.88, -0.64
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(easingName(c.easing)));
    MotionTrack track({{0, {0, 0}}, {4, {10, -10}}}, c.easing);
    for (int frame = 0; frame < 8; ++frame) {
      // Negating dx is right because halves round away from zero on both sides: 2.5 gives 3 and
      // -2.5 gives -3.
      EXPECT_EQ(track.offsetAt(frame, 8), (MotionOffset{c.dx[frame], -c.dx[frame]})) << "frame " << frame;
    }
  }
}

TEST(MotionTrack, OffsetAtWrapsAroundTheLoop) {
  // Before the first key the last one counts as frameCount earlier, and after the last key the
  // first counts as frameCount later. With keys 2 and 6 over 8 frames, frame 0 lies between -2 and
  // 2: t = 2/4, so dx = 0 + 4 * 0.5 = 2. Keys at or beyond the frame count are ignored, so key 9
  // doesn't pull on frame 6 of 8.
  struct Case {
    MotionTrack::Keys keys;
    int frame, frameCount;
    MotionOffset expected;
  };
  const Case cases[] = {
      {{{0, {0, 0}}, {4, {8, 0}}}, 2, 8, {4, 0}},
      {{{0, {0, 0}}, {4, {8, 0}}}, 4, 8, {8, 0}},
      {{{0, {0, 0}}, {4, {8, 0}}}, 6, 8, {4, 0}},  // next key wraps to frame 0 at position 8
      {{{2, {4, 0}}, {6, {0, 0}}}, 0, 8, {2, 0}},  // previous key 6 at position -2
      {{{2, {4, 0}}, {6, {0, 0}}}, 7, 8, {1, 0}},  // 0 + 4 * 1/4
      {{{0, {0, 0}}, {2, {1, 0}}}, 1, 8, {1, 0}},  // 0.5 rounds up
      {{{0, {0, 0}}, {2, {-1, 0}}}, 1, 8, {-1, 0}},  // -0.5 rounds away from zero
      {{{0, {0, 0}}, {2, {0, -3}}}, 1, 8, {0, -2}},  // -1.5
      {{{3, {5, -2}}}, 0, 8, {5, -2}},  // a single key holds everywhere
      {{{3, {5, -2}}}, 7, 8, {5, -2}},
      {{{9, {5, 5}}}, 3, 8, {0, 0}},  // the only key lies beyond the animation
      {{{0, {0, 0}}, {4, {8, 0}}, {9, {100, 0}}}, 6, 8, {4, 0}},
      {{{0, {0, 0}}, {4, {8, 0}}, {8, {100, 0}}}, 6, 8, {4, 0}},  // frame count itself is beyond
      {{}, 2, 8, {0, 0}},
      {{{0, {1, 1}}}, 0, 0, {0, 0}},  // no frames at all
      // Offsets near the ends of the int range saturate instead of overflowing.
      {{{0, {kIntMin, kIntMax}}, {2, {kIntMax, kIntMin}}}, 1, 4, {-1, -1}},  // -0.5 both ways
  };
  for (const Case& c : cases) {
    MotionTrack track(c.keys);
    EXPECT_EQ(track.offsetAt(c.frame, c.frameCount), c.expected)
        << "frame " << c.frame << " of " << c.frameCount << ", " << c.keys.size() << " keys";
  }
  // Halfway, overshoot is at about 1.088 of a span nearly 2^32 wide, which lies past the int
  // range. Each component must stop at the limit it was heading for.
  MotionTrack extreme({{0, {kIntMin, kIntMax}}, {2, {kIntMax, kIntMin}}}, Easing::overshoot);
  EXPECT_EQ(extreme.offsetAt(1, 4), (MotionOffset{kIntMax, kIntMin}));
}

TEST(MotionTrack, HoldKeepsThePreviousKeyUntilTheNext) {
  MotionTrack track({{1, {2, 2}}, {5, {-6, 4}}}, Easing::hold);
  // Frame 0 comes before the first key, so it holds key 5 from the round before.
  const MotionOffset expected[] = {{-6, 4}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {-6, 4}, {-6, 4}, {-6, 4}};
  for (int frame = 0; frame < 8; ++frame) EXPECT_EQ(track.offsetAt(frame, 8), expected[frame]) << frame;
}

TEST(MotionTrack, LinkedTrackStandsStill) {
  // The keys would give (3, 3) at frame 0; the linked flag makes the track answer (0, 0)
  // regardless.
  MotionTrack linked({{0, {3, 3}}, {2, {9, 9}}}, Easing::linear, true);
  for (int frame = 0; frame < 4; ++frame) EXPECT_EQ(linked.offsetAt(frame, 4), (MotionOffset{0, 0}));
  EXPECT_EQ(MotionTrack({}, Easing::linear, true).offsetAt(0, 4), (MotionOffset{0, 0}));
}

TEST(MotionTrack, NegativeKeyFramesAreRefused) {
  try {
    // The constructor, withKey and fromJson each refuse a negative key frame; frame 0 is the
    // lowest one accepted.
    MotionTrack({{-1, {0, 0}}, {2, {1, 1}}});
    ADD_FAILURE() << "a key at frame -1 was accepted";
  } catch (const RangeError& e) {
    EXPECT_EQ(e.name(), "frame");
    EXPECT_EQ(std::string(e.what()), "RangeError (frame): Value not in range: -1");
  }
  EXPECT_NO_THROW(MotionTrack({{0, {0, 0}}}));
  EXPECT_THROW(MotionTrack::empty().withKey(-3, MotionOffset{1, 1}), RangeError);
  EXPECT_THROW(MotionTrack::fromJson(parseJson(R"({"keys": [[-1, 0, 0]]})")), RangeError);
}

TEST(MotionTrack, ConstructorCopiesTheKeys) {
  MotionTrack::Keys keys{{2, {1, 1}}};
  MotionTrack track(keys);
  // Changing the caller's map afterwards must not reach the track.
  keys[3] = {5, 5};
  EXPECT_EQ(track.keys().size(), 1u);
}

TEST(MotionTrack, WithKeyAndCopyWithBuildNewTracks) {
  const MotionTrack linked({{0, {1, 1}}, {3, {2, 2}}}, Easing::easeOut, true);

  // withKey keeps the easing but clears the linked flag: the expected track is built without it.
  MotionTrack added = linked.withKey(5, MotionOffset{7, -7});
  EXPECT_TRUE(added.sameAs(MotionTrack({{0, {1, 1}}, {3, {2, 2}}, {5, {7, -7}}}, Easing::easeOut)));
  EXPECT_TRUE(linked.linked()) << "the receiver is unchanged";
  EXPECT_EQ(linked.keys().size(), 2u);

  // A frame that already has a key gets its offset replaced; nullopt in the next line removes the
  // key.
  EXPECT_TRUE(linked.withKey(3, MotionOffset{0, 9}).sameAs(MotionTrack({{0, {1, 1}}, {3, {0, 9}}}, Easing::easeOut)));
  EXPECT_TRUE(linked.withKey(0, std::nullopt).sameAs(MotionTrack({{3, {2, 2}}}, Easing::easeOut)));
  // Removing a frame without a key changes nothing but the linked flag.
  EXPECT_TRUE(linked.withKey(1, std::nullopt).sameAs(linked.copyWith(std::nullopt, false)));
  EXPECT_FALSE(linked.withKey(1, std::nullopt).linked());

  // Unlike withKey, copyWith keeps the linked flag unless told otherwise, and arguments left out
  // keep the receiver's values.
  MotionTrack eased = linked.copyWith(Easing::hold);
  EXPECT_EQ(eased.easing(), Easing::hold);
  EXPECT_TRUE(eased.linked());
  EXPECT_EQ(eased.keys(), linked.keys());
  EXPECT_TRUE(linked.copyWith().sameAs(linked));
}

TEST(MotionTrack, SameAsComparesEveryField) {
  const MotionTrack base({{0, {1, 1}}, {3, {2, 2}}}, Easing::easeIn);
  // The order in which keys are listed doesn't matter.
  EXPECT_TRUE(base.sameAs(MotionTrack({{3, {2, 2}}, {0, {1, 1}}}, Easing::easeIn)));
  EXPECT_TRUE(base.sameAs(std::optional<MotionTrack>(base)));
  // An empty optional stands for no track and is never the same as a track.
  EXPECT_FALSE(base.sameAs(std::optional<MotionTrack>()));
  // Each track departs from base in one respect: easing, linked flag, a missing key, one offset,
  // one key's frame or an additional key.
  const MotionTrack others[] = {
      MotionTrack({{0, {1, 1}}, {3, {2, 2}}}),
      MotionTrack({{0, {1, 1}}, {3, {2, 2}}}, Easing::easeIn, true),
      MotionTrack({{0, {1, 1}}}, Easing::easeIn),
      MotionTrack({{0, {1, 1}}, {3, {2, 3}}}, Easing::easeIn),
      MotionTrack({{0, {1, 1}}, {4, {2, 2}}}, Easing::easeIn),
      MotionTrack({{0, {1, 1}}, {3, {2, 2}}, {5, {0, 0}}}, Easing::easeIn),
  };
  for (const MotionTrack& other : others) {
    EXPECT_FALSE(base.sameAs(other)) << writeJson(other.toJson());
    // Checked both ways, since a comparison that walks just one side's keys would miss extra keys
    // on the other.
    EXPECT_FALSE(other.sameAs(base));
  }
  EXPECT_TRUE(MotionTrack::empty().sameAs(MotionTrack()));
  // empty() returns a reference to one shared instance.
  EXPECT_EQ(&MotionTrack::empty(), &MotionTrack::empty());
}

TEST(MotionTrack, JsonTexts) {
  // A default easing and an unset linked flag are left out, but keys is written even when empty.
  EXPECT_EQ(writeJson(MotionTrack::empty().toJson()),
            "{\n"
            "  \"keys\": []\n"
            "}");
  // A key is stored as [frame, dx, dy].
  EXPECT_EQ(writeJson(MotionTrack({{3, {1, -2}}}, Easing::hold, true).toJson()),
            "{\n"
            "  \"easing\": \"hold\",\n"
            "  \"linked\": true,\n"
            "  \"keys\": [\n"
            "    [\n"
            "      3,\n"
            "      1,\n"
            "      -2\n"
            "    ]\n"
            "  ]\n"
            "}");
  // Keys in ascending frame order whatever order they were given in.
  EXPECT_EQ(writeJson(MotionTrack({{7, {0, 1}}, {0, {-4, 0}}}, Easing::easeInOut).toJson()),
            "{\n"
            "  \"easing\": \"easeInOut\",\n"
            "  \"keys\": [\n"
            "    [\n"
            "      0,\n"
            "      -4,\n"
            "      0\n"
            "    ],\n"
            "    [\n"
            "      7,\n"
            "      0,\n"
            "      1\n"
            "    ]\n"
            "  ]\n"
            "}");
}

TEST(MotionTrack, FromJsonReadsBackEveryEasing) {
  for (Easing easing : kEasings) {
    for (bool linked : {false, true}) {
      // Offsets at both ends of the int range must survive the trip through text unchanged.
      MotionTrack track({{0, {1, -1}}, {2, {kIntMax, kIntMin}}, {40, {0, 0}}}, easing, linked);
      EXPECT_TRUE(MotionTrack::fromJson(parseJson(writeJson(track.toJson()))).sameAs(track))
          << easingName(easing) << " linked " << linked;
    }
  }
  // Missing keys and null values both read as the defaults, which make up the empty track.
  EXPECT_TRUE(MotionTrack::fromJson(parseJson("{}")).sameAs(MotionTrack::empty()));
  EXPECT_TRUE(MotionTrack::fromJson(parseJson(R"({"keys": null, "easing": null, "linked": null})"))
                  .sameAs(MotionTrack::empty()));
  // A frame listed twice keeps its last entry; elements after dy are ignored; other keys too.
  MotionTrack read = MotionTrack::fromJson(
      parseJson(R"({"linked": false, "keys": [[2, 1, 1], [0, 5, 5, "x"], [2, 3, 3]], "name": "a"})"));
  // Frame 2 has (3, 3) from its second entry, not (1, 1), and the "x" behind frame 0's offset is
  // dropped.
  EXPECT_TRUE(read.sameAs(MotionTrack({{0, {5, 5}}, {2, {3, 3}}})));
}

TEST(MotionTrack, FromJsonRefusesMalformedValues) {
  // A short key fails as a range error because its missing element is looked up by index: [1, 2]
  // has no index 2. Numbers written with a decimal point are refused even when whole, as in 3.0.
  // An offset one past the int range, such as 2147483648, raises instead of wrapping to a negative
  // value.
  struct Case {
    const char* json;
    const char* expected;  // the error's type, and its text when known
    const char* text;
  };
  const Case cases[] = {
      {R"({"keys": [[1, 2]]})", "range", "RangeError (index): Index out of range: index should be less than 2: 2"},
      {R"({"keys": [[]]})", "range", ""},
      {R"({"keys": [[1, 2, "3"]]})", "type", ""},
      {R"({"keys": [[1, 2, 3.0]]})", "type", ""},
      {R"({"keys": [[1.0, 2, 3]]})", "type", ""},
      {R"({"keys": [[1, null, 3]]})", "type", ""},
      {R"({"keys": [5]})", "type", ""},
      {R"({"keys": {"0": [1, 2]}})", "type", ""},
      {R"({"keys": [], "easing": "bounce"})", "argument", "No enum value with that name: \"bounce\""},
      {R"({"keys": [], "easing": 2})", "type", ""},
      {R"({"keys": [], "linked": "yes"})", "type", ""},
      {R"({"keys": [[-1, 0, 0]]})", "range", "RangeError (frame): Value not in range: -1"},
      {R"({"keys": [[0, 2147483648, 0]]})", "range",
       "RangeError (dx): Invalid value: Not in inclusive range -2147483648..2147483647: 2147483648"},
      {R"({"keys": [[0, 0, -2147483649]]})", "range", ""},
      {R"([[0, 0, 0]])", "type", ""},
  };
  for (const Case& c : cases) {
    // Stays empty if nothing is thrown, which then fails the comparison with the expected kind.
    std::string kind;
    std::string what;
    try {
      MotionTrack::fromJson(parseJson(c.json));
    } catch (const RangeError& e) {
      kind = "range", what = e.what();
    } catch (const TypeError& e) {
      kind = "type", what = e.what();
    } catch (const ArgumentError& e) {
      kind = "argument", what = e.what();
    }
    EXPECT_EQ(kind, c.expected) << c.json << ": " << what;
    // An empty text means that just the error's kind is checked.
    if (*c.text) {
      EXPECT_EQ(what, c.text) << c.json;
    }
  }
}

}  // namespace motion_test
}  // namespace quorvel
