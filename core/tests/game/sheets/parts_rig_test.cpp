// The parts rig model: checks and their messages, draw order, paths and unique ids, pivots, sprite
// deduplication, part sheets and their size limit, group parts, and the slug and node-name rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/src/model/composite.h"
#include "core/src/model/document.h"
#include "core/src/base/errors.h"
#include "core/tests/support/export_checks.h"
#include "core/src/game/sheets/parts_rig.h"

namespace quorvel {
namespace parts_rig_test {

using test::errorText;

constexpr Color kRed = 0xFFFF0000;
constexpr Color kBlue = 0xFF0000FF;

std::unique_ptr<PixelDocument> makeDoc(int side, int frames, std::vector<std::string> layers = {"A"}) {
  return std::make_unique<PixelDocument>(side, side,
                                         DocumentOptions{.frameCount = frames, .layerNames = std::move(layers)});
}

// A w x h block of one colour with its top-left at (x, y).
void paintBlock(PixelBuffer& buffer, int x, int y, int w, int h, Color color) {
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) buffer.set(x + i, y + j, color);
  }
}

std::vector<int> spriteIndices(const Part& part) {
  std::vector<int> out;
  for (const auto& entry : part.frames) out.push_back(entry ? entry->sprite : -1);
  return out;
}

TEST(PartsRigSlugTest, FoldsVietnameseLettersAndCollapsesRuns) {
  struct Case {
    const char* text;
    const char* slug;
  };
  const Case cases[] = {
      {"Đầu", "dau"},
      {"Tay trước", "tay-truoc"},
      {"***", "part"},
      {"  Hat 2  ", "hat-2"},
      {"", "part"},
      {"Body/Arm", "body-arm"},
      {"ÀÁẠẢÃÂẦẤẬẨẪĂẰẮẶẲẴ", "aaaaaaaaaaaaaaaaa"},  // upper case is lowered first
      {"a\u0301b", "a-b"},                           // a separate combining accent is not folded
      {"x\U0001F600y", "x-y"},                      // one code point outside the BMP makes one run
      {"Ñandú", "andu"},                            // only the Vietnamese letters fold
      {"--Q__7--", "q-7"},
  };
  for (const Case& c : cases) EXPECT_EQ(PartsExporter::slugify(c.text), c.slug) << c.text;
}

TEST(PartsRigSlugTest, FoldTableHasEverySixtySevenLetters) {
  struct Row {
    std::string letters;
    char base;
    int count;
  };
  const Row rows[] = {
      {"àáạảãâầấậẩẫăằắặẳẵ", 'a', 17}, {"èéẹẻẽêềếệểễ", 'e', 11}, {"ìíịỉĩ", 'i', 5},
      {"òóọỏõôồốộổỗơờớợởỡ", 'o', 17}, {"ùúụủũưừứựửữ", 'u', 11}, {"ỳýỵỷỹ", 'y', 5},
      {"đ", 'd', 1},
  };
  int total = 0;
  for (const Row& row : rows) {
    EXPECT_EQ(PartsExporter::slugify(row.letters), std::string(static_cast<std::size_t>(row.count), row.base));
    total += row.count;
  }
  EXPECT_EQ(total, 67);
}

TEST(PartsRigNodeNameTest, ReplacesGodotSeparatorsAndNamesBlankText) {
  struct Case {
    const char* text;
    const char* name;
  };
  const Case cases[] = {
      {"hero.side", "hero_side"}, {"...", "___"},       {"   ", "Parts"},  {"", "Parts"},
      {"a:b@c/d\"e%f", "a_b_c_d_e_f"}, {" x ", " x "}, {"\t\u3000", "Parts"}, {"Nhân vật", "Nhân vật"},
  };
  for (const Case& c : cases) EXPECT_EQ(detail::nodeSafe(c.text), c.name) << c.text;
}

