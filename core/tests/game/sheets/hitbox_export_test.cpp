// The hit-box exports: the exact texts of the document, Unity and Godot forms and of the one-frame
// preview, the Unity rounding, names that cannot break out of a script comment, and Python's json
// reading what we write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/base/errors.h"
#include "core/src/util/json.h"
#include "core/tests/support/export_checks.h"
#include "core/src/game/sheets/hitbox_export.h"

namespace quorvel {
namespace hitbox_export_test {

using test::errorText;

// Frame 0: pivot (8, 15), anchor "hand" and one hurt box; frame 1: nothing at all.
std::vector<FrameBoxes> twoFrames() {
  // Box values are x, y, width, height in pixels from the top left, so this one has its centre at
  // (8.5, 9). Unset fields stay empty, which lets one list cover both a filled frame and a bare
  // one.
  return {FrameBoxes{.hurt = {Box{4, 2, 9, 14}}, .pivot = PixelPoint{8, 15}, .anchors = {{"hand", {14, 9}}}},
          FrameBoxes{}};
}

// Comparing the whole text pins key order, indentation, the final newline and the unescaped UTF-8
// name, none of which a parsed comparison would notice.
TEST(HitboxExportTest, DocumentText) {
  // Tags pair with frames by position. The nullopt leaves out the "tag" key, just as a missing
  // pivot leaves out "pivot", while "hurt" and "hit" are written even when empty.
  EXPECT_EQ(HitboxExport::documentJson("Kiếm sĩ", 16, 24, twoFrames(),
                                       std::vector<std::optional<std::string>>{"idle", std::nullopt}),
            R"({
  "sprite": "Kiếm sĩ",
  "size": [
    16,
    24
  ],
  "origin": "top-left",
  "frames": [
    {
      "frame": 1,
      "pivot": [
        8,
        15
      ],
      "anchor_hand": [
        14,
        9
      ],
      "hurt": [
        [
          4,
          2,
          9,
          14
        ]
      ],
      "hit": [],
      "tag": "idle"
    },
    {
      "frame": 2,
      "hurt": [],
      "hit": []
    }
  ]
}
)");
}

TEST(HitboxExportTest, DocumentTagsAndEmptyList) {
  // Without tags no frame carries "tag"; an empty animation still has its "frames" list.
  const Json plain = parseJson(HitboxExport::documentJson("a", 1, 1, twoFrames()));
  EXPECT_FALSE(plain["frames"][0].contains("tag"));
  EXPECT_EQ(HitboxExport::documentJson("a", 2, 3, {}),
            "{\n  \"sprite\": \"a\",\n  \"size\": [\n    2,\n    3\n  ],\n  \"origin\": \"top-left\",\n"
            "  \"frames\": []\n}\n");
  // One tag for two frames must throw rather than leave the second frame silently untagged.
  EXPECT_EQ(errorText<RangeError>([] {
              HitboxExport::documentJson("a", 1, 1, twoFrames(), std::vector<std::optional<std::string>>{"idle"});
            }),
            "RangeError (tags): Fewer tags than frames: 1");
}

// Unlike the full document, the preview keeps pivots, anchors and boxes inline and ends without a
// newline.
TEST(HitboxExportTest, PreviewPutsEachBoxOnItsOwnLine) {
  struct Case {
    // Counted from 0, while the text shows it plus one: index 2 prints "frame": 3.
    int index;
    FrameBoxes boxes;
    std::string text;
  };
  const Case cases[] = {
      {0, FrameBoxes{.hurt = {Box{4, 2, 9, 14}}, .pivot = PixelPoint{8, 15}},
       "{\n  \"frame\": 1,\n  \"pivot\": [8, 15],\n  \"hurt\": [\n    [4, 2, 9, 14]\n  ],\n  \"hit\": []\n}"},
      {2, FrameBoxes{.hit = {Box{0, 0, 1, 1}, Box{2, -3, 4, 5}}, .anchors = {{"hand", {14, 9}}}},
       "{\n  \"frame\": 3,\n  \"anchor_hand\": [14, 9],\n  \"hurt\": [],\n  \"hit\": [\n    [0, 0, 1, 1],\n"
       "    [2, -3, 4, 5]\n  ]\n}"},
  };
  for (const Case& c : cases) EXPECT_EQ(HitboxExport::framePreview(c.index, c.boxes), c.text);
}

TEST(HitboxExportTest, UnityText) {
  // Frame 1 has no pivot, so (0, 0) is used; frame 2's offset rounds -0.03125 away from zero.
  const std::vector<FrameBoxes> frames{
      FrameBoxes{.hurt = {Box{4, 2, 9, 14}}, .pivot = PixelPoint{8, 15}},
      FrameBoxes{.hit = {Box{4, 2, 9, 14}}},
      FrameBoxes{.hurt = {Box{4, 2, 9, 14}}, .pivot = PixelPoint{9, 9}},
  };
  // Offsets run from pivot to box centre, with y pointing up, divided by 16 pixels per unit. Frame
  // 0: x is (8.5 - 8) / 16 = 0.03125, written 0.0313, and y is (15 - 9) / 16 = 0.375. The size is
  // 9 / 16 by 14 / 16. In frame 2 the centre lies level with the pivot, and its y must print as
  // 0.0, not -0.0. Frame numbers start at 0 here, at 1 in the document form.
  EXPECT_EQ(HitboxExport::unity("hero", frames), R"({
  "sprite": "hero",
  "pixelsPerUnit": 16,
  "frames": [
    {
      "frame": 0,
      "hurt": [
        {
          "offset": [
            0.0313,
            0.375
          ],
          "size": [
            0.5625,
            0.875
          ]
        }
      ],
      "hit": []
    },
    {
      "frame": 1,
      "hurt": [],
      "hit": [
        {
          "offset": [
            0.5313,
            -0.5625
          ],
          "size": [
            0.5625,
            0.875
          ]
        }
      ]
    },
    {
      "frame": 2,
      "hurt": [
        {
          "offset": [
            -0.0313,
            0.0
          ],
          "size": [
            0.5625,
            0.875
          ]
        }
      ],
      "hit": []
    }
  ]
}
)");
  EXPECT_EQ(HitboxExport::unity("e", {}), "{\n  \"sprite\": \"e\",\n  \"pixelsPerUnit\": 16,\n  \"frames\": []\n}\n");
}

