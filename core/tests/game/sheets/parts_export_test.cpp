// The parts rig files: the file list per engine, the exact "quorvel-parts", Unity and Godot texts, the
// track filling and node blocks, escaping of names in Godot strings, and outside readers (Python's json,
// pngcheck) on what is written.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/src/util/json.h"
#include "core/tests/support/command_runner.h"
#include "core/src/model/document.h"
#include "core/tests/support/export_checks.h"
#include "core/src/game/sheets/parts_export.h"

namespace quorvel {
namespace parts_export_test {

constexpr Color kRed = 0xFFFF0000;

// A 4x4 canvas and two frames of 100 and 150 ms tagged "idle". "Body" shows two red pixels at (1, 1)
// and (2, 1) around its pivot (2, 1); frame 1 moves them one pixel right by the cel offset and carries
// a hitboxOn event.
std::unique_ptr<PixelDocument> bodyDoc() {
  auto doc = std::make_unique<PixelDocument>(
      4, 4, DocumentOptions{.frameCount = 2, .layerNames = std::vector<std::string>{"Body"}});
  // The pivot is the right one of the two pixels, so it lies (1, 0) from the sprite's corner, or
  // (2, 0) at scale 2.
  doc->layers()[0]->pivot = PixelPoint{2, 1};
  doc->buffer(0, 0)->set(1, 1, kRed);
  doc->buffer(0, 0)->set(2, 1, kRed);
  // Frame 1 shows frame 0's pixels through this link, which is why the expected texts have one
  // sprite used by both frames.
  doc->linkCels(0, 0, {1});
  doc->setCelOffset(1, 0, 1, 0);
  // Unequal durations tell start times from lengths: frame 1 starts at 0.1 s and the clip ends at
  // 0.25 s.
  doc->frames[0]->durationMs = 100;
  doc->frames[1]->durationMs = 150;
  // Frames 0 and 1 share the tag, so they form one animation, "idle".
  doc->frames[0]->tag = "idle";
  doc->frames[1]->tag = "idle";
  doc->frames[1]->events = {{EventKind::hitboxOn, "on"}};
  return doc;
}

// Finds a file by its exact name and returns its bytes as text. A missing file is recorded as a
// failure without stopping the test, since the fatal gtest checks cannot be used in a function
// that returns a value.
std::string fileText(const std::vector<ExportFile>& files, const std::string& name) {
  for (const auto& file : files) {
    if (file.name == name) return std::string(file.bytes.begin(), file.bytes.end());
  }
  ADD_FAILURE() << "no file " << name;
  return "";
}

// Exports each leaf layer as its own part, in layer order; groups are not passed, so a test that
// needs a group part calls the exporter itself. The default scale of 2 makes an unscaled
// coordinate show up in the expected numbers.
std::vector<ExportFile> exportAll(const PixelDocument& doc, EngineMeta meta, const std::string& base,
                                  const ExportOptions& options = {.scale = 2}) {
  std::vector<LayerNodePtr> nodes(doc.layers().begin(), doc.layers().end());
  return PartsExporter::exportParts(doc, options, meta, base, nodes);
}

TEST(PartsExportTest, FilesPerEngine) {
  auto doc = bodyDoc();
  // The new layer has no pixels but must still get its image file, named by the slug "dau".
  doc->addLayer("Đầu");
  struct Case {
    EngineMeta meta;
    std::vector<std::string> names;
  };
  const std::vector<std::string> common{"hero.side_parts/body.png", "hero.side_parts/dau.png", "hero.side.parts.json"};
  // Works on a copy, so the common list stays the same for the next case. The engine's own file
  // comes last.
  auto with = [&](const std::string& extra) {
    auto names = common;
    names.push_back(extra);
    return names;
  };
  // Phaser adds no file of its own and gets the same list as no engine at all.
  const Case cases[] = {{EngineMeta::none, common},
                        {EngineMeta::phaser, common},
                        {EngineMeta::unity, with("hero.side_unity.json")},
                        {EngineMeta::godot, with("hero.side.tscn")}};
  for (const Case& c : cases) {
    std::vector<std::string> names;
    for (const auto& file : exportAll(*doc, c.meta, "hero.side")) names.push_back(file.name);
    EXPECT_EQ(names, c.names);
  }
  // Errors of the rig pass through unchanged.
  EXPECT_EQ(test::errorText<ArgumentError>(
                [&] { PartsExporter::exportParts(*doc, {}, EngineMeta::godot, "x", {}); }),
            "No parts to export");
}

TEST(PartsExportTest, PartsJsonText) {
  // Lengths are canvas pixels times 2: the 4x4 canvas becomes 8x8 and pivot (2, 1) becomes (4, 2).
  // A frame's x and y place the pivot with the cel offset added, so frame 1 has x = (2 + 1) * 2 =
  // 6 and offset 2.
  EXPECT_EQ(fileText(exportAll(*bodyDoc(), EngineMeta::none, "hero"), "hero.parts.json"), R"({
  "format": "quorvel-parts",
  "version": 1,
  "app": "Quorvel",
  "canvas": {
    "w": 8,
    "h": 8
  },
  "scale": 2,
  "frames": [
    {
      "index": 0,
      "durationMs": 100,
      "tag": "idle"
    },
    {
      "index": 1,
      "durationMs": 150,
      "tag": "idle"
    }
  ],
  "animations": [
    {
      "name": "idle",
      "frames": [
        0,
        1
      ]
    }
  ],
  "drawOrder": [
    "body"
  ],
  "parts": [
    {
      "name": "Body",
      "path": "Body",
      "id": "body",
      "kind": "layer",
      "z": 0,
      "visible": true,
      "opacity": 1.0,
      "blend": "normal",
      "image": "hero_parts/body.png",
      "pivot": {
        "x": 4,
        "y": 2
      },
      "sprites": [
        {
          "x": 0,
          "y": 0,
          "w": 4,
          "h": 2,
          "pivot": {
            "x": 2,
            "y": 0
          }
        }
      ],
      "frames": [
        {
          "sprite": 0,
          "x": 4,
          "y": 2,
          "offset": {
            "x": 0,
            "y": 0
          }
        },
        {
          "sprite": 0,
          "x": 6,
          "y": 2,
          "offset": {
            "x": 2,
            "y": 0
          }
        }
      ]
    }
  ]
}
)");
}

TEST(PartsExportTest, UnityJsonText) {
  // Unity's y runs upwards, so the position is 8 - 2 = 6. The sprite pivot is a fraction of the
  // sprite, also from the bottom: x = 2 / 4 = 0.5 and y = 1 - 0 / 2 = 1.0. A key without events
  // has no "events" member.
  EXPECT_EQ(fileText(exportAll(*bodyDoc(), EngineMeta::unity, "hero"), "hero_unity.json"), R"({
  "format": "quorvel-parts-unity",
  "version": 1,
  "pixelsPerUnit": 8,
  "filterMode": "Point",
  "textureCompression": "Uncompressed",
  "canvas": {
    "w": 8,
    "h": 8
  },
  "parts": [
    {
      "name": "body",
      "path": "Body",
      "texture": "hero_parts/body.png",
      "spriteMode": "Multiple",
      "sortingOrder": 0,
      "color": {
        "a": 1.0
      },
      "sprites": [
        {
          "name": "body_0",
          "rect": {
            "x": 0,
            "y": 0,
            "width": 4,
            "height": 2
          },
          "alignment": 9,
          "pivot": {
            "x": 0.5,
            "y": 1.0
          }
        }
      ]
    }
  ],
  "clips": [
    {
      "name": "idle",
      "loop": true,
      "keys": [
        {
          "durationMs": 100,
          "parts": {
            "body": {
              "active": true,
              "sprite": "body_0",
              "position": {
                "x": 4,
                "y": 6
              }
            }
          }
        },
        {
          "durationMs": 150,
          "events": [
            {
              "functionName": "hitboxOn",
              "stringParameter": "on"
            }
          ],
          "parts": {
            "body": {
              "active": true,
              "sprite": "body_0",
              "position": {
                "x": 6,
                "y": 6
              }
            }
          }
        }
      ]
    }
  ]
}
)");
}

