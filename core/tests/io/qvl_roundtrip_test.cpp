// The project file written and read back: random documents with groups, links, offsets, boxes, events,
// motion and the document-wide settings come back equal; a file read and written again is the same
// bytes; and the archive and "document.json" have exactly the layout and text the format fixes.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/src/model/document.h"
#include "core/src/base/errors.h"
#include "core/src/io/qvl.h"
#include "core/src/io/zip.h"
#include "core/src/util/json.h"

namespace quorvel {
namespace qvl_roundtrip_test {

// Returns the bytes of "document.json" unchanged, so a comparison with its result is byte for
// byte, UTF-8 and final newline included. An archive without that entry gives an empty string, not
// an error.
std::string documentText(const Bytes& archive) {
  for (const ZipEntry& entry : Zip::decode(archive)) {
    if (entry.name == "document.json") return std::string(entry.bytes.begin(), entry.bytes.end());
  }
  return {};
}

// Names come in the order Zip::decode yields them and are not sorted, so the comparisons below
// also pin the order of the entries.
std::vector<std::string> entryNames(const Bytes& archive) {
  std::vector<std::string> names;
  for (const ZipEntry& entry : Zip::decode(archive)) names.push_back(entry.name);
  return names;
}

// With no names given, layerNames keeps the default of DocumentOptions.
// CelEntriesFollowOwnershipPixelsAndOffsets relies on that default having three layers.
DocumentOptions options(int frames, std::vector<std::string> names = {}) {
  DocumentOptions out;
  out.frameCount = frames;
  if (!names.empty()) out.layerNames = std::move(names);
  return out;
}

// ---- Comparison: everything the file keeps, with links compared as the frames that share a buffer.

void expectSameNode(const LayerNode& a, const LayerNode& b) {
  // Both nodes must be of one kind before the static_casts below. A fatal failure leaves only this
  // call: the parent's loop goes on with the next child, and the caller has to ask HasFailure().
  ASSERT_EQ(a.isGroup(), b.isGroup()) << a.name;
  EXPECT_TRUE(detail::sameBase(a, b)) << a.name << " vs " << b.name;
  if (a.isGroup()) {
    const auto& ga = static_cast<const LayerGroup&>(a);
    const auto& gb = static_cast<const LayerGroup&>(b);
    EXPECT_EQ(ga.collapsed, gb.collapsed);
    // Asserted before the loop, which indexes both lists by the positions of the first.
    ASSERT_EQ(ga.children.size(), gb.children.size());
    for (std::size_t i = 0; i < ga.children.size(); ++i) expectSameNode(*ga.children[i], *gb.children[i]);
    return;
  }
  const auto& la = static_cast<const Layer&>(a);
  const auto& lb = static_cast<const Layer&>(b);
  EXPECT_EQ(la.pivot, lb.pivot);
  // Solo is not stored, and a keyless track that is not linked is no track.
  EXPECT_FALSE(lb.solo);
  // The written document may hold a track that the file drops. Without keys and not linked, it
  // must come back as no track at all; without keys but linked, it must come back as a track.
  const bool keepsTrack = la.motion && (!la.motion->keys().empty() || la.motion->linked());
  ASSERT_EQ(keepsTrack, lb.motion.has_value()) << a.name;
  if (keepsTrack) {
    EXPECT_TRUE(la.motion->sameAs(lb.motion));
  }
}

// Compares settings first, then the tree, the frames and the grid of cels. The counts are asserted
// before the loops that index by them, since a fatal failure inside expectSameNode does not stop
// this function.
void expectSameDocument(const PixelDocument& a, const PixelDocument& b) {
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.height, b.height);
  EXPECT_EQ(a.colorMode, b.colorMode);
  // Dereferenced on purpose: the two documents hold separate palette objects, and it is the
  // contents that must agree.
  EXPECT_EQ(*a.palette, *b.palette);
  EXPECT_EQ(a.playback, b.playback);
  EXPECT_EQ(a.light, b.light);
  EXPECT_EQ(a.swatches->custom(), b.swatches->custom());
  EXPECT_EQ(a.swatches->ramps(), b.swatches->ramps());
  ASSERT_EQ(a.variants.size(), b.variants.size());
  for (std::size_t i = 0; i < a.variants.size(); ++i) EXPECT_TRUE(a.variants[i].sameAs(b.variants[i]));
  expectSameNode(*a.root(), *b.root());
  ASSERT_EQ(a.frameCount(), b.frameCount());
  for (int f = 0; f < a.frameCount(); ++f) EXPECT_TRUE(a.frames[f]->sameAs(*b.frames[f])) << "frame " << f;
  ASSERT_EQ(a.layerCount(), b.layerCount());
  for (int f = 0; f < a.frameCount(); ++f) {
    for (int l = 0; l < a.layerCount(); ++l) {
      const Cel& ca = *a.cel(f, l);
      const Cel& cb = *b.cel(f, l);
      EXPECT_EQ(ca.dx(), cb.dx()) << f << "/" << l;
      EXPECT_EQ(ca.dy(), cb.dy()) << f << "/" << l;
      EXPECT_EQ(ca.buffer()->pixels(), cb.buffer()->pixels()) << f << "/" << l;
      // Equal pixels cannot tell a link from a copy. If frames 0 and 1 shared a buffer before and
      // came back with two identical buffers, only this line would notice.
      EXPECT_EQ(a.linkedFrames(f, l), b.linkedFrames(f, l)) << f << "/" << l;
    }
  }
}

// ---- Random documents.

class RandomDocument {
 public:
  // The seed determines all the draws, so a failing seed can be run again with the same build. The
  // standard leaves the algorithm of uniform_int_distribution and the evaluation order of function
  // arguments open, so another toolchain may build a different document from the same seed.
  explicit RandomDocument(unsigned seed, int minSide = 1, int maxSide = 24)
      : rng_(seed), minSide_(minSide), maxSide_(maxSide) {}