TEST(PartsRigTest, RefusedSelections) {
  auto doc = makeDoc(4, 1, {"Arm", "Leg"});
  const auto body = doc->addGroup("Body");
  const auto arm = doc->layers()[0];
  doc->moveNode(arm, body, 0);
  auto other = makeDoc(4, 1, {"Stranger"});
  struct Case {
    std::vector<LayerNodePtr> nodes;
    std::string message;
  };
  const Case cases[] = {
      {{}, "No parts to export"},
      {{doc->root()}, "Part \"" + doc->root()->name + "\" is not in this document"},
      {{doc->layers()[1], other->layers()[0]}, "Part \"Stranger\" is not in this document"},
      {{body, arm}, "Part \"Arm\" is inside \"Body\""},
      {{arm, body}, "Part \"Arm\" is inside \"Body\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(errorText<ArgumentError>([&] { PartsExporter::build(*doc, {}, c.nodes); }), c.message);
  }
  auto frameless = makeDoc(4, 1);
  frameless->frames.clear();
  frameless->cels.clear();
  EXPECT_EQ(errorText<ArgumentError>([&] { PartsExporter::build(*frameless, {}, {frameless->layers()[0]}); }),
            "No frames to export");
}

TEST(PartsRigTest, PartSheetLimitCountsEverySprite) {
  // Two distinct 205-pixel rows at scale 40 make a sheet of 16400; one alone fits.
  auto doc = makeDoc(205, 2);
  paintBlock(*doc->buffer(0, 0), 0, 0, 205, 1, kRed);
  paintBlock(*doc->buffer(1, 0), 0, 0, 205, 1, kBlue);
  const auto revision = doc->buffer(0, 0)->revision();
  EXPECT_EQ(errorText<ArgumentError>([&] { PartsExporter::build(*doc, {.scale = 40}, {doc->layers()[0]}); }),
            "Part sheet 16400x40 exceeds 16384");
  EXPECT_EQ(doc->buffer(0, 0)->revision(), revision);
  // Huge scales are measured in 64 bits and refused before anything is scaled.
  EXPECT_EQ(errorText<ArgumentError>([&] { PartsExporter::build(*doc, {.scale = 1 << 30}, {doc->layers()[0]}); }),
            "Part sheet 440234147840x1073741824 exceeds 16384");
  doc->buffer(1, 0)->fill(0);
  const auto parts = PartsExporter::build(*doc, {.scale = 40, .padding = 0}, {doc->layers()[0]});
  EXPECT_EQ(parts[0].sheet->width(), 8200);
  // A side of exactly 16384 is accepted.
  auto wide = makeDoc(512, 1);
  paintBlock(*wide->buffer(0, 0), 0, 0, 512, 1, kRed);
  EXPECT_EQ(PartsExporter::build(*wide, {.scale = 32}, {wide->layers()[0]})[0].sheet->width(), 16384);
}

TEST(PartsRigTest, SpritesAreSharedByEqualImages) {
  // Frames show A, B, A and nothing: two sprites, the third frame reuses the first.
  auto doc = makeDoc(8, 4);
  paintBlock(*doc->buffer(0, 0), 2, 2, 2, 1, kRed);
  paintBlock(*doc->buffer(1, 0), 2, 2, 1, 2, kBlue);
  paintBlock(*doc->buffer(2, 0), 2, 2, 2, 1, kRed);
  auto parts = PartsExporter::build(*doc, {}, {doc->layers()[0]});
  EXPECT_EQ(parts[0].sprites.size(), 2u);
  EXPECT_EQ(spriteIndices(parts[0]), (std::vector<int>{0, 1, 0, -1}));

  // The same pixels moved by the cel offset: one sprite, the frame entries move.
  auto moving = makeDoc(8, 4);
  const std::pair<int, int> offsets[] = {{0, 0}, {1, 0}, {2, 1}, {-1, -2}};
  for (int f = 0; f < 4; ++f) {
    paintBlock(*moving->buffer(f, 0), 3, 3, 2, 2, kRed);
    moving->setCelOffset(f, 0, offsets[f].first, offsets[f].second);
  }
  moving->layers()[0]->pivot = PixelPoint{4, 4};
  parts = PartsExporter::build(*moving, {.scale = 2}, {moving->layers()[0]});
  ASSERT_EQ(parts[0].sprites.size(), 1u);
  for (int f = 0; f < 4; ++f) {
    const PartFrame& entry = *parts[0].frames[static_cast<std::size_t>(f)];
    EXPECT_EQ(entry.sprite, 0);
    EXPECT_EQ(entry.x, 2 * (4 + offsets[f].first));
    EXPECT_EQ(entry.y, 2 * (4 + offsets[f].second));
    EXPECT_EQ(entry.dx, 2 * offsets[f].first);
    EXPECT_EQ(entry.dy, 2 * offsets[f].second);
  }

  // The same image painted one pixel further: another pivot offset, so another sprite.
  auto painted = makeDoc(8, 2);
  paintBlock(*painted->buffer(0, 0), 2, 2, 2, 2, kRed);
  paintBlock(*painted->buffer(1, 0), 3, 2, 2, 2, kRed);
  parts = PartsExporter::build(*painted, {}, {painted->layers()[0]});
  ASSERT_EQ(parts[0].sprites.size(), 2u);
  EXPECT_EQ(parts[0].sprites[0].pivotX, 2);
  EXPECT_EQ(parts[0].sprites[1].pivotX, 1);
}

TEST(PartsRigTest, EmptyLayerHasNoSpritesAndATinySheet) {
  auto doc = makeDoc(8, 3);
  const auto parts = PartsExporter::build(*doc, {.scale = 4, .padding = 2}, {doc->layers()[0]});
  EXPECT_TRUE(parts[0].sprites.empty());
  EXPECT_EQ(spriteIndices(parts[0]), (std::vector<int>{-1, -1, -1}));
  EXPECT_EQ(parts[0].sheet->width(), 1);
  EXPECT_EQ(parts[0].sheet->height(), 1);
  EXPECT_EQ(parts[0].sheet->get(0, 0), 0u);
}

TEST(PartsRigTest, PivotsFallBackToTheLowestLayerWithOneOrTheCentre) {
  auto even = makeDoc(32, 1);
  auto odd = makeDoc(31, 1);
  EXPECT_EQ(PartsExporter::build(*even, {}, {even->layers()[0]})[0].pivot, (PixelPoint{16, 16}));
  EXPECT_EQ(PartsExporter::build(*odd, {}, {odd->layers()[0]})[0].pivot, (PixelPoint{15, 15}));
  // A group takes the pivot of its lowest layer that has one: here the second from the bottom.
  auto doc = makeDoc(8, 1, {"L0", "L1", "L2"});
  const auto group = doc->addGroup("G");
  for (int i = 2; i >= 0; --i) doc->moveNode(doc->layers()[static_cast<std::size_t>(i)], group, 0);
  doc->layers()[1]->pivot = PixelPoint{1, 2};
  doc->layers()[2]->pivot = PixelPoint{5, 6};
  EXPECT_EQ(PartsExporter::build(*doc, {}, {group})[0].pivot, (PixelPoint{1, 2}));
}

TEST(PartsRigTest, DrawOrderPathsAndUniqueIds) {
  // Leaves bottom to top: Body/Arm, Body/Arm (a second group of that name), Đầu; an empty group on top.
  auto doc = makeDoc(4, 1, {"Arm", "Arm", "Đầu"});
  const auto first = doc->addGroup("Body", 0);
  const auto second = doc->addGroup("Body", 1);
  const auto empty = doc->addGroup("Empty");
  const auto armA = doc->layers()[0];
  const auto armB = doc->layers()[1];
  const auto head = doc->layers()[2];
  doc->moveNode(armA, first, 0);
  doc->moveNode(armB, second, 0);
  ASSERT_EQ(doc->indexOfLayer(armA), 0);
  ASSERT_EQ(doc->indexOfLayer(armB), 1);

  const auto parts = PartsExporter::build(*doc, {}, {empty, head, second, armA});
  ASSERT_EQ(parts.size(), 4u);
  struct Expected {
    LayerNodePtr node;
    const char* path;
    const char* id;
  };
  const Expected expected[] = {{armA, "Body/Arm", "body-arm"}, {second, "Body", "body"},
                               {head, "Đầu", "dau"}, {empty, "Empty", "empty"}};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    EXPECT_EQ(parts[i].node, expected[i].node) << i;
    EXPECT_EQ(parts[i].path, expected[i].path);
    EXPECT_EQ(parts[i].id, expected[i].id);
    EXPECT_EQ(parts[i].z, static_cast<int>(i));
  }
  // The same path twice, and the same node twice: the later part takes the next free suffix.
  const auto twins = PartsExporter::build(*doc, {}, {armB, armA, head, head});
  std::vector<std::string> ids;
  for (const auto& part : twins) ids.push_back(part.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"body-arm", "body-arm-2", "dau", "dau-2"}));
}

