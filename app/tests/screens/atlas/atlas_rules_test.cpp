// The atlas packer's values: the nine samples and their 29 frames, the default trim captions, the empty
// state with every source off, the scale and option changes, the file list, the unplaced-frame warning,
// and the archive of every engine at scales {1} and {1, 2} read back by Python's zipfile, Pillow and
// pngcheck (Defold's frame images included).
#include "app/src/screens/atlas/atlas_rules.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/tests/support/zip_oracle.h"
#include "core/src/game/atlas/atlas_packer.h"

namespace quorvel {
namespace atlas_rules_test {

// Exercises the atlas samples and rules from the source table through packing and captions to
// finished archives. Most tests build a state with AtlasRules::initial() or withOnly(), change it
// through AtlasRules, and read the layout and texts straight afterwards, which holds only because
// the changes repack at once. The archive test goes further: it writes each zip to disk and lets
// an outside reader describe it, so the writer is not checked against itself. sourceOf() looks a
// source up by id and throws on an unknown one, naming it.
const AtlasSource& sourceOf(const std::string& id) {
  for (const AtlasSource& source : AtlasSamples::all()) {
    if (source.id == id) return source;
  }
  throw std::runtime_error("no source " + id);
}

// Switches off every source whose id is not listed. toggleSprite flips rather than sets, so this
// relies on the initial state having every source on. An id that matches no source is ignored,
// which leaves fewer sources than the caller listed.
AtlasState withOnly(std::initializer_list<std::string> ids) {
  AtlasState state = AtlasRules::initial();
  for (const AtlasSource& source : AtlasSamples::all()) {
    if (std::find(ids.begin(), ids.end(), source.id) == ids.end()) AtlasRules::toggleSprite(state, source.id);
  }
  return state;
}

TEST(AtlasSamplesTest, NineSourcesOfTwentyNineFramesNamedForThePacker) {
  const std::vector<AtlasSource>& all = AtlasSamples::all();
  ASSERT_EQ(all.size(), 9u);
  std::size_t frames = 0;
  for (const AtlasSource& source : all) frames += source.frames.size();
  // 4 + 6 + 8 + 1 + 2 + 1 + 3 + 3 + 1, the frame counts that also open the captions below.
  EXPECT_EQ(frames, 29u);
  std::vector<std::string> names;
  for (const AtlasFrame& frame : AtlasSamples::framesOf(sourceOf("knight"))) names.push_back(frame.name);
  EXPECT_EQ(names, (std::vector<std::string>{"knight_idle_0", "knight_idle_1", "knight_idle_2", "knight_idle_3"}));
  // The knight's four frames carry an index after the name; the potion's single frame has none.
  EXPECT_EQ(AtlasSamples::framesOf(sourceOf("potion")).front().name, "potion_red");
  EXPECT_FALSE(AtlasSamples::framesOf(sourceOf("font")).front().trimmable);

  // An odd knight frame is the art one pixel lower; the coin's third frame is squeezed to its middle.
  const AtlasSource& knight = sourceOf("knight");
  // The same plume pixel is looked for at row 0 in frame 0 and at row 1 in frame 1, where row 0
  // must have become transparent.
  EXPECT_EQ(knight.frames[0]->get(6, 0), 0xFFB13E53u);
  EXPECT_EQ(knight.frames[1]->get(6, 0), 0u);
  EXPECT_EQ(knight.frames[1]->get(6, 1), 0xFFB13E53u);
  // Packed alone, so the rect indices are the coin's own frame indices. The widths are those left
  // after trimming: 12 of 16 px for the first frame, under 6 for the squeezed third.
  const auto coin = AtlasRules::pack({"coin"}, AtlasOptions{});
  EXPECT_EQ(coin.rects[0].width, 12);
  EXPECT_LT(coin.rects[2].width, 6);
  // Generated pictures: the forest's first band is grass, the font sheet is ink with lit glyph pixels.
  EXPECT_EQ(sourceOf("tiles").frames[0]->opaqueCount(), 128 * 128);
  const auto& font = *sourceOf("font").frames[0];
  EXPECT_EQ(font.get(0, 0), 0xFF1A1C2Cu);
  int lit = 0;
  for (int y = 0; y < font.height(); ++y) {
    // Each comparison adds 0 or 1, which makes lit a count of the glyph-coloured pixels.
    for (int x = 0; x < font.width(); ++x) lit += font.get(x, y) == 0xFFF4F4F4u;
  }
  EXPECT_GT(lit, 400);
  // The bounds are loose on purpose: above 400 the sheet is not blank, and below 2800 of its 96 ×
  // 56 = 5376 pixels the ink still dominates.
  EXPECT_LT(lit, 5 * 16 * 35);
  EXPECT_EQ(sourceOf("portrait").frames[2]->get(30, 49), 0xFFB13E53u);  // the mouth two frames down
  EXPECT_EQ(sourceOf("ui").frames[1]->get(5, 1), 0xFFFFFFFFu);
  EXPECT_EQ(sourceOf("ui").frames[1]->get(5, 5), 0xFFEF7D57u);
}

TEST(AtlasRulesTest, CaptionsShowTheTrimOfEverySourceWhileTrimIsOn) {
  // Both lists follow the order of AtlasSamples::all(), since the loop pairs them by index. The
  // third row is the coin: its caption says 12×12 although its squeezed frame trims narrower, so
  // the size after the arrow does not hold for every frame of a source.
  const std::vector<QString> expected{
      "4 × 16×16 → cắt 14×16", "6 × 16×16 → cắt 14×12", "8 × 16×16 → cắt 12×12",
      "1 × 16×16 → cắt 10×14", "2 × 16×16 → cắt 12×10", "1 × 128×128 · giữ nguyên",
      "3 × 64×64 → cắt 52×60", "3 × 16×16 · giữ nguyên",  "1 × 96×56 · giữ nguyên",
  };
  const std::vector<QString> untrimmed{
      "4 × 16×16", "6 × 16×16", "8 × 16×16", "1 × 16×16", "2 × 16×16", "1 × 128×128 · giữ nguyên",
      "3 × 64×64", "3 × 16×16 · giữ nguyên", "1 × 96×56 · giữ nguyên",
  };
  // Only trim differs from the defaults. Sources marked as kept whole read the same in both lists;
  // the others lose just the part after the arrow.
  const AtlasOptions trimOff = AtlasOptions{}.copyWith({.trim = false});
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const AtlasSource& source = AtlasSamples::all()[i];
    EXPECT_EQ(AtlasRules::caption(source, AtlasOptions{}), expected[i]) << source.id;
    EXPECT_EQ(AtlasRules::caption(source, trimOff), untrimmed[i]) << source.id;
  }
}

TEST(AtlasRulesTest, EverySourceOffGivesTheEmptyState) {
  const AtlasState state = withOnly({});
  EXPECT_TRUE(state.layout.pages.empty());
  EXPECT_EQ(AtlasRules::subtitle(state), QStringLiteral("0 khung · 0 trang · 256 px tối đa"));
  const AtlasFigures figures = AtlasRules::figures(state);
  // With no page there is no area to take a percentage of, so the fill is a dash rather than 0%.
  EXPECT_EQ(figures.fill, QStringLiteral("—"));
  EXPECT_EQ(figures.pages, QStringLiteral("0"));
  EXPECT_EQ(figures.gpu, QStringLiteral("0.00 MB"));
  EXPECT_EQ(figures.drawCalls, QStringLiteral("0 / màn"));
  EXPECT_EQ(AtlasRules::pageNote(state), QStringLiteral("chưa có sprite"));
  // Image lines come from pages, so none are left, but the metadata line stays and reports 0
  // frames.
  EXPECT_EQ(AtlasRules::fileLines(state), QStringList{QStringLiteral("atlas.tres  · 0 khung")});
  EXPECT_EQ(AtlasRules::unplacedWarning(state.layout), QString());
}

TEST(AtlasRulesTest, ChangesRepackClampAndClearTheLastExport) {
  AtlasState state = AtlasRules::initial();
  // The page count is read from the layout instead of written down, so the checks below hold
  // however many pages the packer needs at 256 px.
  const int pages = static_cast<int>(state.layout.pages.size());
  ASSERT_GE(pages, 1);
  EXPECT_EQ(AtlasRules::subtitle(state), QString::number(29) + QStringLiteral(" khung · ") + QString::number(pages) +
                                             QStringLiteral(" trang · 256 px tối đa"));
  // Pages are indexed from 0, so an index past the end is clamped to pages - 1.
  AtlasRules::setPage(state, 9);
  EXPECT_EQ(state.page, pages - 1);

  // The last scale stays; the tap still clears the names of the last export.
  state.exported = QStringList{QStringLiteral("atlas.png")};
  // Both 1 and 2 are on at the start, so this tap removes 2 and leaves 1 as the last scale.
  AtlasRules::toggleScale(state, 2);
  EXPECT_EQ(state.scales, (std::set<int>{1}));
  // Filled again so that the clearing checked below must come from the next tap, not from the one
  // before.
  state.exported = QStringList{QStringLiteral("atlas.png")};
  AtlasRules::toggleScale(state, 1);
  EXPECT_EQ(state.scales, (std::set<int>{1}));
  EXPECT_FALSE(state.exported);
  AtlasRules::toggleScale(state, 3);
  EXPECT_EQ(state.scales, (std::set<int>{1, 3}));

  // New options repack at once and go back to the first page.
  state.page = pages - 1;
  state.exported = QStringList{QStringLiteral("atlas.png")};
  // A larger page can mean fewer pages, so a kept index could point past the end; the state starts
  // on the last page to show that it is reset.
  AtlasRules::setOptions(state, state.options.copyWith({.maxSize = 1024, .padding = 2}));
  EXPECT_EQ(state.page, 0);
  EXPECT_FALSE(state.exported);
  EXPECT_EQ(state.layout.pages.size(), 1u);
  // The padding also applies at the page edge: with padding 2 the first frame starts at x = 2, not
  // 0.
  EXPECT_EQ(state.layout.pages[0].placements.front().x, 2);
  EXPECT_EQ(AtlasRules::subtitle(state), QStringLiteral("29 khung · 1 trang · 1024 px tối đa"));
  state.exported = QStringList{QStringLiteral("atlas.png")};
  AtlasRules::setFormat(state, AtlasFormat::cocos);
  EXPECT_FALSE(state.exported);
}

TEST(AtlasRulesTest, FileLinesListEveryPageAtEveryScaleThenOneMetadataLine) {
  AtlasState state = withOnly({"knight", "potion"});
  // The field is a std::set, so the order written here is lost and the files are listed as 1, 2,
  // 3. It is set directly because scales multiply the finished page and need no repacking.
  state.scales = {2, 1, 3};
  ASSERT_EQ(state.layout.pages.size(), 1u);
  const AtlasPage& page = state.layout.pages[0];
  const auto size = [&page](int s) { return QString::number(page.width * s) + u'×' + QString::number(page.height * s); };
  AtlasRules::setFormat(state, AtlasFormat::unity);
  EXPECT_EQ(AtlasRules::fileLines(state),
            (QStringList{QStringLiteral("atlas.png  ") + size(1), QStringLiteral("atlas@2x.png  ") + size(2),
                         QStringLiteral("atlas@3x.png  ") + size(3), QStringLiteral("atlas.json  · 5 khung")}));
  // The index passed is 0 while the chip counts from 1.
  EXPECT_EQ(AtlasRules::pageChip(page, 0), QStringLiteral("Trang 1 · ") + size(1));
  EXPECT_EQ(AtlasRules::pageNote(state), QStringLiteral("5 khung trên trang này"));
  const AtlasFigures figures = AtlasRules::figures(state);
  // The percentage is the layout's fill ratio rounded to a whole number, so the expectation
  // follows the packer instead of fixing a figure.
  EXPECT_EQ(figures.fill, QString::number(std::lround(state.layout.fillRatio() * 100)) + u'%');
  EXPECT_FALSE(figures.manyPages);
}

TEST(AtlasRulesTest, FramesThatFitNoPageAreCountedAndWarnedOf) {
  const auto big = std::make_shared<PixelBuffer>(300, 300);
  // Solid pixels leave nothing to trim, so the frame stays 300 px wide, over the default limit of
  // 256.
  big->fill(0xFF000000);
  const auto dot = std::make_shared<PixelBuffer>(4, 4);
  dot->fill(0xFF000000);
  const AtlasLayout layout = AtlasPacker::pack({{"huge", big, false}, {"dot", dot, true}}, AtlasOptions{});
  // The oversized frame opens no page of its own and does not keep the small one from being
  // placed.
  ASSERT_EQ(layout.pages.size(), 1u);
  EXPECT_EQ(AtlasRules::unplaced(layout), 1);
  EXPECT_EQ(AtlasRules::unplacedWarning(layout), QStringLiteral("⚠ 1 khung không vừa trang nào — không có trong tệp xuất"));
}

// One export to read back. The names are in archive order, and each is followed by "stored" or
// "deflated", the form the checked lines are cut down to.
struct ArchiveCase {
  AtlasFormat format;
  std::set<int> scales;
  QStringList names;  // entry names with their storage
};

TEST(AtlasRulesTest, ArchivesOfEveryEngineReadBack) {
  // The knight's four frames and the potion: one page.
  const AtlasState state = withOnly({"knight", "potion"});
  ASSERT_EQ(state.layout.pages.size(), 1u);
  const QStringList defoldFrames{"frames/knight_idle_0.png stored", "frames/knight_idle_1.png stored",
                                 "frames/knight_idle_2.png stored", "frames/knight_idle_3.png stored",
                                 "frames/potion_red.png stored"};
  // PNGs are stored and text files deflated. The other engines get a metadata file for each scale;
  // Defold gets one atlas.atlas and one set of frame images even at scales {1, 2}.
  const std::vector<ArchiveCase> cases{
      {AtlasFormat::godot, {1}, {"atlas.png stored", "atlas.tres deflated"}},
      {AtlasFormat::godot, {1, 2}, {"atlas.png stored", "atlas@2x.png stored", "atlas.tres deflated", "atlas@2x.tres deflated"}},
      {AtlasFormat::unity, {1}, {"atlas.png stored", "atlas.json deflated"}},
      {AtlasFormat::phaser, {1, 2}, {"atlas.png stored", "atlas@2x.png stored", "atlas.json deflated", "atlas@2x.json deflated"}},
      {AtlasFormat::defold, {1}, QStringList{"atlas.png stored", "atlas.atlas deflated"} + defoldFrames},
      {AtlasFormat::defold, {1, 2}, QStringList{"atlas.png stored", "atlas@2x.png stored", "atlas.atlas deflated"} + defoldFrames},
      {AtlasFormat::cocos, {1, 2}, {"atlas.png stored", "atlas@2x.png stored", "atlas.plist deflated", "atlas@2x.plist deflated"}},
  };
  QTemporaryDir folder;
  const AtlasPage& page = state.layout.pages[0];
  for (const ArchiveCase& c : cases) {
    const std::vector<ZipEntry> entries = AtlasRules::exportEntries(state.layout, c.format, c.scales);
    // The name depends on the format alone, so a second case for the same engine reuses the path;
    // opening with WriteOnly truncates the earlier archive.
    const QString path = folder.filePath(AtlasRules::zipName(c.format));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const Bytes bytes = AtlasRules::exportZip(entries);
    file.write(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    // Closing flushes the buffered bytes; without it the outside reader could find a cut-off
    // archive.
    file.close();
    // Every PNG passes pngcheck at its own size: pages at page size × scale, Defold frames untrimmed.
    QStringList names;
    // Taken by value because the line is shortened below before it is collected.
    for (QString line : test::describeZip(path)) {
      // Only image lines end this way, with four fields: name, storage, size, ok. Metadata lines
      // have just the first two and pass through unchanged.
      if (line.endsWith(QStringLiteral(" ok"))) {
        const QString name = line.section(u' ', 0, 0);
        const int scale = name.contains(QStringLiteral("@2x")) ? 2 : 1;
        // A page 100 px wide, say, must read as 200 in its @2x file, whereas a Defold frame keeps
        // the 16×16 of its source picture at any scale.
        const QString size = name.startsWith(QStringLiteral("frames/"))
                                 ? QStringLiteral("16x16")
                                 : QString::number(page.width * scale) + u'x' + QString::number(page.height * scale);
        EXPECT_TRUE(line.endsWith(u' ' + size + QStringLiteral(" ok"))) << line.toStdString();
        // Drops the size and verdict just checked, leaving the name and storage that the case
        // lists.
        line = line.section(u' ', 0, 1);
      }
      names << line;
    }
    // The lists are compared in order, so a file written in the wrong place fails as well as a
    // missing one.
    EXPECT_EQ(names, c.names) << AtlasRules::zipName(c.format).toStdString();
    EXPECT_EQ(static_cast<int>(entries.size()), c.names.size());
  }
  EXPECT_EQ(AtlasRules::zipName(AtlasFormat::godot), QStringLiteral("atlas_godot.zip"));
  EXPECT_EQ(AtlasRules::zipName(AtlasFormat::defold), QStringLiteral("atlas_defold.zip"));
}

}  // namespace atlas_rules_test
}  // namespace quorvel
