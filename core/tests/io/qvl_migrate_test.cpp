// Files of versions 1 to 4: the migration steps on their own (shape, key order, errors), and small
// fixture files of each old version, written here as those versions laid them out, opening as version 5.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/model/document.h"
#include "core/src/base/errors.h"
#include "core/src/io/png.h"
#include "core/src/io/qvl.h"
#include "core/src/io/zip.h"
#include "core/src/util/json.h"

namespace quorvel {
namespace qvl_migrate_test {

// Calls the migration directly, without an archive around it. The tag is checked here for each
// failure, and an object that migrates gives "(migrated)", which matches no expected message.
std::string migrateFailure(const Json& object) {
  try {
    Qvl::migrate(object);
  } catch (const FormatDecodeException& error) {
    EXPECT_EQ(error.format(), "qvl");
    return error.message();
  }
  return "(migrated)";
}

TEST(QvlMigrate, RefusesMissingBadAndNewerVersions) {
  struct Case {
    Json version;
    std::string message;
  };
  // The version must be an integer of at least 1, so 5.0 is refused although it equals 5. The last
  // row is 2^64 - 1: read as a signed 64-bit number it would turn into -1 and be called bad
  // instead of newer.
  const std::vector<Case> cases = {
      {0, "Missing or bad version"},
      {-1, "Missing or bad version"},
      {"5", "Missing or bad version"},
      {5.0, "Missing or bad version"},
      {nullptr, "Missing or bad version"},
      {7, "File version 7 is newer than supported (5)"},
      {Json(std::uint64_t{18446744073709551615ull}), "File version 18446744073709551615 is newer than supported (5)"},
  };
  for (const Case& c : cases) {
    // The object has no layers, frames or palette, so these messages appear only if the version is
    // judged before any migration step looks for them.
    EXPECT_EQ(migrateFailure(Json{{"format", "quorvel"}, {"version", c.version}}), c.message) << c.version;
  }
  // An absent key must give the same message as the null in the table.
  EXPECT_EQ(migrateFailure(Json{{"format", "quorvel"}}), "Missing or bad version");
}

// The object has no "tree" and carries an unknown key, so equality shows that a version 5 object
// gets neither defaults nor pruning.
TEST(QvlMigrate, CurrentVersionComesBackUnchanged) {
  const Json current = Json::parse(R"({"version": 5, "layers": [], "anything": {"kept": true}})");
  EXPECT_EQ(Qvl::migrate(current), current);
}

TEST(QvlMigrate, VersionOneGetsModePaletteObjectLayerDefaultsAndDurations) {
  const Json v1 = Json::parse(R"({
    "format": "quorvel", "version": 1, "width": 3, "height": 2,
    "palette": ["#ff0000", "#00ff00"],
    "layers": [{"name": "nền", "opacity": 0.5, "visible": false}, {"name": "trên", "visible": true}],
    "frames": [{"duration": 90, "note": "dropped"}, {}],
    "cels": [[null, null], [null, null]]
  })");
  const Json v5 = Qvl::migrate(v1);
  // Comparing written text makes key order count. "palette" keeps its place, while "colorMode" and
  // "tree" are added at the end. In a layer the defaults "locked" and "opacity" come first and the
  // layer's own values go over them, so 0.5 stands where the default 1.0 would. Frames are built
  // anew, which drops "note" and turns a missing duration into null.
  EXPECT_EQ(writeJson(v5), writeJson(Json::parse(R"({
    "format": "quorvel", "version": 5, "width": 3, "height": 2,
    "palette": {"name": "Bảng màu", "colors": ["#ff0000", "#00ff00"]},
    "layers": [{"locked": false, "opacity": 0.5, "name": "nền", "visible": false},
               {"locked": false, "opacity": 1.0, "name": "trên", "visible": true}],
    "frames": [{"durationMs": 90}, {"durationMs": null}],
    "cels": [[null, null], [null, null]],
    "colorMode": "rgb",
    "tree": [0, 1]
  })")));

  // A frame without a duration then fails the read with a type error.
  const Bytes file = Zip::encode({{"document.json", [&] {
                                     // The text needs a name because begin() and end() must come
                                     // from the same string; the lambda is called on the spot to
                                     // give the entry its bytes.
                                     const std::string text = writeJson(v1);
                                     return Bytes(text.begin(), text.end());
                                   }(), true}});
  try {
    Qvl::decode(file);
    ADD_FAILURE() << "decoded";
  } catch (const FormatDecodeException& error) {
    // Only the beginning is compared, since what follows is the detail of the type error.
    EXPECT_TRUE(error.message().starts_with("Invalid document: ")) << error.message();
  }
}

TEST(QvlMigrate, VersionThreeTreeIsReplacedByTheFlatOne) {
  const Json v3 = Json::parse(R"({"version": 3, "tree": ["old"], "layers": [{}, {}, {}]})");
  const Json v5 = Qvl::migrate(v3);
  // Three layers give the leaves 0, 1 and 2, whatever the old tree held.
  EXPECT_EQ(v5["tree"], Json::parse("[0, 1, 2]"));
  EXPECT_EQ(v5["version"], 5);
  // Replaced keys keep their place.
  EXPECT_EQ(v5.begin().key(), "version");
  // "tree" stood before "layers" in the input. Erasing it and adding it again would have moved it
  // to the end.
  EXPECT_EQ(std::next(v5.begin()).key(), "tree");
}

TEST(QvlMigrate, MalformedOldDocumentsFailAsInvalidDocuments) {
  // Format and version are valid in all three, so the fault lies in what the steps work on: no
  // "layers" at all, a layer that is a number, and "layers" as an object. Going through decode
  // checks that such errors come out as a FormatDecodeException with the "qvl" tag.
  for (const char* text : {R"({"format": "quorvel", "version": 1, "frames": []})",
                           R"({"format": "quorvel", "version": 1, "layers": [3], "frames": []})",
                           R"({"format": "quorvel", "version": 3, "layers": {}})"}) {
    const std::string body(text);
    try {
      Qvl::decode(Zip::encode({{"document.json", Bytes(body.begin(), body.end()), true}}));
      ADD_FAILURE() << text;
    } catch (const FormatDecodeException& error) {
      EXPECT_EQ(error.format(), "qvl");
      EXPECT_TRUE(error.message().starts_with("Invalid document: ")) << error.message();
    }
  }
}

// ---- Fixture files of the old versions, each with one image, opened as version 5.

Bytes fixture(const std::string& documentJson) {
  // The image must be 3x2 like the width and height in each fixture text, and its name must match
  // the one in cel 1/0, or the file would be refused.
  PixelBuffer image(3, 2);
  // The one painted pixel is in the far corner, so a mix-up of x and y or of width and height
  // would not go unnoticed.
  image.set(2, 1, 0xFF0000FFu);
  return Zip::encode({{"document.json", Bytes(documentJson.begin(), documentJson.end()), true},
                      {"cels/1-0.png", Png::encode(image), false}});
}

// Version 1: the palette is a bare list, layers have no lock or opacity, frames say "duration".
const char* kVersion1 = R"({
  "format": "quorvel", "version": 1, "width": 3, "height": 2,
  "palette": ["#1a1c2c", "#5d275d"],
  "layers": [{"name": "Màu nền", "visible": true}, {"name": "Nét viền", "visible": false}],
  "frames": [{"duration": 125}, {"duration": 80}],
  "cels": [[null, null], ["cels/1-0.png", null]]
})";

