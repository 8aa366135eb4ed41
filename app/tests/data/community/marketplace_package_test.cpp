// The preview frames and the marketplace package, read back with the engine's ZIP and PNG readers:
// entry names, order and compression, the sheet's shifted pixels, the exact JSON and README.
#include <gtest/gtest.h>

#include <string>

#include "app/src/data/community/community_seed.h"
#include "app/tests/support/seed_project.h"
#include "app/src/data/community/marketplace_package.h"
#include "core/src/io/png.h"
#include "core/src/io/zip_reader.h"

namespace quorvel {
namespace marketplace_package_test {

using namespace Qt::StringLiterals;
using test::seedProject;

// Reads one entry's content as raw bytes, so the UTF-8 text, line breaks included, can be compared
// exactly.
std::string text(const ZipReader& reader, const ZipReader::Entry& entry) {
  const Bytes bytes = reader.read(entry);
  return std::string(bytes.begin(), bytes.end());
}

// The base image moved (dx, dy), written out pixel by pixel.
bool isShift(const PixelBuffer& frame, const PixelBuffer& base, int dx, int dy) {
  for (int y = 0; y < base.height(); ++y) {
    for (int x = 0; x < base.width(); ++x) {
      // A pixel at (x, y) comes from (x - dx, y - dy), so positive values move the image right and
      // down. Where that source lies outside the base, the frame must be transparent, 0.
      const Color expected = base.contains(x - dx, y - dy) ? base.get(x - dx, y - dy) : 0;
      if (frame.get(x, y) != expected) return false;
    }
  }
  return true;
}

TEST(MarketplacePackageTest, PreviewFramesByTag) {
  const PixelBufferPtr base = PreviewSprites::buffer(PreviewSprite::knight);
  struct Case {
    QString tag;
    int shifts[4][2];
  };
  // Only the exact texts "walk" and "attack" have a motion of their own. "jump" and the
  // capitalised "Walk" fall back to the idle motion, which moves down one pixel in every second
  // frame.
  const Case cases[] = {
      {u"walk"_s, {{0, 0}, {1, 1}, {1, 0}, {0, 1}}},
      {u"attack"_s, {{-1, 0}, {0, 0}, {1, 0}, {1, 0}}},
      {u"idle"_s, {{0, 0}, {0, 1}, {0, 0}, {0, 1}}},
      {u"jump"_s, {{0, 0}, {0, 1}, {0, 0}, {0, 1}}},
      {u"Walk"_s, {{0, 0}, {0, 1}, {0, 0}, {0, 1}}},
  };
  for (const Case& c : cases) {
    const std::vector<PixelBufferPtr> frames = MarketplacePackage::previewFrames(PreviewSprite::knight, c.tag);
    ASSERT_EQ(frames.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      EXPECT_TRUE(isShift(*frames[i], *base, c.shifts[i][0], c.shifts[i][1])) << c.tag.toStdString() << " frame " << i;
      EXPECT_EQ(frames[i]->revision(), 0);
    }
  }
  // These comparisons are of pointers, not pixels. Idle frames 2 and 4 look alike but are separate
  // buffers, as are the last two attack frames, so only the unshifted idle frame appears twice as
  // one object.
  const auto idle = MarketplacePackage::previewFrames(PreviewSprite::coin, u"idle"_s);
  EXPECT_EQ(idle[0], idle[2]) << "frames 1 and 3 are one buffer";
  EXPECT_NE(idle[1], idle[3]);
  const auto again = MarketplacePackage::previewFrames(PreviewSprite::coin, u"idle"_s);
  EXPECT_NE(again[0], idle[0]) << "nothing is shared between calls";
  const auto attack = MarketplacePackage::previewFrames(PreviewSprite::slime, u"attack"_s);
  EXPECT_NE(attack[2], attack[3]);

  // shift(-1, 0) leaves the right column transparent; shift(1, 1) the top row and the left column.
  const PixelBufferPtr full = std::make_shared<PixelBuffer>(3, 2);
  // Every source pixel is opaque, so a 0 in a result can only come from the shift. Moving by (1,
  // 1) empties the first row and leaves 0, colour, colour in the second.
  full->fill(0xFF123456);
  const PixelBufferPtr left = MarketplacePackage::shifted(*full, -1, 0);
  const PixelBufferPtr down = MarketplacePackage::shifted(*full, 1, 1);
  EXPECT_EQ(left->pixels(), (PixelVector{0xFF123456, 0xFF123456, 0, 0xFF123456, 0xFF123456, 0}));
  EXPECT_EQ(down->pixels(), (PixelVector{0, 0, 0, 0, 0xFF123456, 0xFF123456}));
}

TEST(MarketplacePackageTest, APurchasedPackageReadsBackEntryByEntry) {
  const CommunityProject project = seedProject(u"hiep-si"_s);
  const CommunityOrder order{u"QV-20260305-0418"_s, u"com"_s, {149000, {}}};
  const Bytes zip = MarketplacePackage::communityPackageZip(project, order);
  const ZipReader reader(zip);
  ASSERT_EQ(reader.entries().size(), 3u);
  const auto& entries = reader.entries();
  // The file name comes from the title: lower case, Vietnamese marks removed, đ turned into d, and
  // each run of spaces and the dash turned into one underscore.
  EXPECT_EQ(entries[0].name, "hiep_si_bo_hoat_anh_day_du_sheet.png");
  EXPECT_EQ(entries[1].name, "hiep_si_bo_hoat_anh_day_du.json");
  EXPECT_EQ(entries[2].name, "README.txt");
  EXPECT_EQ(entries[0].method, 0u) << "the sheet is stored";
  for (int i : {1, 2}) {
    // Asked to compress: deflated when that is smaller, else stored.
    EXPECT_TRUE(entries[i].method == 8u ? entries[i].compressedSize < entries[i].size : entries[i].method == 0u)
        << entries[i].name;
  }
  EXPECT_EQ(entries[1].method, 8u) << "the JSON text deflates";

  const PixelBufferPtr sheet = Png::decode(reader.read(entries[0]));
  // Four frames of 16 × 16 side by side give 64 × 16.
  ASSERT_EQ(sheet->width(), 64);
  ASSERT_EQ(sheet->height(), 16);
  const PixelBufferPtr base = PreviewSprites::buffer(PreviewSprite::knight);
  // The downward shift of each frame in the idle motion; there is no sideways shift.
  const int shifts[4] = {0, 1, 0, 1};
  for (int f = 0; f < 4; ++f) {
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        const Color expected = y - shifts[f] >= 0 ? base->get(x, y - shifts[f]) : 0;
        // Frame f starts at column f × 16, so pixel 3 of frame 2 is read at column 35. The
        // assertion ends the test at the first wrong pixel instead of reporting up to 1024 of
        // them.
        ASSERT_EQ(sheet->get(f * 16 + x, y), expected) << "frame " << f << " at " << x << "," << y;
      }
    }
  }