TEST(HitboxExportTest, GodotText) {
  const std::vector<FrameBoxes> frames{
      FrameBoxes{.hurt = {Box{4, 2, 9, 14}}, .pivot = PixelPoint{8, 15}},
      FrameBoxes{.hit = {Box{4, 2, 9, 14}, Box{0, 0, 1, 1}}},
  };
  // Godot's y points down, so nothing is flipped: 9 - 15 = -6.0. Centres can fall on half pixels
  // and always carry a decimal, while sizes stay whole pixels. Without a pivot, frame 1 measures
  // from (0, 0), giving (8.5, 9.0).
  EXPECT_EQ(HitboxExport::godot("hero", frames),
            "# hero \u2014 hitbox per frame (Area2D / CollisionShape2D)\n"
            "# position = centre relative to pivot, size in pixels\n"
            "const HITBOXES = {\n"
            "\t0: {\n"
            "\t\t\"hurt\": [{\"position\": Vector2(0.5, -6.0), \"size\": Vector2(9, 14)}],\n"
            "\t\t\"hit\": [],\n"
            "\t},\n"
            "\t1: {\n"
            "\t\t\"hurt\": [],\n"
            "\t\t\"hit\": [{\"position\": Vector2(8.5, 9.0), \"size\": Vector2(9, 14)}, "
            "{\"position\": Vector2(0.5, 0.5), \"size\": Vector2(1, 1)}],\n"
            "\t},\n"
            "}\n");
  EXPECT_EQ(HitboxExport::godot("e", {}),
            "# e \u2014 hitbox per frame (Area2D / CollisionShape2D)\n"
            "# position = centre relative to pivot, size in pixels\nconst HITBOXES = {\n}\n");
}

TEST(HitboxExportTest, GodotNameCannotLeaveTheComment) {
  // A line break in the sprite name would otherwise start a line of GDScript code.
  const std::string text = HitboxExport::godot("a\nHITBOXES = null\r\t\x01\x7f" "b", {});
  // Each of the four control characters after "null" becomes one space, so none is dropped or
  // merged. The literal is split before "b" because b is a hex digit and would otherwise extend
  // the \x7f escape.
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "# a HITBOXES = null    b \u2014 hitbox per frame (Area2D / CollisionShape2D)");
  // Two comment lines, the opening of the dictionary and its closing brace: a fifth newline would
  // mean the name had broken out.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
}

TEST(HitboxExportOracleTest, PythonReadsDocumentAndUnityForms) {
  // A quote, a line break and a backslash each need escaping in JSON; an independent parser shows
  // that they come back unchanged.
  const std::string name = "Kiếm \"sĩ\"\n\\";
  const auto doc = test::writeOutput("hitbox_document.json", HitboxExport::documentJson(name, 16, 24, twoFrames()));
  // The script sees the parsed file as d. Its escapes are doubled because C++ consumes one level
  // and Python the next. Comparing the whole second frame also proves that no stray pivot or tag
  // key was written.
  const auto [code, out] = test::pythonJson(
      doc, "assert d['sprite']=='Kiếm \"sĩ\"\\n\\\\'\n"
           "assert d['frames'][0]['anchor_hand']==[14,9] and d['frames'][1]=={'frame':2,'hurt':[],'hit':[]}");
  EXPECT_EQ(code, 0) << out;
  const auto unity = test::writeOutput("hitbox_unity.json", HitboxExport::unity(name, twoFrames()));
  const auto [unityCode, unityOut] = test::pythonJson(
      unity, "assert d['frames'][0]['hurt'][0]=={'offset':[0.0313,0.375],'size':[0.5625,0.875]}");
  EXPECT_EQ(unityCode, 0) << unityOut;
}

}  // namespace hitbox_export_test
}  // namespace quorvel