// Version 2: colour mode, palette object, full layers and "durationMs"; still no tree.
const char* kVersion2 = R"({
  "format": "quorvel", "version": 2, "width": 3, "height": 2, "colorMode": "indexed",
  "palette": {"name": "Hai", "colors": ["#1a1c2c", "#5d275d"]},
  "layers": [{"name": "Màu nền", "visible": true, "locked": true, "opacity": 0.5},
             {"name": "Nét viền", "visible": false, "locked": false, "opacity": 1.0}],
  "frames": [{"durationMs": 125}, {"durationMs": 80}],
  "cels": [[null, null], ["cels/1-0.png", null]]
})";

// Version 3: the version 2 layout; a stray "tree" of its own is not trusted.
const char* kVersion3 = R"({
  "format": "quorvel", "version": 3, "width": 3, "height": 2, "colorMode": "rgb",
  "palette": {"name": "Hai", "colors": ["#1a1c2c", "#5d275d"]},
  "layers": [{"name": "Màu nền", "visible": true, "locked": false, "opacity": 1.0},
             {"name": "Nét viền", "visible": false, "locked": false, "opacity": 1.0}],
  "tree": [1, 0],
  "frames": [{"durationMs": 125}, {"durationMs": 80}],
  "cels": [[null, null], ["cels/1-0.png", null]]
})";