  // The frame count is that of the sheet, 4, even though the walk tag speaks of 32. The animations
  // keep the order of the project's tags; sorted keys would put attack first.
  EXPECT_EQ(text(reader, entries[1]),
            "{\n"
            "  \"image\": \"hiep_si_bo_hoat_anh_day_du_sheet.png\",\n"
            "  \"frameWidth\": 16,\n"
            "  \"frameHeight\": 16,\n"
            "  \"frames\": 4,\n"
            "  \"animations\": {\n"
            "    \"idle\": \"4 khung\",\n"
            "    \"walk\": \"32 khung\",\n"
            "    \"attack\": \"12 khung\"\n"
            "  }\n"
            "}");
  // The licence id "com" is written as its label, and the order number has a line of its own.
  EXPECT_EQ(text(reader, entries[2]),
            "Hiệp sĩ — bộ hoạt ảnh đầy đủ\n"
            "Tác giả: @tacgia_a\n"
            "Giấy phép: Thương mại\n"
            "Mã đơn: QV-20260305-0418\n"
            "Engine: Godot · Unity · Phaser\n");
}

TEST(MarketplacePackageTest, TipsUntaggedProjectsAndRepeatedTags) {
  CommunityProject project = seedProject(u"binh-mau"_s);
  project.title = u"Hiệp sĩ"_s;
  // Without an order the README leaves out the order line and names the CC BY licence instead of a
  // purchased one.
  const Bytes tipZip = MarketplacePackage::communityPackageZip(project, std::nullopt);
  const ZipReader tip(tipZip);
  ASSERT_EQ(tip.entries().size(), 3u);
  EXPECT_EQ(tip.entries()[0].name, "hiep_si_sheet.png");
  EXPECT_EQ(tip.entries()[1].name, "hiep_si.json");
  EXPECT_EQ(text(tip, tip.entries()[2]),
            "Hiệp sĩ\nTác giả: @tacgia_b\nGiấy phép: CC BY 4.0 · ghi tên tác giả khi dùng\nEngine: Godot · Unity · Phaser\n");
  EXPECT_NE(text(tip, tip.entries()[1]).find("\"animations\": {\n    \"idle\": \"4 khung\"\n  }"), std::string::npos);

  // The name run appears twice: its value must be the last one, 8 khung, yet it stays ahead of
  // hit, where it first stood.
  project.tags = {{u"run"_s, {}, u"6 khung"_s}, {u"hit"_s, {}, u"3 khung"_s}, {u"run"_s, {}, u"8 khung"_s}};
  // A licence id with no known label does not fail; the README prints the id itself.
  const CommunityOrder unlisted{u"QV-1"_s, u"gold"_s, {}};
  const Bytes taggedZip = MarketplacePackage::communityPackageZip(project, unlisted);
  const ZipReader tagged(taggedZip);
  EXPECT_NE(text(tagged, tagged.entries()[1]).find("\"animations\": {\n    \"run\": \"8 khung\",\n    \"hit\": \"3 khung\"\n  }"),
            std::string::npos)
      << "a later tag of the same name takes the earlier one's place";
  EXPECT_NE(text(tagged, tagged.entries()[2]).find("Giấy phép: gold\nMã đơn: QV-1\n"), std::string::npos);

  // With no tags the JSON still gets one idle entry of 4 khung, so the animations object is not
  // left empty.
  project.tags.clear();
  EXPECT_EQ(MarketplacePackage::sheetJson(project, u"a.png"_s, 16, 16),
            "{\n  \"image\": \"a.png\",\n  \"frameWidth\": 16,\n  \"frameHeight\": 16,\n  \"frames\": 4,\n"
            "  \"animations\": {\n    \"idle\": \"4 khung\"\n  }\n}");
}

}  // namespace marketplace_package_test
}  // namespace quorvel