TEST(PartsRigTest, GroupPartsCompositeTheirChildrenIgnoringSoloAndTheirOwnState) {
  auto doc = makeDoc(6, 1, {"Red", "Hidden", "Half"});
  const auto group = doc->addGroup("G");
  for (int i = 2; i >= 0; --i) doc->moveNode(doc->layers()[static_cast<std::size_t>(i)], group, 0);
  doc->buffer(0, 0)->set(1, 1, kRed);
  doc->buffer(0, 1)->set(4, 1, kBlue);
  doc->layers()[1]->visible = false;
  doc->buffer(0, 2)->set(2, 1, 0xFF00FF00);
  doc->buffer(0, 2)->set(1, 1, 0xFF00FF00);
  doc->layers()[2]->opacity = 0.5;
  doc->setCelOffset(0, 2, 0, 1);
  // With nothing solo and the group shown, the whole frame is exactly the group's content.
  const auto reference = Compositor::renderFrame(*doc, 0);
  const auto bounds = *Compositor::opaqueBounds(*reference);
  doc->layers()[0]->solo = true;
  group->visible = false;
  group->opacity = 0.25;
  const auto parts = PartsExporter::build(*doc, {}, {group});
  ASSERT_EQ(parts[0].sprites.size(), 1u);
  EXPECT_EQ(parts[0].sprites[0].image->pixels(), reference->crop(bounds.x, bounds.y, bounds.w, bounds.h)->pixels());
  EXPECT_EQ(parts[0].frames[0]->dx, 0);
  EXPECT_EQ(parts[0].frames[0]->dy, 0);
}

