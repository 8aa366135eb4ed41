// The motion exports: exact JSON, Unity and Godot texts, frame times with three decimals rounded half up,
// a rate below 1 counted as 1, and names that cannot break a code line.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/src/model/document.h"
#include "core/src/util/json.h"
#include "core/tests/support/export_checks.h"
#include "core/src/model/motion.h"
#include "core/src/game/sheets/motion_export.h"

namespace quorvel {
namespace motion_export_test {

// Two frames; "Tay" moves to (3, -2) in frame 1 by an eased track; three events, one label quoted.
std::unique_ptr<PixelDocument> heroDoc() {
  // The names hold non-ASCII letters on purpose, so the texts below also check that UTF-8 passes
  // through the exports unescaped.
  auto doc = std::make_unique<PixelDocument>(
      4, 4, DocumentOptions{.frameCount = 2, .layerNames = std::vector<std::string>{"Thân", "Tay"}});
  // Each key pairs a frame with its offset; the JSON writes it as a [frame, x, y] triple, so the
  // second key becomes [1, 3, -2].
  doc->layers()[1]->motion = MotionTrack({{0, {0, 0}}, {1, {3, -2}}}, Easing::easeIn);
  // Frame 1 of layer 1 gets the same offset as the track's key there, so the expected "keys" and
  // "offsets" agree. Change both together.
  doc->setCelOffset(1, 1, 3, -2);
  // Two events in one frame must come out in list order at the same time, and the empty label must
  // still be written as "".
  doc->frames[0]->events = {{EventKind::sound, "say \"hi\""}, {EventKind::shake, ""}};
  doc->frames[1]->events = {{EventKind::hitboxOn, "Hitbox kiếm"}};
  return doc;
}

TEST(MotionExportTest, JsonText) {
  auto doc = heroDoc();
  // Spells the â as the single code point U+00E2. The comparison is by bytes, so the expected text
  // has to hold that composed form too.
  doc->layers()[0]->name = "Th\u00e2n";
  // Exact text fixes member order, two-space indent and the final line break. A layer without keys
  // still lists one offset per frame, and y keeps the canvas direction, down, so -2 stays -2.
  EXPECT_EQ(MotionExport::json(*doc, "Hero", 8), R"({
  "format": "quorvel-motion",
  "version": 1,
  "name": "Hero",
  "fps": 8,
  "frames": 2,
  "layers": [
    {
      "name": "Thân",
      "easing": "linear",
      "linked": false,
      "keys": [],
      "offsets": [
        [
          0,
          0
        ],
        [
          0,
          0
        ]
      ]
    },
    {
      "name": "Tay",
      "easing": "easeIn",
      "linked": false,
      "keys": [
        [
          0,
          0,
          0
        ],
        [
          1,
          3,
          -2
        ]
      ],
      "offsets": [
        [
          0,
          0
        ],
        [
          3,
          -2
        ]
      ]
    }
  ],
  "events": [
    {
      "frame": 0,
      "type": "sound",
      "label": "say \"hi\""
    },
    {
      "frame": 0,
      "type": "shake",
      "label": ""
    },
    {
      "frame": 1,
      "type": "hitboxOn",
      "label": "Hitbox kiếm"
    }
  ]
}
)");
}

TEST(MotionExportTest, UnityText) {
  // Event times are frame / fps, so frame 1 at 8 fps gives 0.125. The position list turns y
  // upwards: -2 becomes 2, while 0 must stay "0" and not turn into "-0".
  EXPECT_EQ(MotionExport::unity(*heroDoc(), "Hero", 8),
            "// Unity AnimationEvent \u00b7 Hero\n"
            "clip.AddEvent(new AnimationEvent { time = 0.000f, functionName = \"sound\", stringParameter = "
            "\"say \\\"hi\\\"\" });\n"
            "clip.AddEvent(new AnimationEvent { time = 0.000f, functionName = \"shake\", stringParameter = \"\" });\n"
            "clip.AddEvent(new AnimationEvent { time = 0.125f, functionName = \"hitboxOn\", stringParameter = "
            "\"Hitbox kiếm\" });\n"
            "\n"
            "// Vị trí bộ phận theo khung (px, y lên)\n"
            "Thân: (0, 0) (0, 0)\n"
            "Tay: (0, 0) (3, 2)\n");
}

TEST(MotionExportTest, GodotText) {
  // Unlike the Unity text, y keeps its sign here. A layer that stays still gets a line for each
  // frame as well, and the event track follows the layer tracks.
  EXPECT_EQ(MotionExport::godot(*heroDoc(), "Hero", 8),
            "# AnimationPlayer \u00b7 Hero (2 khung, 8 fps)\n"
            "track \"Thân:position\"  ease=linear\n"
            "  0.000s  Vector2(0, 0)\n"
            "  0.125s  Vector2(0, 0)\n"
            "track \"Tay:position\"  ease=easeIn\n"
            "  0.000s  Vector2(0, 0)\n"
            "  0.125s  Vector2(3, -2)\n"
            "track \"events:method\"\n"
            "  0.000s  sound(\"say \\\"hi\\\"\")\n"
            "  0.000s  shake(\"\")\n"
            "  0.125s  hitboxOn(\"Hitbox kiếm\")\n");
}

TEST(MotionExportTest, WithoutEventsTheEventPartsStayEmpty) {
  PixelDocument doc(2, 2, {.layerNames = std::vector<std::string>{"A"}});
  EXPECT_EQ(MotionExport::unity(doc, "n", 12),
            "// Unity AnimationEvent \u00b7 n\n\n// Vị trí bộ phận theo khung (px, y lên)\nA: (0, 0)\n");
  // The event track's heading is written even when no key follows it.
  EXPECT_EQ(MotionExport::godot(doc, "n", 12),
            "# AnimationPlayer \u00b7 n (1 khung, 12 fps)\ntrack \"A:position\"  ease=linear\n  0.000s  Vector2(0, 0)\n"
            "track \"events:method\"\n");
  // Searching through the closing brace also proves that "events" is the last member and that an
  // empty list stays on one line.
  EXPECT_NE(MotionExport::json(doc, "n", 12).find("\"events\": []\n}\n"), std::string::npos);
}

TEST(MotionExportTest, FrameTimesRoundHalfUpAndRateBelowOneCountsAsOne) {
  struct Case {
    int fps;
    int frame;
    const char* time;
    int writtenFps;
  };
  // 1/16 is exactly 0.0625, a true tie: half up gives 0.063 where rounding to even would give
  // 0.062. The other fractions are no ties, such as 2/3 giving 0.667.
  const Case cases[] = {
      {8, 3, "0.375", 8}, {12, 1, "0.083", 12}, {16, 1, "0.063", 16}, {3, 2, "0.667", 3},
      // Frame 0 longer than two seconds rounds the rate to 0; no time may divide by it.
      {0, 2, "2.000", 1}, {-4, 1, "1.000", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.fps << " fps, frame " << c.frame);
    // Four frames keep the highest index in the table, 3, in range.
    PixelDocument doc(2, 2, {.frameCount = 4, .layerNames = std::vector<std::string>{"A"}});
    doc.frames[static_cast<std::size_t>(c.frame)]->events = {{EventKind::effect, "x"}};
    const std::string godot = MotionExport::godot(doc, "n", c.fps);
    EXPECT_NE(godot.find("(4 khung, " + std::to_string(c.writtenFps) + " fps)"), std::string::npos);
    // The event call is part of the search because the layer's position track prints the same
    // times.
    EXPECT_NE(godot.find("\n  " + std::string(c.time) + "s  effect(\"x\")\n"), std::string::npos) << godot;
    EXPECT_NE(MotionExport::unity(doc, "n", c.fps).find("time = " + std::string(c.time) + "f,"), std::string::npos);
    // The JSON must carry the corrected rate too, so -4 is read back as 1.
    EXPECT_EQ(parseJson(MotionExport::json(doc, "n", c.fps))["fps"], c.writtenFps);
  }
}

TEST(MotionExportTest, NamesWithLineBreaksStayOnTheirLine) {
  // If the break were kept, the rest of this name would start a line of its own in the exported
  // text.
  PixelDocument doc(2, 2, {.layerNames = std::vector<std::string>{"a\nclip = null;"}});
  doc.frames[0]->events = {{EventKind::sound, "x\ny"}};
  // Carriage return and line feed are replaced one by one, which leaves two spaces between p and
  // q. The event label sits in a string literal, so its break becomes the escape \n instead of a
  // space.
  const std::string unity = MotionExport::unity(doc, "p\r\nq", 8);
  EXPECT_EQ(unity,
            "// Unity AnimationEvent \u00b7 p  q\n"
            "clip.AddEvent(new AnimationEvent { time = 0.000f, functionName = \"sound\", stringParameter = \"x\\ny\" });\n"
            "\n// Vị trí bộ phận theo khung (px, y lên)\n"
            "a clip = null;: (0, 0)\n");
  // A tab in the name becomes a space as well.
  const std::string godot = MotionExport::godot(doc, "p\tq", 8);
  EXPECT_EQ(godot,
            "# AnimationPlayer \u00b7 p q (1 khung, 8 fps)\n"
            "track \"a clip = null;:position\"  ease=linear\n  0.000s  Vector2(0, 0)\n"
            "track \"events:method\"\n  0.000s  sound(\"x\\ny\")\n");
  // JSON keeps the name as it is, escaped by the JSON rules.
  const auto file = test::writeOutput("motion.json", MotionExport::json(doc, "p\r\nq", 8));
  // The doubled backslashes leave Python escapes such as \r in the script, so the parsed names are
  // compared with real control characters. A failed assert ends Python with a nonzero code.
  const auto [code, out] = test::pythonJson(
      file, "assert d['name']=='p\\r\\nq' and d['layers'][0]['name']=='a\\nclip = null;'\n"
            "assert d['events']==[{'frame':0,'type':'sound','label':'x\\ny'}]");
  EXPECT_EQ(code, 0) << out;
}

}  // namespace motion_export_test
}  // namespace quorvel