TEST(PartsExportTest, GodotSceneText) {
  // The load steps count one texture, two sub-resources and the scene itself. Position is the
  // pivot on the canvas; offset is the negated pivot inside the sprite, (-2, 0), so the uncentred
  // sprite lands on its pixels. The method track has a key only where an event is, at 0.1, and the
  // dot in the base name becomes "_" in the root node's name.
  EXPECT_EQ(fileText(exportAll(*bodyDoc(), EngineMeta::godot, "hero.side"), "hero.side.tscn"),
            R"([gd_scene load_steps=4 format=3]

[ext_resource type="Texture2D" path="hero.side_parts/body.png" id="1"]

[sub_resource type="Animation" id="Animation_0"]
resource_name = "idle"
length = 0.25
loop_mode = 1
tracks/0/type = "value"
tracks/0/imported = false
tracks/0/enabled = true
tracks/0/path = NodePath("body:visible")
tracks/0/interp = 0
tracks/0/loop_wrap = true
tracks/0/keys = {
"times": PackedFloat32Array(0.0, 0.1),
"transitions": PackedFloat32Array(1, 1),
"update": 1,
"values": [true, true]
}
tracks/1/type = "value"
tracks/1/imported = false
tracks/1/enabled = true
tracks/1/path = NodePath("body:region_rect")
tracks/1/interp = 0
tracks/1/loop_wrap = true
tracks/1/keys = {
"times": PackedFloat32Array(0.0, 0.1),
"transitions": PackedFloat32Array(1, 1),
"update": 1,
"values": [Rect2(0, 0, 4, 2), Rect2(0, 0, 4, 2)]
}
tracks/2/type = "value"
tracks/2/imported = false
tracks/2/enabled = true
tracks/2/path = NodePath("body:position")
tracks/2/interp = 0
tracks/2/loop_wrap = true
tracks/2/keys = {
"times": PackedFloat32Array(0.0, 0.1),
"transitions": PackedFloat32Array(1, 1),
"update": 1,
"values": [Vector2(4, 2), Vector2(6, 2)]
}
tracks/3/type = "value"
tracks/3/imported = false
tracks/3/enabled = true
tracks/3/path = NodePath("body:offset")
tracks/3/interp = 0
tracks/3/loop_wrap = true
tracks/3/keys = {
"times": PackedFloat32Array(0.0, 0.1),
"transitions": PackedFloat32Array(1, 1),
"update": 1,
"values": [Vector2(-2, 0), Vector2(-2, 0)]
}
tracks/4/type = "method"
tracks/4/imported = false
tracks/4/enabled = true
tracks/4/path = NodePath(".")
tracks/4/interp = 1
tracks/4/loop_wrap = true
tracks/4/keys = {
"times": PackedFloat32Array(0.1),
"transitions": PackedFloat32Array(1),
"values": [{"args": ["on"], "method": &"hitboxOn"}]
}

[sub_resource type="AnimationLibrary" id="AnimationLibrary_0"]
_data = {
&"idle": SubResource("Animation_0")
}

[node name="hero_side" type="Node2D"]

[node name="body" type="Sprite2D" parent="."]
visible = true
z_index = 0
texture = ExtResource("1")
centered = false
position = Vector2(4, 2)
offset = Vector2(-2, 0)
region_enabled = true
region_rect = Rect2(0, 0, 4, 2)

[node name="AnimationPlayer" type="AnimationPlayer" parent="."]
libraries = {
&"": SubResource("AnimationLibrary_0")
}
autoplay = "idle"
)");
}

