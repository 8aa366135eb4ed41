// The sprite-sheet exporter: sheet geometry, background blending, tag runs, the exact metadata texts of
// each engine, and external readers (Python's json, pngcheck, unzip) on what it writes.
#include <gtest/gtest.h>

#include "core/src/util/json.h"
#include "core/tests/support/command_runner.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/src/model/document.h"
#include "core/src/base/errors.h"
#include "core/src/game/sheets/sprite_sheet_export.h"
#include "core/src/io/png.h"
#include "core/src/io/zip.h"

namespace quorvel {
namespace sprite_sheet_export_test {

namespace fs = std::filesystem;

// Feeds small documents through the exporter and compares what comes back with literals worked out
// by hand. Data takes one path: taggedDoc builds the document, spriteSheet lays its frames out,
// animations groups the tagged frames using that sheet, and the engine writers turn both into
// text. The external-reader test also puts the bytes on disk with writeTemp and judges them by the
// exit codes of other programs. Refusals are checked through errorText, which returns the
// exception's message, or an empty string when nothing was thrown, so comparing with a full
// message also proves the throw.
std::string errorText(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// A document whose frames have the given tags; durations 100 ms.
std::unique_ptr<PixelDocument> taggedDoc(int width, int height, const std::vector<std::optional<std::string>>& tags) {
  // The tag list sets the frame count, and nullopt leaves a frame untagged. There is one layer, so
  // tests reach a frame's pixels as buffer(frame, 0).
  auto doc = std::make_unique<PixelDocument>(width, height,
                                             DocumentOptions{.frameCount = static_cast<int>(tags.size()),
                                                             .layerNames = std::vector<std::string>{"A"}});
  for (std::size_t i = 0; i < tags.size(); ++i) {
    doc->frames[i]->tag = tags[i];
    // The expected texts depend on this value: it appears as the duration 100 in the JSON and as
    // speed 10.0 (1000 / 100) for Godot.
    doc->frames[i]->durationMs = 100;
  }
  return doc;
}

using ::quorvel::test::run;

fs::path writeTemp(const std::string& name, const Bytes& bytes) {
  // The process id keeps test processes running side by side from overwriting each other's files.
  // The caller removes the file.
  const fs::path path = fs::temp_directory_path() / ("quorvel_export_" + std::to_string(getpid()) + "_" + name);
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // another program opens the path.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  return path;
}

// In the grid cases the column count is the square root of the frame count, rounded up: 5 frames
// take 3 columns and 2 rows, 10 take 4 columns and 3 rows.
TEST(ExporterTest, SheetGeometryFollowsLayoutScaleAndPadding) {
  struct Case {
    int side;
    int frames;
    SheetLayout layout;
    int scale;
    int padding;
    int width;
    int height;
    PixelPoint last;  // top-left of the last frame
  };
  // Neighbouring frames share one gap, and padding is scaled too. A side is (n * (side + padding)
  // + padding) * scale, so the padded row is (3 * 3 + 1) * 4 = 40 wide and its last frame starts
  // at (2 * 3 + 1) * 4 = 28. The last case is exactly 16384 wide and must still be accepted.
  const Case cases[] = {
      {4, 1, SheetLayout::grid, 2, 1, 12, 12, {2, 2}},
      {4, 5, SheetLayout::grid, 1, 0, 12, 8, {4, 4}},
      {4, 4, SheetLayout::grid, 1, 0, 8, 8, {4, 4}},
      {4, 10, SheetLayout::grid, 1, 0, 16, 12, {4, 8}},
      {4, 3, SheetLayout::column, 1, 0, 4, 12, {0, 8}},
      {2, 3, SheetLayout::row, 4, 1, 40, 16, {28, 4}},
      {16, 8, SheetLayout::row, 16, 0, 2048, 256, {1792, 0}},
      {256, 4, SheetLayout::row, 16, 0, 16384, 4096, {12288, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.side << "px x" << c.frames << " scale " << c.scale);
    // A vector of n default optionals means n untagged frames. At most 12 come from taggedDoc and
    // addFrame supplies the rest.
    auto doc = taggedDoc(c.side, c.side, std::vector<std::optional<std::string>>(static_cast<std::size_t>(std::min(c.frames, 12))));
    while (doc->frameCount() < c.frames) doc->addFrame();
    const SpriteSheet sheet = Exporter::spriteSheet(*doc, {.scale = c.scale, .layout = c.layout, .padding = c.padding});
    EXPECT_EQ(sheet.image->width(), c.width);
    EXPECT_EQ(sheet.image->height(), c.height);
    // Fatal on a mismatch, because back() on an empty list below would be undefined.
    ASSERT_EQ(sheet.frames.size(), static_cast<std::size_t>(c.frames));
    EXPECT_EQ(sheet.frames.back().x, c.last.x);
    EXPECT_EQ(sheet.frames.back().y, c.last.y);
    // The frame's width is in scaled pixels and leaves the padding out: 2 * 4 = 8 in the padded
    // row.
    EXPECT_EQ(sheet.frames.back().w, c.side * c.scale);
  }
}

TEST(ExporterTest, OversizedSheetIsRefusedBeforeAllocating) {
  // The default layout puts all 12 frames in one row: 512 * 4 * 12 = 24576 wide and 2048 high.
  auto doc = taggedDoc(512, 512, std::vector<std::optional<std::string>>(12));
  EXPECT_EQ(errorText([&] { Exporter::spriteSheet(*doc, {.scale = 4}); }), "Sheet 24576x2048 exceeds 16384 px");
  // Products that overflow 32 bits are still reported with their true size.
  EXPECT_EQ(errorText([&] { Exporter::spriteSheet(*doc, {.scale = 1 << 20}); }),
            "Sheet 6442450944x536870912 exceeds 16384 px");
}

TEST(ExporterTest, ScaledPixelsAndBackground) {
  PixelBuffer source(2, 1, {0x00112233, 0x80FF0000});
  // Each source pixel becomes a 2x2 block, listed row by row. Without a background, a transparent
  // pixel keeps its colour bits.
  const auto plain = Exporter::render(source, 2);
  EXPECT_EQ(plain->pixels(), (std::vector<Color>{0x00112233, 0x00112233, 0x80FF0000, 0x80FF0000,  //
                                                 0x00112233, 0x00112233, 0x80FF0000, 0x80FF0000}));
  // Alpha 0x80 is 128, so red becomes 255 * 128 / 255 = 0x80 and blue 255 * 127 / 255 = 0x7F. The
  // background's own alpha of 0x40 does not weaken the mix.
  const auto laid = Exporter::render(source, 1, 0x400000FF);
  // Transparent takes the background with its own alpha; half alpha mixes into an opaque colour.
  EXPECT_EQ(laid->pixels(), (std::vector<Color>{0x400000FF, 0xFF80007F}));
  // The first argument lies on top, so an opaque one hides the second completely.
  EXPECT_EQ(detail::over(0xFF123456, 0xFFFFFFFF), 0xFF123456u);
}

TEST(ExporterTest, TagRunsNameRepeatedRuns) {
  // The untagged frame 2 ends the first walk run and belongs to no animation. The second walk run
  // then needs a suffix to keep names unique. Only a document without tags falls back to a single
  // default animation.
  auto doc = taggedDoc(2, 2, {"walk", "walk", std::nullopt, "walk", "run"});
  const auto sheet = Exporter::spriteSheet(*doc, {});
  EXPECT_EQ(Exporter::animations(*doc, sheet),
            (std::vector<SheetAnimation>{{"walk", {0, 1}}, {"walk_2", {3}}, {"run", {4}}}));
  auto plain = taggedDoc(2, 2, {std::nullopt, std::nullopt, std::nullopt});
  EXPECT_EQ(Exporter::animations(*plain, Exporter::spriteSheet(*plain, {})),
            (std::vector<SheetAnimation>{{"default", {0, 1, 2}}}));
}

TEST(ExporterTest, PhaserHashText) {
  auto doc = taggedDoc(1, 1, {"a", std::nullopt});
  // At scale 2 each 1 px frame is 2 px wide, which puts h_1 at x 2 and makes the sheet 4x2. The
  // untagged h_1 is still listed as a frame but gets no entry in frameTags.
  const auto sheet = Exporter::spriteSheet(*doc, {.scale = 2});
  EXPECT_EQ(Exporter::phaserJson(sheet, Exporter::animations(*doc, sheet), "h.png", "h"), R"({
  "frames": {
    "h_0": {
      "frame": {
        "x": 0,
        "y": 0,
        "w": 2,
        "h": 2
      },
      "rotated": false,
      "trimmed": false,
      "spriteSourceSize": {
        "x": 0,
        "y": 0,
        "w": 2,
        "h": 2
      },
      "sourceSize": {
        "w": 2,
        "h": 2
      },
      "duration": 100
    },
    "h_1": {
      "frame": {
        "x": 2,
        "y": 0,
        "w": 2,
        "h": 2
      },
      "rotated": false,
      "trimmed": false,
      "spriteSourceSize": {
        "x": 0,
        "y": 0,
        "w": 2,
        "h": 2
      },
      "sourceSize": {
        "w": 2,
        "h": 2
      },
      "duration": 100
    }
  },
  "meta": {
    "app": "Quorvel",
    "version": "1.0",
    "image": "h.png",
    "format": "RGBA8888",
    "size": {
      "w": 4,
      "h": 2
    },
    "scale": "1",
    "frameTags": [
      {
        "name": "a",
        "from": 0,
        "to": 0,
        "direction": "forward"
      }
    ]
  }
}
)");
}

TEST(ExporterTest, GodotSpriteFramesText) {
  // A quote and a backslash in the tag, and a quote in the file name, must be escaped in the text.
  // The first two frames share a tag and so form one animation.
  auto doc = taggedDoc(1, 1, {"a\"\\", "a\"\\", "b"});
  // Godot stores a speed and relative durations: with the run's first frame at 100 ms the speed is
  // 10.0, and 200 ms becomes 2.0. The 30 ms frame is alone in its run, so it gets 1.0 at speed
  // 1000 / 30 = 33.3333.
  doc->frames[1]->durationMs = 200;
  doc->frames[2]->durationMs = 30;
  const auto sheet = Exporter::spriteSheet(*doc, {});
  // load_steps=5 counts one texture, three atlas regions and the resource itself.
  EXPECT_EQ(Exporter::godotSpriteFrames(sheet, Exporter::animations(*doc, sheet), "q\"x.png"),
            "[gd_resource type=\"SpriteFrames\" load_steps=5 format=3]\n\n"
            "[ext_resource type=\"Texture2D\" path=\"q\\\"x.png\" id=\"1\"]\n\n"
            "[sub_resource type=\"AtlasTexture\" id=\"AtlasTexture_0\"]\natlas = ExtResource(\"1\")\n"
            "region = Rect2(0, 0, 1, 1)\n\n"
            "[sub_resource type=\"AtlasTexture\" id=\"AtlasTexture_1\"]\natlas = ExtResource(\"1\")\n"
            "region = Rect2(1, 0, 1, 1)\n\n"
            "[sub_resource type=\"AtlasTexture\" id=\"AtlasTexture_2\"]\natlas = ExtResource(\"1\")\n"
            "region = Rect2(2, 0, 1, 1)\n\n"
            "[resource]\n"
            "animations = [{\n"
            "\"frames\": [{\n"
            "\"duration\": 1.0,\n\"texture\": SubResource(\"AtlasTexture_0\")\n"
            "}, {\n"
            "\"duration\": 2.0,\n\"texture\": SubResource(\"AtlasTexture_1\")\n"
            "}],\n\"loop\": true,\n\"name\": &\"a\\\"\\\\\",\n\"speed\": 10.0\n"
            "}, {\n"
            "\"frames\": [{\n"
            "\"duration\": 1.0,\n\"texture\": SubResource(\"AtlasTexture_2\")\n"
            "}],\n\"loop\": true,\n\"name\": &\"b\",\n\"speed\": 33.3333\n"
            "}]\n");
}

TEST(ExporterTest, UnityText) {
  // With equal padding above and below, y is 9 - 3 - 3 = 3 from either edge, so this text cannot
  // show which way rows are counted. The column sheet further down can.
  auto doc = taggedDoc(1, 1, {std::nullopt});
  const auto sheet = Exporter::spriteSheet(*doc, {.scale = 3, .padding = 1});
  EXPECT_EQ(Exporter::unityJson(sheet, Exporter::animations(*doc, sheet), "u.png", "u"), R"({
  "texture": "u.png",
  "size": {
    "w": 9,
    "h": 9
  },
  "spriteMode": "Multiple",
  "filterMode": "Point",
  "textureCompression": "Uncompressed",
  "pixelsPerUnit": 3,
  "sprites": [
    {
      "name": "u_0",
      "rect": {
        "x": 3,
        "y": 3,
        "width": 3,
        "height": 3
      },
      "pivot": {
        "x": 0.5,
        "y": 0.5
      },
      "alignment": 0
    }
  ],
  "clips": [
    {
      "name": "default",
      "loop": true,
      "frames": [
        {
          "sprite": "u_0",
          "durationMs": 100
        }
      ]
    }
  ]
}
)");
  // Rows counted from the bottom: a cell of 32 at y 0 in a sheet 64 high starts at 32.
  auto tall = taggedDoc(32, 32, {std::nullopt, std::nullopt});
  const auto column = Exporter::spriteSheet(*tall, {.layout = SheetLayout::column});
  const Json unity = parseJson(Exporter::unityJson(column, Exporter::animations(*tall, column), "t.png", "t"));
  EXPECT_EQ(unity["sprites"][0]["rect"]["y"], 32);
  EXPECT_EQ(unity["sprites"][1]["rect"]["y"], 0);
}

TEST(ExporterTest, ExportedFilesAndPack) {
  auto doc = taggedDoc(3, 2, {"idle", "idle"});
  // At scale 2 this pixel covers (2, 2) to (3, 3) of the sheet, which is where the decoded PNG is
  // sampled below.
  doc->buffer(0, 0)->set(1, 1, 0xFF00FF00);
  struct Case {
    EngineMeta meta;
    std::vector<std::string> names;
  };
  const Case cases[] = {{EngineMeta::none, {"hero.png"}},
                        {EngineMeta::phaser, {"hero.png", "hero.json"}},
                        {EngineMeta::unity, {"hero.png", "hero.json"}},
                        {EngineMeta::godot, {"hero.png", "hero.tres"}}};
  for (const Case& c : cases) {
    const auto files = Exporter::exportSheet(*doc, {.scale = 2}, c.meta, "hero");
    std::vector<std::string> names;
    for (const auto& f : files) names.push_back(f.name);
    EXPECT_EQ(names, c.names);
    // The image comes first in the list for each engine, with any metadata file after it.
    EXPECT_EQ(Png::decode(files[0].bytes)->get(2, 2), 0xFF00FF00u);
  }
  const auto pngs = Exporter::framePngs(*doc, {}, "hero");
  ASSERT_EQ(pngs.size(), 2u);
  EXPECT_EQ(pngs[1].name, "hero_1.png");
  auto files = Exporter::exportSheet(*doc, {}, EngineMeta::phaser, "hero");
  // The list is now hero_0.png, hero.png, hero.json. The archive must keep that order for index 2
  // to match on both sides.
  files.insert(files.begin(), pngs[0]);
  const auto entries = Zip::decode(Exporter::zip(files));
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[2].name, "hero.json");
  EXPECT_EQ(entries[2].bytes, files[2].bytes);
  const auto gif = Exporter::gif(*doc, {.scale = 2});
  EXPECT_EQ(std::string(gif.begin(), gif.begin() + 6), "GIF89a");
}

TEST(ExporterOracleTest, ReadersAcceptWhatWeWrite) {
  // The shell returns non-zero if either tool is missing, so the test is skipped there instead of
  // failing.
  if (!fs::exists("/usr/bin/python3") || std::system("command -v pngcheck >/dev/null && command -v unzip >/dev/null")) {
    GTEST_SKIP() << "python3, pngcheck or unzip missing";
  }
  auto doc = taggedDoc(5, 4, {"walk", "walk", std::nullopt, "walk", "run"});
  doc->buffer(2, 0)->fill(0x80FF8800);
  std::vector<ExportFile> all;
  for (EngineMeta meta : {EngineMeta::phaser, EngineMeta::unity}) {
    // Both exports end up in one archive, so each engine needs its own base name to avoid
    // duplicate entries.
    const auto files =
        Exporter::exportSheet(*doc, {.scale = 3, .layout = SheetLayout::grid, .padding = 1}, meta,
                              meta == EngineMeta::phaser ? "hero" : "hero_unity");
    all.insert(all.end(), files.begin(), files.end());
    const fs::path json = writeTemp(files[1].name, files[1].bytes);
    // Five frames make a grid of 3 columns and 2 rows. Frame 4 sits in column 1, row 1: x = (1 * 6
    // + 1) * 3 = 21 and y = (1 * 5 + 1) * 3 = 18. The sheet is (3 * 6 + 1) * 3 = 57 by (2 * 5 + 1)
    // * 3 = 33.
    const std::string check =
        meta == EngineMeta::phaser
            ? "d=json.load(open(sys.argv[1]));f=d['frames'];"
              "assert list(f)==['hero_%d'%i for i in range(5)],list(f);"
              "assert f['hero_4']['frame']=={'x':21,'y':18,'w':15,'h':12},f['hero_4'];"
              "assert [(t['name'],t['from'],t['to']) for t in d['meta']['frameTags']]=="
              "[('walk',0,1),('walk_2',3,3),('run',4,4)];assert d['meta']['size']=={'w':57,'h':33}"
            : "d=json.load(open(sys.argv[1]));assert len(d['sprites'])==5 and len(d['clips'])==3";
    // The script is passed inside double quotes, so the checks above may use only single quotes
    // and no characters the shell expands. A failed assert gives a non-zero exit code.
    const auto [code, out] = run("/usr/bin/python3 -c \"import json,sys;" + check + "\" " + json.string());
    EXPECT_EQ(code, 0) << out;
    const fs::path png = writeTemp(files[0].name, files[0].bytes);
    const auto [pngCode, pngOut] = run("pngcheck " + png.string());
    EXPECT_EQ(pngCode, 0) << pngOut;
    // The checks above are non-fatal, so the files are removed even when a reader rejects them.
    fs::remove(json);
    fs::remove(png);
  }
  const fs::path pack = writeTemp("pack.zip", Exporter::zip(all));
  const auto [zipCode, zipOut] = run("unzip -t " + pack.string());
  EXPECT_EQ(zipCode, 0) << zipOut;
  EXPECT_NE(zipOut.find("No errors detected"), std::string::npos) << zipOut;
  fs::remove(pack);
}

TEST(ExporterTest, NoFramesAndBadScale) {
  auto doc = taggedDoc(2, 2, {std::nullopt});
  doc->frames.clear();
  doc->cels.clear();
  EXPECT_EQ(errorText([&] { Exporter::spriteSheet(*doc, {}); }), "No frames to export");
  EXPECT_EQ(errorText([&] { Exporter::frameImages(*doc, {}); }), "No frames to export");
  PixelBuffer one(1, 1);
  // Only the word is required, not the full message. If nothing were thrown, the empty string
  // would not contain it and the check would fail.
  EXPECT_NE(errorText([&] { Exporter::render(one, 0); }).find("scale"), std::string::npos);
}

TEST(ExporterTest, ShortDecimal) {
  struct Case {
    double value;
    const char* text;
  };
  // At least one decimal is kept and at most four, with trailing zeros dropped: 8 gives 8.0, while
  // 1/3 is cut to 0.3333.
  const Case cases[] = {{8, "8.0"}, {0, "0.0"}, {0.125, "0.125"}, {1000.0 / 30, "33.3333"}, {1.0 / 3, "0.3333"}, {0.8, "0.8"}};
  for (const Case& c : cases) EXPECT_EQ(detail::shortDecimal(c.value), c.text) << c.value;
}

}  // namespace sprite_sheet_export_test
}  // namespace quorvel