  // Groups are added before anything is decorated, so that descendantList() reaches them as well,
  // and cels are filled last, when moves between groups can no longer change which layer an index
  // means.
  PixelDocumentPtr make() {
    const int width = pick(minSide_, maxSide_);
    const int height = pick(minSide_, maxSide_);
    std::vector<std::string> names;
    // The count is drawn once, when the loop starts. It is at least 1 because addGroups picks a
    // layer from 0 to layerCount() - 1, which would be an empty range without layers.
    for (int i = pick(1, 6); i > 0; --i) names.push_back(text());
    std::vector<Color> colors;
    // May draw no colors at all, which covers the empty palette.
    for (int i = pick(0, 5); i > 0; --i) colors.push_back(color());
    auto doc = std::make_shared<PixelDocument>(
        width, height,
        DocumentOptions{.colorMode = chance(3) ? ColorMode::indexed : ColorMode::rgb,
                        .frameCount = pick(1, 5),
                        .layerNames = names,
                        .palette = std::make_shared<const Palette>(text(), colors)});
    addGroups(*doc);
    for (const LayerNodePtr& node : doc->root()->descendantList()) decorate(*node);
    for (const FramePtr& frame : doc->frames) decorate(*frame, *doc);
    fillCels(*doc);
    // Half the documents keep the default playback, a quarter get pingPong and a quarter once, so
    // the default is exercised along with the values set here.
    if (chance(2)) doc->playback = chance(2) ? PlaybackMode::pingPong : PlaybackMode::once;
    if (chance(2)) doc->light = LightSettings(kLightDirs[pick(0, 7)], chance(2), chance(2));
    if (chance(2)) {
      std::vector<ColorRamp> ramps;
      if (chance(2)) ramps.push_back({color(), color(), color()});
      doc->swatches = std::make_shared<const Swatches>(std::vector<Color>{color(), color()}, ramps);
    }
    for (int i = pick(0, 2); i > 0; --i) {
      ColorMap map;
      map.set(color(), color());
      doc->variants.emplace_back(text(), map);
    }
    return doc;
  }

