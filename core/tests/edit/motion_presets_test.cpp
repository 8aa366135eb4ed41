// Body-motion presets: recognising parts from layer names, the key and event tables, applying a preset
// as one undo step, baking tracks into cel offsets, and the key and event edits.
#include "core/src/edit/motion_presets.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tests/support/doc_state.h"
#include "core/src/model/document.h"
#include "core/src/base/errors.h"
#include "core/src/history/history.h"

namespace quorvel {
namespace motion_presets_test {

using Keys = MotionTrack::Keys;

std::unique_ptr<PixelDocument> docOf(std::vector<std::string> names, int frames = 1, int side = 32) {
  DocumentOptions options;
  options.layerNames = std::move(names);
  options.frameCount = frames;
  return std::make_unique<PixelDocument>(side, side, options);
}

std::vector<MotionOffset> offsetsOf(const PixelDocument& doc, int leaf) {
  std::vector<MotionOffset> out;
  for (int f = 0; f < doc.frameCount(); ++f) out.push_back({doc.cel(f, leaf)->dx(), doc.cel(f, leaf)->dy()});
  return out;
}

TEST(BodyParts, RecogniseLayerNamesAfterLowerCasing) {
  struct Case {
    const char* name;
    std::optional<BodyPart> part;
  };
  const Case cases[] = {
      {"Kiếm gỗ", BodyPart::weapon},     {"Vũ khí", BodyPart::weapon},     {"Đầu kiếm", BodyPart::weapon},
      {"Chùm lông mũ", BodyPart::accessory}, {"PHỤ KIỆN", BodyPart::accessory}, {"Mũ đầu", BodyPart::head},
      {"Tay sau", BodyPart::arms},       {"TAY", BodyPart::arms},          {"Thân", BodyPart::body},
      {"Chân trước", BodyPart::legs},    {"CHÂN SAU", BodyPart::legs},     {"Áo", std::nullopt},
      {"Bàn tay", std::nullopt},         {"Mũ", std::nullopt},             {"", std::nullopt},
      {"\xFF\xFE", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(BodyParts::of(c.name), c.part) << c.name;

  const std::pair<const char*, bool> backs[] = {{"Chân sau", true}, {"TAY SAU", true}, {"sau", false},
                                                {"Chân sau 2", false}, {" sau", true}, {"Chân", false}};
  for (const auto& [name, back] : backs) EXPECT_EQ(BodyParts::isBack(name), back) << name;
}

TEST(MotionPresets, LabelsFramesEasingsAndEvents) {
  struct Case {
    MotionPreset preset;
    const char* label;
    int frames;
    Easing easing;
    std::map<int, std::vector<FrameEvent>> events;
  };
  using K = EventKind;
  const Case cases[] = {
      {MotionPreset::idle, "Thở (idle)", 4, Easing::easeInOut, {}},
      {MotionPreset::walk, "Đi bộ", 8, Easing::easeInOut,
       {{2, {{K::sound, "Bước chân trái"}}}, {6, {{K::sound, "Bước chân phải"}}}}},
      {MotionPreset::run, "Chạy", 6, Easing::easeOut,
       {{1, {{K::sound, "Bước chạy"}, {K::effect, "Bụi chân"}}}, {4, {{K::sound, "Bước chạy"}}}}},
      {MotionPreset::jump, "Nhảy", 6, Easing::easeOut,
       {{1, {{K::sound, "Lấy đà"}}}, {5, {{K::effect, "Bụi tiếp đất"}, {K::shake, "Rung nhẹ"}}}}},
      {MotionPreset::attack, "Tấn công", 6, Easing::overshoot,
       {{2, {{K::sound, "Tiếng chém"}, {K::hitboxOn, "Hitbox kiếm"}}}, {4, {{K::hitboxOff, "Tắt hitbox kiếm"}}}}},
      {MotionPreset::hurt, "Trúng đòn", 4, Easing::easeOut,
       {{1, {{K::shake, "Rung khi trúng đòn"}, {K::effect, "Nháy trắng"}}}}},
  };
  ASSERT_EQ(std::size(cases), kMotionPresets.size());
  for (const Case& c : cases) {
    EXPECT_EQ(MotionPresets::label(c.preset), c.label);
    EXPECT_EQ(MotionPresets::frameCount(c.preset), c.frames) << c.label;
    EXPECT_EQ(MotionPresets::easing(c.preset), c.easing) << c.label;
    EXPECT_EQ(MotionPresets::events(c.preset), c.events) << c.label;
  }
}

TEST(MotionPresets, KeyTablesScaleWithTheAmplitude) {
  struct Case {
    MotionPreset preset;
    BodyPart part;
    std::optional<Keys> unit;  // amplitude 1
  };
  using P = MotionPreset;
  using B = BodyPart;
  const Keys idleBody{{0, {0, 0}}, {2, {0, 1}}};
  const Keys walkBody{{0, {0, 0}}, {2, {0, 1}}, {4, {0, 0}}, {6, {0, 1}}};
  const Keys walkArms{{0, {1, 0}}, {4, {-1, 0}}};
  const Keys runBody{{0, {1, 0}}, {1, {1, 1}}, {3, {1, 0}}, {4, {1, 1}}};
  const Keys jumpOther{{0, {0, 0}}, {1, {0, 2}}, {2, {0, -3}}, {3, {0, -4}}, {4, {0, -2}}, {5, {0, 1}}};
  const Keys attackBody{{0, {0, 0}}, {1, {-1, 0}}, {2, {1, 0}}, {5, {0, 0}}};
  const Keys hurtOther{{0, {0, 0}}, {1, {-2, 0}}, {2, {-1, 0}}, {3, {0, 0}}};
  const Case cases[] = {
      {P::idle, B::body, idleBody},
      {P::idle, B::head, idleBody},
      {P::idle, B::arms, idleBody},
      {P::idle, B::weapon, idleBody},
      {P::idle, B::accessory, Keys{{1, {0, 0}}, {3, {0, 2}}}},
      {P::idle, B::legs, std::nullopt},
      {P::walk, B::body, walkBody},
      {P::walk, B::head, walkBody},
      {P::walk, B::legs, Keys{{0, {-1, 0}}, {4, {1, 0}}}},
      {P::walk, B::arms, walkArms},
      {P::walk, B::weapon, walkArms},
      {P::walk, B::accessory, Keys{{1, {0, 0}}, {3, {0, 1}}, {5, {0, 0}}, {7, {0, 1}}}},
      {P::run, B::body, runBody},
      {P::run, B::head, runBody},
      {P::run, B::legs, Keys{{0, {-2, 0}}, {3, {2, 0}}}},
      {P::run, B::arms, Keys{{0, {2, 0}}, {3, {-2, 0}}}},
      {P::run, B::weapon, Keys{{0, {2, -1}}, {3, {-2, 0}}}},
      {P::run, B::accessory, Keys{{0, {0, 0}}, {2, {-1, 1}}, {3, {0, 0}}, {5, {-1, 1}}}},
      {P::jump, B::legs, Keys{{0, {0, 0}}, {1, {0, 1}}, {2, {0, -3}}, {3, {0, -4}}, {4, {0, -2}}, {5, {0, 0}}}},
      {P::jump, B::accessory, Keys{{0, {0, 0}}, {1, {0, 3}}, {2, {0, -2}}, {3, {0, -4}}, {4, {0, -3}}, {5, {0, 2}}}},
      {P::jump, B::body, jumpOther},
      {P::jump, B::head, jumpOther},
      {P::jump, B::arms, jumpOther},
      {P::jump, B::weapon, jumpOther},
      {P::attack, B::weapon, Keys{{0, {0, 0}}, {1, {-2, -2}}, {2, {3, 1}}, {4, {3, 1}}, {5, {0, 0}}}},
      {P::attack, B::arms, Keys{{0, {0, 0}}, {1, {-1, -1}}, {2, {2, 0}}, {4, {1, 0}}, {5, {0, 0}}}},
      {P::attack, B::body, attackBody},
      {P::attack, B::head, attackBody},
      {P::attack, B::accessory, Keys{{0, {0, 0}}, {2, {-1, 0}}, {3, {1, 0}}, {5, {0, 0}}}},
      {P::attack, B::legs, std::nullopt},
      {P::hurt, B::head, Keys{{0, {0, 0}}, {1, {-3, -1}}, {2, {-1, 0}}, {3, {0, 0}}}},
      {P::hurt, B::body, hurtOther},
      {P::hurt, B::arms, hurtOther},
      {P::hurt, B::legs, hurtOther},
      {P::hurt, B::weapon, hurtOther},
      {P::hurt, B::accessory, hurtOther},
  };
  ASSERT_EQ(std::size(cases), 36u);  // six presets by six parts
  for (const Case& c : cases) {
    const std::string what = std::string(MotionPresets::label(c.preset)) + " part " + std::to_string(static_cast<int>(c.part));
    for (int a = 1; a <= 3; ++a) {
      std::optional<Keys> expected = c.unit;
      if (expected) {
        for (auto& [frame, o] : *expected) o = {o.dx * a, o.dy * a};
      }
      EXPECT_EQ(MotionPresets::keysFor(c.preset, c.part, a), expected) << what << " A=" << a;
    }
  }
  EXPECT_THROW(MotionPresets::keysFor(MotionPreset::walk, BodyPart::legs, 4), RangeError);
}

TEST(MotionPresets, TrackForMirrorsRearLimbsOfWalksAndRuns) {
  struct Case {
    MotionPreset preset;
    const char* name;
    std::optional<Keys> keys;  // nothing: no track at all
  };
  const Case cases[] = {
      {MotionPreset::walk, "Chân trước", Keys{{0, {-2, 0}}, {4, {2, 0}}}},
      {MotionPreset::walk, "Chân sau", Keys{{0, {2, 0}}, {4, {-2, 0}}}},
      {MotionPreset::walk, "Kiếm sau", Keys{{0, {2, 0}}, {4, {-2, 0}}}},  // weapons are never mirrored
      {MotionPreset::run, "Tay sau", Keys{{0, {-4, 0}}, {3, {4, 0}}}},
      {MotionPreset::jump, "Chân sau", Keys{{0, {0, 0}}, {1, {0, 2}}, {2, {0, -6}}, {3, {0, -8}}, {4, {0, -4}}, {5, {0, 0}}}},
      {MotionPreset::idle, "Chân", Keys{}},
      {MotionPreset::idle, "Mũ", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<MotionTrack> track = MotionPresets::trackFor(c.preset, c.name, 2);
    ASSERT_EQ(track.has_value(), c.keys.has_value()) << c.name;
    if (!track) continue;
    EXPECT_EQ(track->keys(), *c.keys) << c.name;
    EXPECT_EQ(track->easing(), MotionPresets::easing(c.preset)) << c.name;
    EXPECT_FALSE(track->linked()) << c.name;
  }
  EXPECT_THROW(MotionPresets::trackFor(MotionPreset::walk, "Mũ", 0), RangeError);
}

TEST(MotionApplyPreset, WalkOnTwoFramesGivesEightLinkedFramesEventsAndOneStep) {
  auto doc = docOf({"Thân", "Chân trước", "Chân sau", "Mũ", "Tay khoá"}, 2);
  for (const FramePtr& frame : doc->frames) frame->durationMs = 100;
  doc->frames[1]->events = {{EventKind::shake, "cũ"}};
  const MotionTrack hatTrack(Keys{{0, {5, 5}}});
  doc->layers()[3]->motion = hatTrack;
  doc->layers()[4]->locked = true;
  const MotionTrack lockedTrack(Keys{{1, {3, 0}}});
  doc->layers()[4]->motion = lockedTrack;
  History history;
  const std::string before = test::dumpState(*doc, true);

  EXPECT_TRUE(Motion::applyPreset(*doc, history, MotionPreset::walk, 2));
  ASSERT_EQ(history.undoStack().size(), 1u);
  EXPECT_EQ(history.undoStack().back()->label(), "Mẫu: Đi bộ");
  ASSERT_EQ(doc->frameCount(), 8);
  for (const FramePtr& frame : doc->frames) EXPECT_EQ(frame->durationMs, 100);
  for (int leaf = 0; leaf < doc->layerCount(); ++leaf) {
    for (int f = 2; f < 8; ++f) EXPECT_EQ(doc->buffer(f, leaf), doc->buffer(0, leaf)) << leaf << " " << f;
    EXPECT_NE(doc->buffer(1, leaf), doc->buffer(0, leaf));
  }
  for (int f = 0; f < 8; ++f) {
    const std::vector<FrameEvent> expected =
        f == 2 ? std::vector<FrameEvent>{{EventKind::sound, "Bước chân trái"}}
               : f == 6 ? std::vector<FrameEvent>{{EventKind::sound, "Bước chân phải"}} : std::vector<FrameEvent>{};
    EXPECT_EQ(doc->frames[static_cast<std::size_t>(f)]->events, expected) << f;
  }
  EXPECT_EQ(doc->layers()[1]->motion->keys(), (Keys{{0, {-2, 0}}, {4, {2, 0}}}));
  EXPECT_EQ(doc->layers()[2]->motion->keys(), (Keys{{0, {2, 0}}, {4, {-2, 0}}}));
  EXPECT_TRUE(doc->layers()[3]->motion->sameAs(hatTrack));
  EXPECT_TRUE(doc->layers()[4]->motion->sameAs(lockedTrack));
  // Baked: every layer with a track carries its offsets, the locked one too.
  for (int leaf = 0; leaf < doc->layerCount(); ++leaf) {
    for (int f = 0; f < 8; ++f) {
      EXPECT_EQ((MotionOffset{doc->cel(f, leaf)->dx(), doc->cel(f, leaf)->dy()}),
                doc->layers()[static_cast<std::size_t>(leaf)]->motion->offsetAt(f, 8))
          << leaf << " " << f;
    }
  }
  EXPECT_EQ(doc->cel(4, 2)->dx(), -2);

  history.undo(*doc);
  EXPECT_EQ(test::dumpState(*doc, true), before);
}

TEST(MotionApplyPreset, ShrinksFramesAndLeavesNamelessLayersAlone) {
  auto doc = docOf({"Áo", "Nền"}, 12);
  doc->frames[0]->events = {{EventKind::sound, "x"}};
  History history;
  EXPECT_TRUE(Motion::applyPreset(*doc, history, MotionPreset::hurt, 1));
  EXPECT_EQ(doc->frameCount(), 4);
  EXPECT_FALSE(doc->layers()[0]->motion);
  EXPECT_FALSE(doc->layers()[1]->motion);
  EXPECT_TRUE(doc->frames[0]->events.empty());
  EXPECT_EQ(doc->frames[1]->events.size(), 2u);

  const std::string state = test::dumpState(*doc, true);
  EXPECT_THROW(Motion::applyPreset(*doc, history, MotionPreset::idle, 4), RangeError);
  EXPECT_EQ(test::dumpState(*doc, true), state);
  EXPECT_EQ(history.undoStack().size(), 1u);
}

TEST(MotionApplyPreset, IdleGivesLegsAStillTrackThatReplacesTheOldOne) {
  auto doc = docOf({"Chân"}, 4);
  doc->layers()[0]->motion = MotionTrack(Keys{{0, {3, 3}}});
  for (int f = 0; f < 4; ++f) doc->setCelOffset(f, 0, 3, 3);
  History history;
  Motion::applyPreset(*doc, history, MotionPreset::idle, 1);
  ASSERT_TRUE(doc->layers()[0]->motion);
  EXPECT_TRUE(doc->layers()[0]->motion->keys().empty());
  EXPECT_EQ(doc->layers()[0]->motion->easing(), Easing::easeInOut);
  EXPECT_EQ(offsetsOf(*doc, 0), std::vector<MotionOffset>(4, MotionOffset{0, 0}));
}

TEST(MotionBake, LinksClampsAndSkipsLayersWithoutTracks) {
  auto doc = docOf({"a", "b", "c"}, 6);
  doc->layers()[0]->motion = MotionTrack(Keys{{0, {5, 5}}}, Easing::linear, true);
  doc->layers()[1]->motion = MotionTrack(Keys{{0, {40, -3}}});
  doc->setCelOffset(2, 2, 1, 1);
  Motion::bake(*doc);
  for (int f = 1; f < 6; ++f) EXPECT_EQ(doc->buffer(f, 0), doc->buffer(0, 0));
  EXPECT_EQ(offsetsOf(*doc, 0), std::vector<MotionOffset>(6, MotionOffset{0, 0}));
  EXPECT_EQ(offsetsOf(*doc, 1), std::vector<MotionOffset>(6, MotionOffset{32, -3}));
  EXPECT_EQ(doc->cel(2, 2)->dx(), 1);

  auto single = docOf({"a"}, 1);
  single->layers()[0]->motion = MotionTrack(Keys{}, Easing::linear, true);
  Motion::bake(*single, std::vector<int>{0});
  EXPECT_EQ(single->cel(0, 0)->dx(), 0);
  EXPECT_THROW(Motion::bake(*doc, std::vector<int>{0, 3}), RangeError);
}

TEST(MotionEdits, KeysAreSetClearedAndNudgedAsLabelledSteps) {
  auto doc = docOf({"a", "khoá"}, 8);
  doc->layers()[0]->motion = MotionTrack(Keys{{0, {0, 0}}, {4, {4, 0}}}, Easing::linear, true);
  History history;

  EXPECT_TRUE(Motion::nudgeKey(*doc, history, 0, 2, 1, 0));
  EXPECT_EQ(history.undoStack().back()->label(), "Dịch khoá");
  // Linked tracks sit still, so the nudge starts from (0, 0); the key unlinks the track.
  EXPECT_EQ(doc->layers()[0]->motion->keys(), (Keys{{0, {0, 0}}, {2, {1, 0}}, {4, {4, 0}}}));
  EXPECT_FALSE(doc->layers()[0]->motion->linked());
  EXPECT_EQ(doc->cel(2, 0)->dx(), 1);

  doc->layers()[0]->motion = MotionTrack(Keys{{0, {0, 0}}, {4, {4, 0}}});
  EXPECT_TRUE(Motion::nudgeKey(*doc, history, 0, 2, 1, 0));
  EXPECT_EQ(doc->layers()[0]->motion->keys().at(2), (MotionOffset{3, 0}));

  EXPECT_TRUE(Motion::setKey(*doc, history, 0, 6, MotionOffset{0, -2}));
  EXPECT_EQ(history.undoStack().back()->label(), "Đặt khoá");
  EXPECT_EQ(doc->cel(6, 0)->dy(), -2);
  EXPECT_TRUE(Motion::setKey(*doc, history, 0, 6, std::nullopt));
  EXPECT_EQ(history.undoStack().back()->label(), "Bỏ khoá");
  EXPECT_FALSE(Motion::setKey(*doc, history, 0, 6, std::nullopt));  // nothing left to clear

  history.undo(*doc);
  EXPECT_EQ(doc->layers()[0]->motion->keys().at(6), (MotionOffset{0, -2}));
  EXPECT_EQ(doc->cel(6, 0)->dy(), -2);

  const std::size_t steps = history.undoStack().size();
  EXPECT_THROW(Motion::setKey(*doc, history, 0, 8, MotionOffset{}), RangeError);
  EXPECT_THROW(Motion::nudgeKey(*doc, history, 0, -1, 1, 1), RangeError);
  doc->layers()[1]->locked = true;
  EXPECT_THROW(Motion::setKey(*doc, history, 1, 0, MotionOffset{}), LayerLockedException);
  EXPECT_THROW(Motion::editTrack(*doc, history, 1, "x", [](const MotionTrack& t) { return t; }), LayerLockedException);
  EXPECT_EQ(history.undoStack().size(), steps);
}

TEST(MotionEdits, EventsAreAddedAndRemovedAsMetadataSteps) {
  auto doc = docOf({"a"}, 2);
  History history;
  const FrameEvent step{EventKind::sound, "Bước"};
  EXPECT_TRUE(Motion::addEvent(*doc, history, 1, step));
  EXPECT_EQ(history.undoStack().back()->label(), "Thêm sự kiện");
  EXPECT_EQ(doc->frames[1]->events, std::vector<FrameEvent>{step});

  EXPECT_TRUE(Motion::removeEvent(*doc, history, 1, 0));
  EXPECT_EQ(history.undoStack().back()->label(), "Xoá sự kiện");
  EXPECT_TRUE(doc->frames[1]->events.empty());
  history.undo(*doc);
  EXPECT_EQ(doc->frames[1]->events, std::vector<FrameEvent>{step});

  const std::size_t steps = history.undoStack().size();
  EXPECT_THROW(Motion::addEvent(*doc, history, 2, step), RangeError);
  EXPECT_THROW(Motion::removeEvent(*doc, history, 1, 1), RangeError);
  EXPECT_THROW(Motion::removeEvent(*doc, history, -1, 0), RangeError);
  EXPECT_EQ(history.undoStack().size(), steps);
  EXPECT_EQ(doc->frames[1]->events.size(), 1u);
}

}  // namespace motion_presets_test
}  // namespace quorvel