// The lines of a text, for finding one of them.
bool hasLine(const std::string& text, const std::string& line) {
  // The added line break lets the first line match too. Both ends are anchored, so "length = 0.6"
  // does not match "length = 0.65"; a last line is found only if a line break ends it.
  return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

TEST(PartsExportTest, TracksFillAbsentFramesFromTheNearestShownOne) {
  // Four untagged frames of 100, 150, 250 and 100 ms. "Late" shows nothing in frames 0 and 1, a pixel at
  // (1, 1) in frame 2 and at (2, 2) in frame 3; "Ghost" shows nothing at all; "Dim" is at half opacity.
  auto doc = std::make_unique<PixelDocument>(
      4, 4, DocumentOptions{.frameCount = 4, .layerNames = std::vector<std::string>{"Late", "Ghost", "Dim"}});
  const int durations[] = {100, 150, 250, 100};
  for (int f = 0; f < 4; ++f) doc->frames[static_cast<std::size_t>(f)]->durationMs = durations[f];
  // With the pivot at the origin, the position of "Late" is (0, 0) throughout. "Dim" has no pivot
  // and falls back to the canvas centre, so the two layers' position and offset lines cannot be
  // confused.
  doc->layers()[0]->pivot = PixelPoint{0, 0};
  doc->buffer(2, 0)->set(1, 1, kRed);
  doc->buffer(3, 0)->set(2, 2, kRed);
  doc->layers()[2]->opacity = 0.5;
  // "Dim" is shown in frame 0 only, so its later frames have to be filled from an earlier one, the
  // opposite direction to "Late".
  doc->buffer(0, 2)->set(0, 0, kRed);
  // Scale 1 keeps the expected numbers equal to canvas pixels.
  const auto files = exportAll(*doc, EngineMeta::godot, "rig", {.scale = 1});
  const std::string scene = fileText(files, "rig.tscn");
  // Each time is the sum of the durations before it: 0, 100, 250 and 500 ms. The last duration
  // counts only towards the length, 0.6.
  EXPECT_TRUE(hasLine(scene, "\"times\": PackedFloat32Array(0.0, 0.1, 0.25, 0.5),"));
  EXPECT_TRUE(hasLine(scene, "length = 0.6"));
  // Visibility is not filled: "Late" stays hidden in frames 0 and 1 although its other tracks hold
  // values there.
  EXPECT_TRUE(hasLine(scene, "\"values\": [false, false, true, true]"));
  // This line belongs to "Dim", whose single sprite is repeated for the three frames after it.
  EXPECT_TRUE(hasLine(scene, "\"values\": [Rect2(0, 0, 1, 1), Rect2(0, 0, 1, 1), Rect2(0, 0, 1, 1), Rect2(0, 0, 1, 1)]"));
  EXPECT_TRUE(hasLine(scene, "\"values\": [Vector2(0, 0), Vector2(0, 0), Vector2(0, 0), Vector2(0, 0)]"));
  // The pivot lies above and left of the pixels, so the offsets are positive; frame 3's pixel sits one
  // pixel further from the pivot: its own sprite, so its own offset.
  EXPECT_TRUE(hasLine(scene, "\"values\": [Vector2(1, 1), Vector2(1, 1), Vector2(1, 1), Vector2(2, 2)]"));
  // Frames 0 and 1 of "Late" borrow the sprite of frame 2. The second sprite starts at x = 1,
  // right beside the first, as no padding was asked for.
  EXPECT_TRUE(hasLine(scene, "\"values\": [Rect2(0, 0, 1, 1), Rect2(0, 0, 1, 1), Rect2(0, 0, 1, 1), Rect2(1, 0, 1, 1)]"));
  // The node block of "late": hidden at the start, placed by frame 2.
  EXPECT_NE(scene.find("[node name=\"late\" type=\"Sprite2D\" parent=\".\"]\nvisible = false\nz_index = 0\n"
                       "texture = ExtResource(\"1\")\ncentered = false\nposition = Vector2(0, 0)\n"
                       "offset = Vector2(1, 1)\nregion_enabled = true\nregion_rect = Rect2(0, 0, 1, 1)\n\n"),
            std::string::npos);
  // "ghost": a visible track only, and no place in its node block.
  EXPECT_NE(scene.find("tracks/4/path = NodePath(\"ghost:visible\")"), std::string::npos);
  // "Late" takes tracks 0 to 3, so "Dim" starting at 5 proves that "ghost" used number 4 alone.
  EXPECT_NE(scene.find("tracks/5/path = NodePath(\"dim:visible\")"), std::string::npos);
  EXPECT_NE(scene.find("[node name=\"ghost\" type=\"Sprite2D\" parent=\".\"]\nvisible = false\nz_index = 1\n"
                       "texture = ExtResource(\"2\")\ncentered = false\n\n"),
            std::string::npos);
  EXPECT_NE(scene.find("z_index = 2\nmodulate = Color(1, 1, 1, 0.5)\n"), std::string::npos);
  // Full opacity must write no colour at all. The missing closing bracket lets the search catch
  // "1.0" as well.
  EXPECT_EQ(scene.find("modulate = Color(1, 1, 1, 1"), std::string::npos);
  // Untagged frames are gathered in one animation named "default", which is also the one that
  // plays at the start.
  EXPECT_TRUE(hasLine(scene, "autoplay = \"default\""));

  const Json parts = parseJson(fileText(files, "rig.parts.json"));
  EXPECT_EQ(parts["animations"][0]["name"], "default");
  // A part that shows nothing keeps its place in the list, with no sprites and a null for each
  // frame, so indices still line up with the frames.
  EXPECT_EQ(parts["parts"][1]["sprites"], Json::array());
  EXPECT_EQ(parts["parts"][1]["frames"], Json::parse("[null, null, null, null]"));
  EXPECT_EQ(parts["parts"][2]["opacity"], 0.5);
  const Json unity = parseJson(fileText(exportAll(*doc, EngineMeta::unity, "rig", {.scale = 1}), "rig_unity.json"));
  // Must be fatal: with no keys the loop below would compare nothing and pass.
  ASSERT_EQ(unity["clips"][0]["keys"].size(), 4u);
  // A hidden part's entry holds just the flag, without sprite or position.
  for (const Json& key : unity["clips"][0]["keys"]) EXPECT_EQ(key["parts"]["ghost"], Json::parse(R"({"active": false})"));
  EXPECT_EQ(unity["parts"][2]["color"]["a"], 0.5);
}

TEST(PartsExportTest, UnityPivotsAreFractionsWithFourDecimals) {
  struct Case {
    int w;
    int h;
    PixelPoint pivot;
    double x;
    double y;
  };
  // x is pivot / width and y is 1 - pivot / height: pivot (8, 3) in 16x12 gives 0.5 and 1 - 0.25 =
  // 0.75. A pivot outside the sprite is not clamped: (-2, 4) in 4x2 gives -0.5 and 1 - 2 = -1.
  const Case cases[] = {{16, 12, {8, 3}, 0.5, 0.75}, {3, 3, {1, 1}, 0.3333, 0.6667}, {4, 2, {-2, 4}, -0.5, -1.0}};
  for (const Case& c : cases) {
    PixelDocument doc(16, 16, {.layerNames = std::vector<std::string>{"A"}});
    // A solid block from the origin trims to exactly w x h, so the canvas pivot is also the pivot
    // inside the sprite.
    for (int y = 0; y < c.h; ++y) {
      for (int x = 0; x < c.w; ++x) doc.buffer(0, 0)->set(x, y, kRed);
    }
    doc.layers()[0]->pivot = c.pivot;
    // Scale 3 multiplies pivot and size alike, so the fractions must come out as at scale 1.
    const Json unity = parseJson(fileText(exportAll(doc, EngineMeta::unity, "u", {.scale = 3}), "u_unity.json"));
    const Json& pivot = unity["parts"][0]["sprites"][0]["pivot"];
    // Exact comparison works because the file holds the rounded decimal, which parses to the same
    // double as the literal in the table.
    EXPECT_EQ(pivot["x"].get<double>(), c.x) << c.w;
    EXPECT_EQ(pivot["y"].get<double>(), c.y) << c.h;
  }
}

TEST(PartsExportTest, NamesAreEscapedInEveryGodotString) {
  auto doc = bodyDoc();
  // Both frames need the same tag, or they would no longer form the single animation looked for
  // below.
  doc->frames[0]->tag = "a\"b\\";
  doc->frames[1]->tag = "a\"b\\";
  doc->frames[1]->events = {{EventKind::sound, "x\"y\\"}, {EventKind::shake, "z"}};
  const auto files = exportAll(*doc, EngineMeta::godot, "q\"\\");
  // The file name itself keeps the quote and the backslash; escaping applies to the text inside
  // the files.
  const std::string scene = fileText(files, "q\"\\.tscn");
  EXPECT_TRUE(hasLine(scene, "[ext_resource type=\"Texture2D\" path=\"q\\\"\\\\_parts/body.png\" id=\"1\"]"));
  EXPECT_TRUE(hasLine(scene, "resource_name = \"a\\\"b\\\\\""));
  EXPECT_TRUE(hasLine(scene, "&\"a\\\"b\\\\\": SubResource(\"Animation_0\")"));
  EXPECT_TRUE(hasLine(scene, "autoplay = \"a\\\"b\\\\\""));
  // Two events of one frame: two keys at that frame's time.
  EXPECT_TRUE(hasLine(scene, "\"times\": PackedFloat32Array(0.1, 0.1),"));
  EXPECT_TRUE(hasLine(scene, "\"values\": [{\"args\": [\"x\\\"y\\\\\"], \"method\": &\"sound\"}, "
                             "{\"args\": [\"z\"], \"method\": &\"shake\"}]"));
  // The root node: the quote becomes "_" and the backslash left by the node-name rule is escaped.
  EXPECT_TRUE(hasLine(scene, "[node name=\"q_\\\\\" type=\"Node2D\"]"));
  // Every quote inside a quoted string is escaped: unescaped quotes come in pairs on every line.
  std::size_t start = 0;
  // Walks the scene line by line. Stepping to end + 1 relies on the text ending in a line break,
  // as the exact scene text above does.
  while (start < scene.size()) {
    const std::size_t end = scene.find('\n', start);
    const std::string line = scene.substr(start, end - start);
    int quotes = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '\\') ++i;
      else if (line[i] == '"') ++quotes;
    }
    EXPECT_EQ(quotes % 2, 0) << line;
    start = end + 1;
  }
  // The JSON files escape by the JSON rules and read back.
  const auto json = test::writeOutput("parts_escape.parts.json", fileText(files, "q\"\\.parts.json"));
  const auto [code, out] = test::pythonJson(
      json, "assert d['animations'][0]['name']=='a\"b\\\\' and d['parts'][0]['image']=='q\"\\\\_parts/body.png'");
  EXPECT_EQ(code, 0) << out;
}