 private:
  // Both ends are included and lo must not exceed hi, so callers that index a list pass its size
  // minus one.
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  // True once in n draws on average: chance(4) is true for one of the four values that pick(1, 4)
  // can return.
  bool chance(int n) { return pick(1, n) == 1; }
  // A third of the colors are forced opaque. The others take all 32 bits as drawn, so the alpha
  // can be partial or zero with color bits still set, and those bits have to survive too.
  Color color() { return chance(3) ? 0xFF000000u | (rng_() & 0xFFFFFF) : static_cast<Color>(rng_()); }
  // Joins zero to three pieces. Quotes, a backslash and a tab need escaping in JSON, the accented
  // pieces take several bytes in UTF-8, and names may come out empty or repeated.
  std::string text() {
    static const std::vector<std::string> pieces = {"Nét", "viền", " ", "\"q\"", "\\", "tab\t", "ỗ", "a", "7"};
    std::string out;
    for (int i = pick(0, 3); i > 0; --i) out += pieces[static_cast<std::size_t>(pick(0, 8))];
    return out;
  }

  void addGroups(PixelDocument& doc) {
    for (int g = pick(0, 3); g > 0; --g) {
      // The candidates are the groups added so far plus the root, so groups nest to varying depths
      // and the list is never empty.
      std::vector<LayerGroupPtr> parents = doc.groups();
      parents.push_back(doc.root());
      const LayerGroupPtr parent = parents[static_cast<std::size_t>(pick(0, static_cast<int>(parents.size()) - 1))];
      LayerGroupPtr group = doc.addGroup(text(), std::nullopt, parent);
      // Move a layer in now and then; groups may stay empty too.
      if (chance(2)) {
        // The layer may already sit in a group added earlier; it is then moved from there, which
        // can leave that group empty.
        const LayerPtr layer = doc.layers()[static_cast<std::size_t>(pick(0, doc.layerCount() - 1))];
        doc.moveNode(layer, group, 0);
      }
    }
  }

  void decorate(LayerNode& node) {
    node.visible = !chance(4);
    node.locked = chance(4);
    // One third has no finite decimal form, so it comes back as the same double only if the JSON
    // number carries enough digits.
    static const double opacities[] = {1.0, 0.0, 0.5, 1.0 / 3.0, 0.1};
    node.opacity = opacities[pick(0, 4)];
    // The casts draw from the ranges written here, 0 to 3 and 0 to 7. An enumerator with a value
    // beyond them is not tested until its range is widened.
    node.blend = static_cast<LayerBlend>(pick(0, 3));
    node.label = static_cast<LayerLabel>(pick(0, 7));
    if (node.isGroup()) {
      static_cast<LayerGroup&>(node).collapsed = chance(2);
      return;
    }
    auto& layer = static_cast<Layer&>(node);
    // Reaches from -5 to 30 while a side may be a single pixel, so pivots outside the canvas must
    // be kept and not clamped.
    if (chance(2)) layer.pivot = PixelPoint{pick(-5, 30), pick(-5, 30)};
    layer.solo = chance(3);
    if (chance(2)) {
      MotionTrack::Keys keys;
      // A position drawn twice keeps the later offset, and zero draws leave a track without keys.
      // Positions go up to 14 although make() creates at most five frames, so keys past the last
      // frame have to survive as well.
      for (int k = pick(0, 3); k > 0; --k) keys[pick(0, 14)] = MotionOffset{pick(-9, 9), pick(-9, 9)};
      layer.motion = MotionTrack(keys, kEasings[static_cast<std::size_t>(pick(0, 5))], chance(3));
    }
  }

  void decorate(Frame& frame, const PixelDocument& doc) {
    frame.durationMs = pick(1, 400);
    if (chance(2)) frame.tag = chance(2) ? "chạy" : "idle";
    if (chance(2)) frame.boxes.hurt.push_back(Box{pick(-3, 5), pick(0, 5), pick(1, 9), pick(1, 9)});
    if (chance(3)) frame.boxes.hit.push_back(Box{0, 0, doc.width, doc.height});
    if (chance(3)) frame.boxes.pivot = PixelPoint{pick(0, 9), pick(0, 9)};
    if (chance(3)) frame.boxes.anchors.set("hand", PixelPoint{pick(0, 9), pick(0, 9)});
    // Two events in a set order, the first with empty text and the second with text that may also
    // be empty.
    if (chance(2)) frame.events = {FrameEvent{EventKind::hitboxOn, ""}, FrameEvent{EventKind::sound, text()}};
  }