// Version 4: the layer tree with a group.
const char* kVersion4 = R"({
  "format": "quorvel", "version": 4, "width": 3, "height": 2, "colorMode": "rgb",
  "palette": {"name": "Hai", "colors": ["#1a1c2c", "#5d275d"]},
  "layers": [{"name": "Màu nền", "visible": true, "locked": false, "opacity": 1.0},
             {"name": "Nét viền", "visible": false, "locked": false, "opacity": 1.0}],
  "tree": [0, {"group": "Nhóm", "children": [1]}],
  "frames": [{"durationMs": 125}, {"durationMs": 80}],
  "cels": [[null, null], ["cels/1-0.png", null]]
})";

// The four texts describe nearly the same picture, so one set of checks serves them all and the
// table holds only what differs.
TEST(QvlMigrate, FixturesOfVersionsOneToFourOpenAsVersionFive) {
  struct Case {
    int version;
    const char* text;
    ColorMode mode;
    std::string palette;
    bool bottomLocked;
    double bottomOpacity;
    bool grouped;
  };
  // Version 1 expects what the migration fills in: rgb, the name "Bảng màu", unlocked, opacity
  // 1.0. Version 2 carries other values, which must survive. The stray tree [1, 0] of version 3
  // would be refused as out of order if it were read, so opening at all shows that it was
  // replaced. Only version 4 keeps its tree and so has a group.
  const std::vector<Case> cases = {
      {1, kVersion1, ColorMode::rgb, "Bảng màu", false, 1.0, false},
      {2, kVersion2, ColorMode::indexed, "Hai", true, 0.5, false},
      {3, kVersion3, ColorMode::rgb, "Hai", false, 1.0, false},
      {4, kVersion4, ColorMode::rgb, "Hai", false, 1.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("version " + std::to_string(c.version));
    const PixelDocumentPtr doc = Qvl::decode(fixture(c.text));
    EXPECT_EQ(doc->colorMode, c.mode);
    // The file's colours have no alpha and are read as opaque: "#1a1c2c" becomes 0xFF1A1C2C.
    EXPECT_EQ(*doc->palette, Palette(c.palette, {0xFF1A1C2Cu, 0xFF5D275Du}));
    // Fatal, because the next checks index both layers.
    ASSERT_EQ(doc->layerCount(), 2);
    EXPECT_EQ(doc->layers()[0]->name, "Màu nền");
    EXPECT_EQ(doc->layers()[1]->name, "Nét viền");
    EXPECT_EQ(doc->layers()[0]->locked, c.bottomLocked);
    EXPECT_EQ(doc->layers()[0]->opacity, c.bottomOpacity);
    EXPECT_FALSE(doc->layers()[1]->visible);
    EXPECT_EQ(doc->parentOf(doc->layers()[0]), doc->root());
    // The second layer sits directly under the root except in version 4, where the group is its
    // parent. Comparing two booleans covers both cases in one line.
    EXPECT_EQ(doc->parentOf(doc->layers()[1]) == doc->root(), !c.grouped);
    ASSERT_EQ(doc->frameCount(), 2);
    EXPECT_EQ(doc->frames[0]->durationMs, 125);
    EXPECT_EQ(doc->frames[1]->durationMs, 80);
    EXPECT_EQ(doc->buffer(1, 0)->get(2, 1), 0xFF0000FFu);
    // Cel 0/0 is null in each fixture, so the image must appear in frame 1 alone.
    EXPECT_EQ(doc->buffer(0, 0)->opaqueCount(), 0);

    // Written again, it is a version 5 file that reads back the same.
    const Bytes again = Qvl::encode(*doc);
    // The comparison is with the first version 5 bytes and not with the fixture, whose layout is
    // older. Equal bytes mean that the reader loses nothing the writer puts down and that the
    // writer gives the same output for the same document.
    EXPECT_EQ(Qvl::encode(*Qvl::decode(again)), again);
  }
}

}  // namespace qvl_migrate_test
}  // namespace quorvel