TEST(PartsExportOracleTest, PngcheckAndPythonReadTheRig) {
  // The tool is an outside program, so its absence skips the test instead of failing it.
  if (!test::haveTool("pngcheck")) GTEST_SKIP() << "pngcheck missing";
  auto doc = bodyDoc();
  const auto group = doc->addGroup("Tay trước");
  // The group has no pivot of its own and takes this one, from its only layer.
  doc->addLayerTo(group, "Áo")->pivot = PixelPoint{0, 3};
  doc->buffer(0, 1)->set(0, 3, 0x80336699);
  // The pixel moves from x = 0 to x = 3 against a fixed pivot, so frame 1 needs a second sprite.
  doc->buffer(1, 1)->set(3, 3, 0xFF336699);
  // The group is passed first although it lies above "Body"; the files and the draw order must
  // follow the layer stack, not this list.
  const auto files = PartsExporter::exportParts(*doc, {.scale = 3, .padding = 1}, EngineMeta::unity, "Nhân vật",
                                                {group, doc->layers()[0]});
  // Must be fatal, since the files are taken by index below: two images, the parts JSON, then the
  // Unity JSON.
  ASSERT_EQ(files.size(), 4u);
  for (std::size_t i = 0; i < 2; ++i) {
    const auto png = test::writeOutput("parts_oracle/" + files[i].name, files[i].bytes);
    // The base name contains a space, so the path is quoted for the shell.
    const auto [code, out] = test::run("pngcheck '" + png.string() + "'");
    EXPECT_EQ(code, 0) << out;
  }
  const auto parts = test::writeOutput("parts_oracle/rig.parts.json", files[2].bytes);
  // Padding 1 and the one-pixel sprites are both scaled by 3, so the sprites start at 3 and at 3 +
  // 3 + 3 = 9.
  const auto [code, out] = test::pythonJson(
      parts, "assert d['drawOrder']==['body','tay-truoc'],d['drawOrder']\n"
             "p=d['parts'][1]\n"
             "assert p['kind']=='group' and p['path']=='Tay trước' and p['image']=='Nhân vật_parts/tay-truoc.png'\n"
             "assert [s['x'] for s in p['sprites']]==[3,9] and p['frames'][1]['sprite']==1");
  EXPECT_EQ(code, 0) << out;
  const auto unity = test::writeOutput("parts_oracle/rig_unity.json", files[3].bytes);
  // The canvas is 12 high and the group's pivot lies at y = 3 * 3 = 9, which gives 12 - 9 = 3
  // counted from the bottom.
  const auto [unityCode, unityOut] = test::pythonJson(
      unity, "k=d['clips'][0]['keys']\n"
             "assert k[1]['events']==[{'functionName':'hitboxOn','stringParameter':'on'}]\n"
             "assert k[0]['parts']['tay-truoc']=={'active':True,'sprite':'tay-truoc_0','position':{'x':0,'y':3}}");
  EXPECT_EQ(unityCode, 0) << unityOut;
}

}  // namespace parts_export_test
}  // namespace quorvel