  void fillCels(PixelDocument& doc) {
    for (int f = 0; f < doc.frameCount(); ++f) {
      for (int l = 0; l < doc.layerCount(); ++l) {
        // Frame 0 is left out because a link takes an earlier frame as its source. For frame 3
        // that is one of 0 to 2, whose cels are already filled; if the source is itself linked,
        // the new frame joins the same shared buffer.
        if (f > 0 && chance(4)) {
          doc.linkCels(l, pick(0, f - 1), {f});
        } else if (!chance(3)) {
          PixelBuffer& buffer = *doc.buffer(f, l);
          // Positions may repeat, in which case the later color stays.
          for (int n = pick(1, 20); n > 0; --n) buffer.set(pick(0, doc.width - 1), pick(0, doc.height - 1), color());
        }
        // Has to follow the link, because linkCels gives the target the offset of its source. Set
        // here, a linked cel can end up with an offset of its own.
        if (chance(3)) doc.setCelOffset(f, l, pick(-doc.width, doc.width), pick(-doc.height, doc.height));
      }
    }
  }

  std::mt19937 rng_;
  int minSide_;
  int maxSide_;
};

TEST(QvlRoundTrip, RandomDocumentsReadBackEqualAndRewriteToTheSameBytes) {
  for (unsigned seed = 1; seed <= 120; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const PixelDocumentPtr doc = RandomDocument(seed).make();
    const Bytes file = Qvl::encode(*doc);
    const PixelDocumentPtr back = Qvl::decode(file);
    // Compared with the original before anything is written again: two equal files alone would not
    // show that both lack the same data.
    expectSameDocument(*doc, *back);
    // Solo is not stored and changes the thumbnail, so only a document without it rewrites to its file.
    const Bytes again = Qvl::encode(*back);
    if (!doc->hasSolo()) {
      ASSERT_EQ(again, file);
    }
    // Holds for documents with solo layers too, because again was written from a decoded document,
    // in which no layer is solo.
    ASSERT_EQ(Qvl::encode(*Qvl::decode(again)), again);
    // The ASSERTs inside expectSameDocument return only from that helper. Checking here ends the
    // run at the first bad seed and keeps the output readable.
    if (HasFailure()) return;
  }
}

// Documents this large have their images encoded and decoded on several threads: what comes back, and
// the bytes written, must not depend on which thread handled which image or what it handled before.
TEST(QvlRoundTrip, LargeDocumentsReadBackEqualAcrossThreads) {
  // Sides of 200 to 256 pixels give each cel at least 40,000 pixels, so a few seeds are enough to
  // keep the test quick.
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const PixelDocumentPtr doc = RandomDocument(seed, 200, 256).make();
    const Bytes file = Qvl::encode(*doc);
    const PixelDocumentPtr back = Qvl::decode(file);
    expectSameDocument(*doc, *back);
    if (!doc->hasSolo()) {
      ASSERT_EQ(Qvl::encode(*back), file);
    }
    if (HasFailure()) return;
  }
}

// ---- Files of earlier writers.

std::uint32_t le16(const Bytes& bytes, std::size_t at) { return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8; }

// The low half comes first: the bytes 50 4B 01 02 give 0x4B50 and 0x0201, together 0x02014B50, the
// signature of a central header.
std::uint32_t le32(const Bytes& bytes, std::size_t at) { return le16(bytes, at) | le16(bytes, at + 2) << 16; }

// The archive as writers before the Unix host wrote it: every central header says made by 2.0 on host 0
// (MS-DOS) with external attributes 0. The headers are found through the end record, never by searching
// for their signature, which compressed data may hold. Returns the number of headers changed.
int asWrittenOnHostZero(Bytes& archive) {
  // An end record without a comment is 22 bytes long. Zip::encode writes no comment, so the record
  // starts exactly that far from the end of the archive.
  constexpr std::size_t kEndRecord = 22;
  const std::size_t end = archive.size() - kEndRecord;
  // In the end record, offset 10 holds the number of entries and offset 16 the position of the
  // first central header.
  const int count = static_cast<int>(le16(archive, end + 10));
  std::size_t at = le32(archive, end + 16);
  for (int k = 0; k < count; ++k) {
    // Stops before writing to bytes that are not a header; the count returned is then too small
    // and fails the caller's comparison.
    if (le32(archive, at) != 0x02014B50u) return k;
    archive[at + 4] = 20;  // version made by 2.0 ...
    archive[at + 5] = 0;   // ... on host 0
    for (std::size_t i = 38; i < 42; ++i) archive[at + i] = 0;  // external attributes
    // A header has 46 fixed bytes followed by name, extra field and comment, whose lengths stand
    // at 28, 30 and 32. For "document.json" with neither extra field nor comment the step is 46 +
    // 13 = 59.
    at += 46 + le16(archive, at + 28) + le16(archive, at + 30) + le16(archive, at + 32);
  }
  return count;
}

