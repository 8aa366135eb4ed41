// Reading project files that are malformed in one way each: every fault ends in its exact message with
// the "qvl" tag (inner codecs keep their own tags), and the tolerant parts of the reader (key order,
// unknown keys, any image name, duplicate entries, optional group keys) accept what they should.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/src/model/document.h"
#include "core/src/base/errors.h"
#include "core/src/io/png.h"
#include "core/src/io/qvl.h"
#include "core/src/io/zip.h"
#include "core/src/util/json.h"

namespace quorvel {
namespace qvl_decode_test {

// A 2x2 document with layers a and b directly under the root, three frames and no pixels.
Json baseDocument() {
  // Every count here agrees: two layers, two leaves in "tree", three frames, and three cel rows of
  // two. A case that changes one value therefore has just that fault to report. Cases also rely on
  // the sizes: erasing row 2 needs the third row, and the self link in cel 2/0 needs frame 2.
  return Json::parse(R"({
    "format": "quorvel", "version": 5, "width": 2, "height": 2, "colorMode": "rgb",
    "palette": {"name": "P", "colors": ["#000000"]},
    "layers": [{"name": "a", "visible": true, "locked": false, "opacity": 1.0},
               {"name": "b", "visible": true, "locked": false, "opacity": 1.0}],
    "tree": [0, 1],
    "frames": [{"durationMs": 100}, {"durationMs": 100}, {"durationMs": 100}],
    "cels": [[null, null], [null, null], [null, null]]
  })");
}

// The bytes are the characters alone, with no terminator, so the text serves as a whole entry or,
// in the first case, as a whole file.
Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// "document.json" is entry 0 and the entries of `more` follow in the order given. `more` is taken
// by value so that its entries can be moved out.
Bytes archive(const std::string& documentText, std::vector<ZipEntry> more = {}) {
  std::vector<ZipEntry> entries{{"document.json", bytesOf(documentText), true}};
  for (ZipEntry& entry : more) entries.push_back(std::move(entry));
  return Zip::encode(entries);
}

// Adding "\n" yields a std::string, so this calls the text overload and not itself. Cases with raw
// text wrap it in std::string(...) because a bare literal converts to Json just as well, which
// would leave the call ambiguous.
Bytes archive(const Json& doc, std::vector<ZipEntry> more = {}) { return archive(writeJson(doc) + "\n", std::move(more)); }

// One flat colour fills the image, so a test can check a decoded image through any single pixel.
// The default is the value later tests compare against.
Bytes pngOf(int width, int height, Color fill = 0xFF336699u) {
  PixelBuffer buffer(width, height);
  buffer.fill(fill);
  return Png::encode(buffer);
}

// Groups nested `depth` deep, the innermost holding both layers.
Json nestedTree(int depth) {
  // The wrapping runs from the inside out: nestedTree(0) is the bare [0, 1], and nestedTree(2) is
  // a group holding a group holding [0, 1]. Both leaves stay in ascending order, so depth is the
  // one thing that varies.
  Json node = Json::array({0, 1});
  for (int i = 0; i < depth; ++i) node = Json::array({Json{{"group", "g"}, {"children", node}}});
  return node;
}

// Turns the outcome of a decode into text. A file that opens gives "(decoded)" and leaves `format`
// untouched, which the caller sees as an empty tag. Only FormatDecodeException is caught, so an
// exception of another type leaves the helper and fails the test.
std::string failure(const Bytes& file, std::string* format = nullptr) {
  try {
    Qvl::decode(file);
  } catch (const FormatDecodeException& error) {
    // The tag is optional because the test of the oversized document compares the message alone.
    if (format) *format = error.format();
    return error.message();
  }
  return "(decoded)";
}

// Rows are brace lists in field order, and most stop after `message`, taking an exact match and
// the "qvl" tag from the defaults. Moving a field or adding one in the middle changes the meaning
// of the rows.
struct Case {
  const char* what;
  // A function rather than finished bytes, so an archive is built when the loop reaches its case.
  std::function<Bytes()> file;
  std::string message;  // exact, or the beginning when prefix is set
  bool prefix = false;
  std::string format = "qvl";
};

// Each call changes a fresh base document, so no case sees another's change. `more` supplies the
// images that the changed cels name.
Bytes mutated(const std::function<void(Json&)>& change, std::vector<ZipEntry> more = {}) {
  Json doc = baseDocument();
  change(doc);
  return archive(doc, std::move(more));
}

// The base document's text with one piece replaced: for values the JSON writer cannot produce.
Bytes edited(const std::string& from, const std::string& to) {
  // The replacement works on the writer's own text, so `from` must match its spacing exactly. If
  // it is not found, replace throws std::out_of_range. Only the first match changes: for "opacity"
  // that is layer a, while b keeps 1.0.
  std::string text = writeJson(baseDocument());
  text.replace(text.find(from), from.size(), to);
  return archive(text);
}

// Each row is decoded on its own and checked twice, for its message and for the tag of the codec
// that raised it. Failures are not fatal, so one run reports all rows that differ.
TEST(QvlDecode, EveryMalformedFileEndsInItsMessage) {
  const std::vector<Case> cases = {
      {"not a zip", [] { return bytesOf("{\"format\": \"quorvel\"}"); }, "Not a .qvl (ZIP) file"},
      {"no document.json", [] { return Zip::encode({{"thumbnail.png", pngOf(1, 1), false}}); },
       "Missing document.json"},
      {"not UTF-8", [] { return archive(std::string("{\"format\": \"quorvel\xC0\xAF\"}")); }, "Invalid JSON: ", true},
      {"not JSON", [] { return archive(std::string("{\"format\": ")); }, "Invalid JSON: ", true},
      {"nested too deeply", [] { return archive(std::string(200, '[') + std::string(200, ']')); },
       "Invalid JSON: nested deeper than 64 levels"},
      {"a list", [] { return archive(Json::array({1})); }, "Not a Quorvel document"},
      {"another format", [] { return mutated([](Json& d) { d["format"] = "other"; }); }, "Not a Quorvel document"},
      {"format missing", [] { return mutated([](Json& d) { d.erase("format"); }); }, "Not a Quorvel document"},
      {"version 6", [] { return mutated([](Json& d) { d["version"] = 6; }); },
       "File version 6 is newer than supported (5)"},
      {"version as text", [] { return mutated([](Json& d) { d["version"] = "5"; }); }, "Missing or bad version"},
      {"version as real", [] { return mutated([](Json& d) { d["version"] = 5.0; }); }, "Missing or bad version"},
      {"version 0", [] { return mutated([](Json& d) { d["version"] = 0; }); }, "Missing or bad version"},
      {"no version", [] { return mutated([](Json& d) { d.erase("version"); }); }, "Missing or bad version"},
      {"layer opacity 2", [] { return mutated([](Json& d) { d["layers"][0]["opacity"] = 2; }); }, "Bad opacity 2.0"},
      {"group opacity below 0",
       [] {
         // The group still holds leaves 0 and 1, which keeps the tree complete and in order. Both
         // layers keep opacity 1.0, so -0.5 can only come from the group.
         return mutated([](Json& d) { d["tree"] = Json::array({Json{{"group", "g"}, {"opacity", -0.5}, {"children", {0, 1}}}}); });
       },
       "Bad opacity -0.5"},
      {"number beyond double", [] { return edited("\"opacity\": 1.0", "\"opacity\": 1e400"); }, "Invalid JSON: ", true},
      {"frame duration 0", [] { return mutated([](Json& d) { d["frames"][1]["durationMs"] = 0; }); },
       "Bad frame duration 0"},
      {"frame duration beyond int", [] { return mutated([](Json& d) { d["frames"][1]["durationMs"] = 1ll << 40; }); },
       "Invalid document: ", true},
      {"tree out of order", [] { return mutated([](Json& d) { d["tree"] = {1, 0}; }); },
       "Tree layer 1 out of order (expected 0)"},
      {"tree with a leaf too many", [] { return mutated([](Json& d) { d["tree"] = {0, 1, 2}; }); },
       "Tree layer 2 out of order (expected 2)"},
      {"tree misses a layer", [] { return mutated([](Json& d) { d["tree"] = {0}; }); }, "Tree misses layers"},
      {"tree node text", [] { return mutated([](Json& d) { d["tree"] = {"a", 1}; }); }, "Bad tree node a"},
      {"tree node real", [] { return mutated([](Json& d) { d["tree"] = {0.0, 1}; }); }, "Bad tree node 0.0"},
      {"ten nested groups", [] { return mutated([](Json& d) { d["tree"] = nestedTree(10); }); },
       "Groups nested too deep"},
      {"cel rows", [] { return mutated([](Json& d) { d["cels"].erase(2); }); }, "Cel grid/frames mismatch"},
      {"cel row length", [] { return mutated([](Json& d) { d["cels"][1].push_back(nullptr); }); },
       "Cel grid/layers mismatch"},
      {"cel number", [] { return mutated([](Json& d) { d["cels"][0][1] = 5; }); }, "Bad cel 0/1"},
      {"link to itself", [] { return mutated([](Json& d) { d["cels"][2][0] = Json{{"png", nullptr}, {"link", 2}}; }); },
       "Bad link 2 in cel 2/0"},
      {"negative link", [] { return mutated([](Json& d) { d["cels"][1][1] = Json{{"link", -1}}; }); },
       "Bad link -1 in cel 1/1"},
      {"missing image", [] { return mutated([](Json& d) { d["cels"][0][0] = "cels/0-0.png"; }); },
       "Missing cels/0-0.png"},
      {"image of another size",
       [] { return mutated([](Json& d) { d["cels"][0][0] = "x.png"; }, {{"x.png", pngOf(3, 1), false}}); },
       "x.png is 3x1, expected 2x2"},
      {"damaged image of another size: refused from its header",
       [] {
         Bytes png = pngOf(300, 200);
         // A PNG starts with an 8-byte signature and a 25-byte IHDR chunk, 33 bytes in all. Damage
         // from byte 40 on leaves the width and height readable but spoils the image data.
         // Decoding the pixels first would end in a "png" error instead of the size message.
         for (std::size_t i = 40; i < png.size(); ++i) png[i] ^= 0x5A;
         return mutated([](Json& d) { d["cels"][0][0] = "x.png"; }, {{"x.png", png, false}});
       },
       "x.png is 300x200, expected 2x2"},
      {"damaged image", [] { return mutated([](Json& d) { d["cels"][0][0] = "x.png"; }, {{"x.png", bytesOf("junk"), false}}); },
       "", true, "png"},
      // Images are decoded side by side, but a file with several faults still reports the first a
      // reader meets cel by cel.
      {"damaged image before a bad cel",
       [] {
         // Cel 0/0 comes before cel 2/1, so the image's error must win. The expected message is an
         // empty prefix that any text matches, and the "png" tag is what tells the two faults
         // apart.
         return mutated([](Json& d) { d["cels"][0][0] = "x.png"; d["cels"][2][1] = 5; }, {{"x.png", bytesOf("junk"), false}});
       },
       "", true, "png"},
      {"bad cel before a damaged image",
       [] {
         // The same two faults the other way round: the number in cel 0/1 is met before the image
         // of cel 2/1, so the damaged image must not be reported.
         return mutated([](Json& d) { d["cels"][0][1] = 5; d["cels"][2][1] = "x.png"; }, {{"x.png", bytesOf("junk"), false}});
       },
       "Bad cel 0/1"},
      {"missing image before a damaged one",
       [] {
         return mutated([](Json& d) { d["cels"][0][1] = "gone.png"; d["cels"][1][0] = "x.png"; },
                        {{"x.png", bytesOf("junk"), false}});
       },
       "Missing gone.png"},
      {"image of another size before a damaged one",
       [] {
         // Both faults are in frame 1, so this row fixes the order within a frame: layer 0 with
         // its wrong size comes before layer 1 with its damaged data.
         return mutated([](Json& d) { d["cels"][1][0] = "wide.png"; d["cels"][1][1] = "x.png"; },
                        {{"wide.png", pngOf(3, 2), false}, {"x.png", bytesOf("junk"), false}});
       },
       "wide.png is 3x2, expected 2x2"},
      {"offset beyond the canvas before a damaged image",
       [] {
         // On a canvas 2 wide dx may run from -2 to 2, so 3 is the first value refused. The offset
         // in cel 0/0 has to be checked before the error of the image in cel 1/0 comes out.
         return mutated([](Json& d) { d["cels"][0][0] = Json{{"dx", 3}}; d["cels"][1][0] = "x.png"; },
                        {{"x.png", bytesOf("junk"), false}});
       },
       "Invalid document: Offset (3, 0) outside ±2x2"},
      {"damaged image before a bad link",
       [] {
         // The link in cel 2/0 names its own frame and is refused by itself, as "link to itself"
         // shows. Here cel 1/1 comes first, so the "png" error is the one expected.
         return mutated([](Json& d) { d["cels"][1][1] = "x.png"; d["cels"][2][0] = Json{{"link", 2}}; },
                        {{"x.png", bytesOf("junk"), false}});
       },
       "", true, "png"},
      {"layer without visible", [] { return mutated([](Json& d) { d["layers"][1].erase("visible"); }); },
       "Invalid document: Missing key \"visible\""},
      {"width 0", [] { return mutated([](Json& d) { d["width"] = 0; }); }, "Invalid document: RangeError (width)", true},
      {"width beyond int", [] { return mutated([](Json& d) { d["width"] = 1ll << 33; }); }, "Invalid document: ", true},
      {"width beyond int64", [] { return edited("\"width\": 2", "\"width\": 18446744073709551615"); },
       "Invalid document: ", true},
      {"offset beyond int", [] { return mutated([](Json& d) { d["cels"][0][0] = Json{{"png", nullptr}, {"dx", 1ll << 32}}; }); },
       "Invalid document: ", true},
      {"offset beyond the canvas", [] { return mutated([](Json& d) { d["cels"][0][0] = Json{{"dx", 3}}; }); },
       "Invalid document: Offset (3, 0) outside ±2x2"},
      {"huge pivot", [] { return mutated([](Json& d) { d["layers"][0]["pivot"] = {1e300, 0}; }); },
       "Invalid document: ", true},
      {"unknown colour mode", [] { return mutated([](Json& d) { d["colorMode"] = "cmyk"; }); },
       "Invalid document: No enum value with that name: \"cmyk\""},
      {"bad colour", [] { return mutated([](Json& d) { d["palette"]["colors"][0] = "#12"; }); },
       "Invalid document: Invalid hex color"},
      {"thirteen frames",
       [] {
         return mutated([](Json& d) {
           // Frames and cel rows are rebuilt together, thirteen of each with two nulls per row.
           // Growing only the frames would end in "Cel grid/frames mismatch" before the frame
           // count itself was judged.
           d["frames"] = Json::array();
           d["cels"] = Json::array();
           for (int i = 0; i < 13; ++i) {
             d["frames"].push_back(Json{{"durationMs", 1}});
             d["cels"].push_back(Json::array({nullptr, nullptr}));
           }
         });
       },
       "Invalid document: RangeError (frameCount)", true},
      {"unknown playback", [] { return mutated([](Json& d) { d["playback"] = "bounce"; }); }, "Invalid document: ", true},
      {"unknown event", [] { return mutated([](Json& d) { d["frames"][0]["events"] = {Json{{"kind", "boom"}}}; }); },
       "Invalid document: ", true},
  };
  for (const Case& c : cases) {
    // A new string for each case: were it shared, a file that opened by mistake would show the tag
    // of the case before it.
    std::string format;
    const std::string message = failure(c.file(), &format);
    if (c.prefix) {
      EXPECT_TRUE(message.starts_with(c.message)) << c.what << ": " << message;
    } else {
      EXPECT_EQ(message, c.message) << c.what;
    }
    // For rows with an empty prefix this is the check that counts. A file that decoded would pass
    // starts_with(""), but its tag would be empty and not "png".
    EXPECT_EQ(format, c.format) << c.what << ": " << message;
  }
}

TEST(QvlDecode, OversizedDocumentJsonIsRefusedBeforeParsing) {
  // One byte over the limit. Blanks alone are not valid JSON either, so a reader that parsed
  // before checking the size would give a different message.
  std::string text(Qvl::kMaxDocumentJsonBytes + 1, ' ');
  const Bytes file = Zip::encode({{"document.json", bytesOf(text), false}});
  EXPECT_EQ(failure(file), "Invalid JSON: document.json is larger than 64 MiB");
}

TEST(QvlDecode, InflatesOnlyTheEntriesTheDocumentNames) {
  // A large entry the document never names, damaged so that inflating it would fail: the file opens.
  Json doc = baseDocument();
  doc["cels"][0][0] = "cels/0-0.png";
  Bytes file = archive(doc, {{"cels/0-0.png", pngOf(2, 2), true}, {"unused.bin", Bytes(std::size_t{8} << 20, 0), true}});
  const std::string name = "unused.bin";
  // The name stands in the local header and again in the central directory, which comes last in a
  // ZIP, so find_end lands on the second. A central directory record has 46 fixed bytes before its
  // name, and stepping back over them gives the start of the record, where the CRC lies at offset
  // 16.
  const auto central = std::find_end(file.begin(), file.end(), name.begin(), name.end()) - file.begin() - 46;
  file[std::size_t(central) + 16] ^= 0xFF;  // its CRC in the central directory
  const PixelDocumentPtr decoded = Qvl::decode(file);
  EXPECT_EQ(decoded->buffer(0, 0)->get(1, 1), 0xFF336699u);
}

TEST(QvlDecode, ReadsWhatTheFormatLeavesOpen) {
  // Any key order, unknown keys, an image under a name of its own, a later duplicate of document.json,
  // groups with every optional key left out, nine nested groups, a pivot of reals, ignorable
  // swatches and light of the wrong kind.
  Json doc = baseDocument();
  doc["extra"] = {1, 2, 3};
  doc["swatches"] = 5;
  doc["light"] = "bright";
  doc["layers"][0]["pivot"] = {1.7, -2.9};
  // Nine is the deepest nesting accepted; the table above shows ten refused.
  doc["tree"] = nestedTree(9);
  doc["cels"][0][0] = "pictures/any name.png";
  Json reordered = Json::object();
  std::vector<std::string> keys;
  // Inserting at the front reverses the order, so "light" is written first and "format" last. The
  // reader therefore meets the layers, tree and cels before it meets the version.
  for (const auto& [key, value] : doc.items()) keys.insert(keys.begin(), key);
  for (const std::string& key : keys) reordered[key] = doc[key];

  // The first document.json is deliberately not JSON, so the file opens only if the later entry of
  // that name is the one used. The third entry holds the place for that duplicate.
  const Bytes file = Zip::encode({{"document.json", bytesOf("not json"), true},
                                  {"pictures/any name.png", pngOf(2, 2, 0x80FF0000u), false},
                                  {"other/document.json", bytesOf("{}"), true}});
  // The writer refuses duplicate names, so the duplicate is put in by patching a second name in place.
  std::vector<ZipEntry> entries = Zip::decode(file);
  entries[2].name = "document.jsoN";
  entries[2].bytes = bytesOf(writeJson(reordered));
  Bytes patched = Zip::encode(entries);
  // The scan changes both copies of the name, in the local header and in the central directory.
  // The bound i + 13 <= size keeps the view inside the buffer.
  for (std::size_t i = 0; i + 13 <= patched.size(); ++i) {
    if (std::string_view(reinterpret_cast<const char*>(&patched[i]), 13) == "document.jsoN") patched[i + 12] = 'n';
  }

  const PixelDocumentPtr read = Qvl::decode(patched);
  EXPECT_EQ(read->buffer(0, 0)->get(1, 1), 0x80FF0000u);
  // Reals are cut towards zero: 1.7 gives 1 and -2.9 gives -2, where rounding would give 2 and -3.
  EXPECT_EQ(read->layers()[0]->pivot, (PixelPoint{1, -2}));
  EXPECT_TRUE(read->swatches->isEmpty());
  EXPECT_EQ(read->light, LightSettings::kDefault);
  const LayerGroupPtr outer = read->groups().front();
  EXPECT_TRUE(outer->visible);
  EXPECT_FALSE(outer->locked);
  EXPECT_EQ(outer->opacity, 1.0);
  EXPECT_EQ(outer->blend, LayerBlend::normal);
  EXPECT_EQ(outer->label, LayerLabel::none);
  EXPECT_FALSE(outer->collapsed);
  EXPECT_EQ(read->groups().size(), 9u);
  // Depth counts from 0 for a group directly under the root, so the innermost of nine is at 8.
  EXPECT_EQ(read->depthOf(read->groups().back()), 8);
  EXPECT_EQ(read->parentOf(read->layers()[1]), read->groups().back());
}

TEST(QvlDecode, EmptyCelsOfTheLargestDocumentAllocateNoPixels) {
  // A few kilobytes naming 256 layers by 12 frames of 512 x 512: three gigabytes if every empty cel
  // held its pixels at once. Only the cel that names an image gets an array.
  constexpr int kLayers = PixelDocument::kMaxLayers;
  constexpr int kFrames = PixelDocument::kMaxFrames;
  Json doc = baseDocument();
  doc["width"] = PixelDocument::kMaxSide;
  doc["height"] = PixelDocument::kMaxSide;
  doc["layers"] = Json::array();
  doc["tree"] = Json::array();
  for (int l = 0; l < kLayers; ++l) {
    doc["layers"].push_back(Json{{"name", "l"}, {"visible", true}, {"locked", false}, {"opacity", 1.0}});
    doc["tree"].push_back(l);
  }
  doc["frames"] = Json::array();
  doc["cels"] = Json::array();
  for (int f = 0; f < kFrames; ++f) {
    doc["frames"].push_back(Json{{"durationMs", 100}});
    // The vector makes one row of 256 nulls, a cel for each layer.
    doc["cels"].push_back(Json(std::vector<Json>(kLayers, nullptr)));
  }
  doc["cels"][3][7] = "cels/3-7.png";
  // This cel has no image of its own and takes the buffer of frame 3 in the same layer, which is
  // the cel named just above.
  doc["cels"][4][7] = Json{{"png", nullptr}, {"link", 3}};
  const Bytes file = archive(doc, {{"cels/3-7.png", pngOf(PixelDocument::kMaxSide, PixelDocument::kMaxSide), false}});

  const PixelDocumentPtr read = Qvl::decode(file);
  // Fatal checks, because the buffers read below are addressed by frame and layer.
  ASSERT_EQ(read->frameCount(), kFrames);
  ASSERT_EQ(read->layerCount(), kLayers);
  int allocated = 0;
  for (const PixelBufferPtr& buffer : read->uniqueBuffers()) allocated += buffer->isAllocated() ? 1 : 0;
  EXPECT_EQ(allocated, 1);
  // 256 x 12 makes 3072 cels. The linked cel shares its buffer with frame 3, which leaves 3071
  // distinct ones.
  EXPECT_EQ(read->uniqueBuffers().size(), static_cast<std::size_t>(kLayers * kFrames - 1));
  EXPECT_EQ(read->buffer(4, 7), read->buffer(3, 7));
  EXPECT_EQ(read->buffer(3, 7)->get(511, 511), 0xFF336699u);
  // The last layer of the last frame: an empty cel without an array still reads as transparent.
  EXPECT_EQ(read->buffer(11, 255)->get(0, 0), 0u);
}

}  // namespace qvl_decode_test
}  // namespace quorvel