TEST(PartsRigTest, SpritesPlacedByTheirPivotRebuildTheScaledLayer) {
  // Scale 3 with padding 1: the sheet has 3-pixel gaps, and every sprite cut from it and drawn at
  // (x - pivotX, y - pivotY) lands exactly where its layer's pixels lie on the scaled canvas.
  constexpr int kScale = 3;
  auto doc = makeDoc(10, 3, {"Body", "Arm"});
  doc->layers()[1]->pivot = PixelPoint{6, 2};
  paintBlock(*doc->buffer(0, 0), 2, 3, 4, 5, kRed);
  doc->buffer(0, 0)->set(3, 4, 0x80112233);
  doc->linkCels(0, 0, {1, 2});
  doc->setCelOffset(2, 0, 1, -1);
  paintBlock(*doc->buffer(0, 1), 6, 2, 3, 1, kBlue);
  paintBlock(*doc->buffer(1, 1), 6, 2, 1, 3, kBlue);
  paintBlock(*doc->buffer(2, 1), 7, 1, 2, 2, kBlue);
  const auto parts = PartsExporter::build(*doc, {.scale = kScale, .padding = 1}, {doc->layers()[1], doc->layers()[0]});
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0].sprites.size(), 1u);
  EXPECT_EQ(parts[1].sprites.size(), 3u);
  for (const Part& part : parts) {
    const int leaf = doc->indexOfLayer(part.node);
    int x = kScale;
    int tallest = 0;
    for (const PartSprite& sprite : part.sprites) {
      EXPECT_EQ(sprite.x, x);
      EXPECT_EQ(sprite.y, kScale);
      x += sprite.image->width() + kScale;
      tallest = std::max(tallest, sprite.image->height());
    }
    EXPECT_EQ(part.sheet->width(), x);
    EXPECT_EQ(part.sheet->height(), tallest + 2 * kScale);
    EXPECT_EQ(part.pivot, leaf == 1 ? (PixelPoint{6, 2}) : (PixelPoint{5, 5}));
    for (int f = 0; f < 3; ++f) {
      SCOPED_TRACE(::testing::Message() << part.name << " frame " << f);
      const PartFrame& entry = *part.frames[static_cast<std::size_t>(f)];
      const PartSprite& sprite = part.sprites[static_cast<std::size_t>(entry.sprite)];
      const int w = sprite.image->width();
      const int h = sprite.image->height();
      PixelBuffer canvas(doc->width, doc->height);
      canvas.blit(*doc->buffer(f, leaf), doc->cel(f, leaf)->dx(), doc->cel(f, leaf)->dy());
      const auto scaled = Exporter::render(canvas, kScale);
      const auto placed = scaled->crop(static_cast<int>(entry.x - sprite.pivotX),
                                       static_cast<int>(entry.y - sprite.pivotY), w, h);
      EXPECT_EQ(part.sheet->crop(sprite.x, sprite.y, w, h)->pixels(), placed->pixels());
      EXPECT_EQ(Compositor::opaqueBounds(*placed)->w, w);  // the sprite is trimmed to its pixels
      EXPECT_EQ(part.sheet->get(sprite.x - 1, sprite.y), 0u);  // the gap stays transparent
    }
  }
}

}  // namespace parts_rig_test
}  // namespace quorvel