// Project files written before the archives named the Unix host say host 0: such a file opens with every
// layer, frame and pixel, and written again it is the current writer's file.
TEST(QvlRoundTrip, FilesMadeOnHostZeroReadBackEqual) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const PixelDocumentPtr doc = RandomDocument(seed).make();
    const Bytes current = Qvl::encode(*doc);
    Bytes earlier = current;
    // Comparing with the number of entries shows that all headers were patched, and the next check
    // that the patch changed bytes. Otherwise the test could pass on a file of the current form.
    ASSERT_EQ(asWrittenOnHostZero(earlier), static_cast<int>(Zip::decode(current).size()));
    ASSERT_NE(earlier, current);
    const PixelDocumentPtr back = Qvl::decode(earlier);
    expectSameDocument(*doc, *back);
    if (!doc->hasSolo()) {
      EXPECT_EQ(Qvl::encode(*back), current);
    }
    if (HasFailure()) return;
  }
}

TEST(QvlRoundTrip, DocumentJsonIsWrittenInItsFixedOrderAndForm) {
  PixelDocument doc(2, 1, options(2, {"A", "B"}));
  // The opaque color is written without its alpha, as "#112233"; the other keeps it in front, as
  // "#80ff0000".
  doc.palette = std::make_shared<const Palette>("P", std::vector<Color>{0xFF112233u, 0x80FF0000u});
  LayerGroupPtr group = doc.addGroup("G");
  // "B" stays leaf 1 inside the group. The flat "layers" list therefore holds both layers, and
  // "tree" refers to them by index: 0 at the top and 1 among the children of "G".
  doc.moveNode(doc.layers()[1], group, 0);
  group->opacity = 0.5;
  group->collapsed = true;
  doc.layers()[0]->blend = LayerBlend::add;
  doc.layers()[0]->pivot = PixelPoint{1, -2};
  doc.layers()[1]->motion = MotionTrack({{0, {1, 2}}}, Easing::hold);
  doc.layers()[1]->opacity = 0.25;
  doc.frames[1]->tag = "đi";
  doc.frames[1]->events = {FrameEvent{EventKind::shake, ""}};
  doc.buffer(0, 0)->set(0, 0, 0xFFFFFFFFu);
  // Frame 1 now shares the buffer of frame 0, so its entry names no image and says "link": 0
  // instead.
  doc.linkCels(0, 0, {1});
  // The cel is empty but moved, so it needs an object where an untouched cel is null. Only "dx" is
  // written, since dy is 0.
  doc.setCelOffset(0, 1, -1, 0);
  doc.playback = PlaybackMode::pingPong;

  // Compared as text, so key order, indentation, number form, omitted defaults and the last
  // newline all count. A deliberate change of the format has to be made here too.
  const char* expected = R"({
  "format": "quorvel",
  "version": 5,
  "width": 2,
  "height": 1,
  "colorMode": "rgb",
  "palette": {
    "name": "P",
    "colors": [
      "#112233",
      "#80ff0000"
    ]
  },
  "layers": [
    {
      "name": "A",
      "visible": true,
      "locked": false,
      "opacity": 1.0,
      "blend": "add",
      "pivot": [
        1,
        -2
      ]
    },
    {
      "name": "B",
      "visible": true,
      "locked": false,
      "opacity": 0.25,
      "motion": {
        "easing": "hold",
        "keys": [
          [
            0,
            1,
            2
          ]
        ]
      }
    }
  ],
  "tree": [
    0,
    {
      "group": "G",
      "opacity": 0.5,
      "collapsed": true,
      "children": [
        1
      ]
    }
  ],
  "frames": [
    {
      "durationMs": 125
    },
    {
      "durationMs": 125,
      "tag": "đi",
      "events": [
        {
          "kind": "shake"
        }
      ]
    }
  ],
  "playback": "pingPong",
  "cels": [
    [
      "cels/0-0.png",
      {
        "png": null,
        "dx": -1
      }
    ],
    [
      {
        "png": null,
        "link": 0
      },
      null
    ]
  ]
}
)";
  const Bytes file = Qvl::encode(doc);
  EXPECT_EQ(documentText(file), expected);
  EXPECT_EQ(entryNames(file), (std::vector<std::string>{"document.json", "thumbnail.png", "cels/0-0.png"}));
}

TEST(QvlRoundTrip, CelEntriesFollowOwnershipPixelsAndOffsets) {
  // Three frames, three layers: leaf 0 linked across all frames, leaf 1 empty with an offset in frame 0,
  // leaf 2 holding only a red pixel of alpha 0 in frame 2.
  PixelDocument doc(4, 3, options(3));
  doc.buffer(0, 0)->set(1, 1, 0xFF00FF00u);
  doc.linkCels(0, 0, {1, 2});
  doc.setCelOffset(0, 1, 3, 0);
  // The pixel is invisible but its value is not zero, so the cel counts as having content and gets
  // its own image.
  doc.buffer(2, 2)->set(0, 0, 0x00FF0000u);

  const Bytes file = Qvl::encode(doc);
  EXPECT_EQ(entryNames(file),
            (std::vector<std::string>{"document.json", "thumbnail.png", "cels/0-0.png", "cels/2-2.png"}));
  // The outer index is the frame and the inner one the layer: cels[2][0] is layer 0 in frame 2.
  const Json cels = parseJson(documentText(file))["cels"];
  EXPECT_EQ(cels[0][0], "cels/0-0.png");
  EXPECT_EQ(cels[1][0], Json::parse(R"({"png": null, "link": 0})"));
  EXPECT_EQ(cels[2][0], Json::parse(R"({"png": null, "link": 0})"));
  EXPECT_EQ(cels[0][1], Json::parse(R"({"png": null, "dx": 3})"));
  EXPECT_EQ(cels[2][2], "cels/2-2.png");
  EXPECT_TRUE(cels[1][1].is_null());

  const PixelDocumentPtr back = Qvl::decode(file);
  // Compares the buffers' identity, not their pixels: after reading, the three frames must share
  // one buffer again.
  EXPECT_EQ(back->buffer(0, 0), back->buffer(1, 0));
  EXPECT_EQ(back->buffer(0, 0), back->buffer(2, 0));
  EXPECT_EQ(back->buffer(2, 2)->get(0, 0), 0x00FF0000u);
  expectSameDocument(doc, *back);

  // Entries are compressed only for the JSON; images are stored as they are.
  PixelDocument empty(8, 8, options(2));
  const Bytes emptyFile = Qvl::encode(empty);
  // Cels without pixels add no entries, but the thumbnail is written even for a blank document.
  EXPECT_EQ(entryNames(emptyFile), (std::vector<std::string>{"document.json", "thumbnail.png"}));
  const Json emptyGrid = parseJson(documentText(emptyFile))["cels"];
  for (const Json& row : emptyGrid) {
    for (const Json& entry : row) EXPECT_TRUE(entry.is_null());
  }
}

TEST(QvlRoundTrip, LinkedCelKeepsItsOwnOffset) {
  PixelDocument doc(6, 6, options(3, {"x"}));
  doc.buffer(0, 0)->set(2, 2, 0xFF123456u);
  doc.setCelOffset(0, 0, 2, 1);
  doc.linkCels(0, 0, {1, 2});  // both take the source offset (2, 1)
  // The source stays at (2, 1) while this linked frame returns to (0, 0). A reader that gave
  // linked cels the offset of their source would bring back (2, 1) here.
  doc.setCelOffset(2, 0, 0, 0);
  const PixelDocumentPtr back = Qvl::decode(Qvl::encode(doc));
  EXPECT_EQ(back->cel(1, 0)->dx(), 2);
  EXPECT_EQ(back->cel(1, 0)->dy(), 1);
  EXPECT_EQ(back->cel(2, 0)->dx(), 0);
  EXPECT_EQ(back->cel(2, 0)->dy(), 0);
  expectSameDocument(doc, *back);
}

}  // namespace qvl_roundtrip_test
}  // namespace quorvel
