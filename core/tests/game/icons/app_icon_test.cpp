// App-icon sets: layers, whole-number and fill scaling with the margin, masks, captions, the Android and
// iOS file sets, and outside readers (pngcheck, Pillow, xmllint, Python's json and zipfile) on the files.
#include "core/src/game/icons/app_icon.h"

#include <gtest/gtest.h>

#include "core/src/io/png.h"
#include "core/src/base/errors.h"
#include "core/tests/support/command_runner.h"
#include "core/tests/support/export_checks.h"

namespace quorvel {
namespace app_icon_test {

// Checks how a small sprite becomes a full set of launcher icons. A spec is painted as a
// background and a foreground layer on a 32 x 32 canvas, the two are composed, and the result is
// scaled to a target side, masked where the target needs it and encoded as PNG. The tests follow
// that path step by step, then check names, order and contents of the exported files. Nearly all
// of them start from checkerSpec and change only the fields they need. The last test writes the
// set to disk and needs command-line tools.
constexpr Color kPrimary = 0xFF112233;
constexpr Color kSecondary = 0xFF445566;
constexpr Color kInk = 0xFFAA0000;

// A checker background (so the margin's source positions show) under a 2 x 2 sprite at scale 4.
AppIconSpec checkerSpec() {
  // At scale 4 the sprite covers 8 x 8 pixels and starts at (32 - 8) / 2 = 12, leaving the checker
  // visible around it.
  AppIconSpec spec;
  spec.sprite = PixelBuffer(2, 2, {kInk, kInk, kInk, kInk});
  spec.scale = 4;
  spec.background = IconBackground::checker;
  spec.primary = kPrimary;
  spec.secondary = kSecondary;
  spec.mask = IconMask::circle;
  return spec;
}

TEST(AppIcon, PaintsTheThreeBackgrounds) {
  AppIconSpec spec = checkerSpec();
  auto checker = AppIcon::backgroundLayer(spec);
  // The samples are 4 pixels apart: one step changes the colour, and a step in both directions
  // brings it back.
  EXPECT_EQ(checker->get(0, 0), kPrimary);
  EXPECT_EQ(checker->get(4, 0), kSecondary);
  EXPECT_EQ(checker->get(4, 4), kPrimary);
  spec.background = IconBackground::dither;
  auto dither = AppIcon::backgroundLayer(spec);
  // The level in a row is row / 31 * 16, and it must exceed a threshold to give the secondary
  // colour. Row 0 has level 0, which does not beat even threshold 0, and row 31 has 16, which
  // beats them all. Both end rows are therefore one flat colour.
  for (int c = 0; c < 32; ++c) {
    EXPECT_EQ(dither->get(c, 0), kPrimary) << c;
    EXPECT_EQ(dither->get(c, 31), kSecondary) << c;
  }
  // Row 8: 8 / 31 * 16 = 4.13 beats the thresholds 0 and 2 of the matrix's first row, not 8.
  EXPECT_EQ(dither->get(0, 8), kSecondary);
  // The threshold in column 1 is 8, above the level of 4.13, so the primary colour stays.
  EXPECT_EQ(dither->get(1, 8), kPrimary);
  EXPECT_EQ(dither->get(2, 8), kSecondary);
  spec.background = IconBackground::solid;
  EXPECT_EQ(AppIcon::backgroundLayer(spec)->opaqueCount(), 32 * 32);
}

TEST(AppIcon, DrawsTheSpriteCentredWithItsOutline) {
  AppIconSpec spec = checkerSpec();
  // The alphas sit on either side of the limit: 0x80 is 128 and 0x7F is 127. The third pixel is
  // fully transparent.
  spec.sprite = PixelBuffer(3, 1, {0x80FF0000, 0x7F00FF00, 0x00000000});
  spec.scale = 1;
  spec.outline = true;
  spec.outlineColor = 0xFF1A1C2C;
  // Alpha 128 is drawn opaque; alpha 127 is neither drawn nor outlined: one pixel and its four
  // outline neighbours, a plus.
  auto fg = AppIcon::foregroundLayer(spec);
  // Integer division puts the odd-sized sprite at column 14, and (32 - 1) / 2 puts its single row
  // at 15.
  const int ox = (32 - 3) / 2;
  EXPECT_EQ(fg->get(ox, 15), 0xFFFF0000u);
  // This place belongs to the sprite pixel with alpha 127. It counts as empty, so the outline of
  // its left neighbour may cover it.
  EXPECT_EQ(fg->get(ox + 1, 15), 0xFF1A1C2Cu);
  EXPECT_EQ(fg->get(ox - 1, 15), 0xFF1A1C2Cu);
  EXPECT_EQ(fg->get(ox, 14), 0xFF1A1C2Cu);
  EXPECT_EQ(fg->get(ox, 16), 0xFF1A1C2Cu);
  EXPECT_EQ(fg->opaqueCount(), 5);

  // A sprite wider than the canvas at its scale is cropped at the edges.
  spec.outline = false;
  spec.sprite = PixelBuffer(40, 1, std::vector<Color>(40, kInk));
  // The scaled sprite is 40 * 32 = 1280 pixels wide and 32 high, so after cropping it fills the
  // whole canvas.
  spec.scale = 32;
  EXPECT_EQ(AppIcon::foregroundLayer(spec)->opaqueCount(), 32 * 32);
  auto composed = AppIcon::compose(checkerSpec());
  EXPECT_EQ(composed->get(12, 12), kInk);
  EXPECT_EQ(composed->get(0, 0), kPrimary);
}

TEST(AppIcon, ScalesByWholeNumbersWithTheBackgroundAsMargin) {
  const AppIconSpec spec = checkerSpec();
  const auto composition = AppIcon::compose(spec);
  const auto background = AppIcon::backgroundLayer(spec);
  // 48: drawn 1:1 at offset 8, the band around it continuing the background's edge pixels.
  auto at48 = AppIcon::render(spec, 48, IconFit::integer, /*masked=*/false);
  // 48 / 32 is 1 with 16 left over, which is 8 on each side. Canvas pixel (0, 0) therefore lands
  // on (8, 8).
  EXPECT_EQ(at48->get(8, 8), composition->get(0, 0));
  EXPECT_EQ(at48->get(39, 39), composition->get(31, 31));
  EXPECT_EQ(at48->get(0, 0), background->get(0, 0));
  // Margin pixels take the nearest background pixel: 47 - 8 = 39 is limited to 31, and 20 - 8
  // gives row 12. Reading the background layer keeps a sprite that touches the edge out of the
  // margin.
  EXPECT_EQ(at48->get(47, 20), background->get(31, 12));
  EXPECT_EQ(at48->get(20, 2), background->get(12, 0));
  // Masking is on by default. It clears the corner and leaves the middle as it was.
  auto masked = AppIcon::render(spec, 48);
  EXPECT_EQ(masked->get(0, 0), 0u);
  EXPECT_EQ(masked->get(24, 24), at48->get(24, 24));

  // 167: scale 5 at offset 3, so the right and bottom margins are 4 pixels.
  auto at167 = AppIcon::scale(*composition, 167, IconFit::integer, background.get());
  EXPECT_EQ(at167->get(3, 3), composition->get(0, 0));
  EXPECT_EQ(at167->get(162, 162), composition->get(31, 31));
  // Column 163 is the first one past 3 + 32 * 5, so it continues background column 31. The row is
  // (100 - 3) / 5 = 19.
  EXPECT_EQ(at167->get(163, 100), background->get(31, (100 - 3) / 5));
  EXPECT_EQ(at167->get(2, 2), background->get(0, 0));

  // Fill: each of the 32 source columns covers 1 or 2 of 48.
  std::vector<int> covered(32, 0);
  // Integer division picks the source column: x = 0 and 1 read column 0, x = 2 reads column 1, and
  // x = 3 starts column 2. Uneven pixel widths are the price of filling a side that is not a
  // multiple of 32.
  for (int x = 0; x < 48; ++x) ++covered[static_cast<std::size_t>(x * 32 / 48)];
  for (int c : covered) EXPECT_TRUE(c == 1 || c == 2);
  auto fill = AppIcon::scale(*composition, 48, IconFit::fill);
  for (int x = 0; x < 48; ++x) EXPECT_EQ(fill->get(x, 20), composition->get(x * 32 / 48, 20 * 32 / 48)) << x;
  // A side of 0 is refused with an exception and does not yield an empty picture.
  EXPECT_THROW(AppIcon::scale(*composition, 0, IconFit::fill), RangeError);
}

// Masks are tested by position within a given side, so the same shape serves any size. The pairs
// near the corners fix how far a curve cuts in: on 48 pixels the ios mask drops (1, 1) but keeps
// (4, 4).
TEST(AppIcon, MasksCutTheirCorners) {
  struct Case {
    IconMask mask;
    int x, y;
    bool inside;
  };
  const std::vector<Case> cases = {
      {IconMask::circle, 0, 0, false},    {IconMask::circle, 24, 0, true},   {IconMask::circle, 24, 24, true},
      {IconMask::squircle, 0, 0, false},  {IconMask::squircle, 2, 24, true}, {IconMask::rounded, 0, 0, false},
      {IconMask::rounded, 24, 0, true},   {IconMask::ios, 1, 1, false},      {IconMask::ios, 4, 4, true},
      // The drop: large corners except a small one at the bottom right.
      {IconMask::drop, 2, 2, false},      {IconMask::drop, 45, 45, true},    {IconMask::drop, 47, 47, false},
      {IconMask::drop, 45, 2, false},     {IconMask::drop, 2, 45, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AppIcon::inside(c.mask, 48, c.x, c.y), c.inside)
        << kIconMasks.name(c.mask) << " " << c.x << "," << c.y;
  }
  PixelBuffer full(48, 48, std::vector<Color>(48 * 48, kInk));
  // Works in place: pixels outside the shape become 0 and those inside keep their colour.
  AppIcon::applyMask(full, IconMask::circle);
  EXPECT_EQ(full.get(0, 0), 0u);
  EXPECT_EQ(full.get(24, 24), kInk);
}

TEST(AppIcon, DescribesEachSizeUnderEachFit) {
  struct Case {
    int size;
    IconFit fit;
    std::string text;
  };
  // The factor is size / 32. Fill shows it with two decimals unless it is whole: 167 / 32 =
  // 5.21875 becomes 5.22. Integer fit shows the whole factor, then either a check mark or the
  // margin, given as two numbers when the sides differ: 167 - 5 * 32 = 7 splits into 3 and 4.
  const std::vector<Case> cases = {
      {48, IconFit::fill, "48 px · ×1.50"},          {1024, IconFit::fill, "1024 px · ×32"},
      {167, IconFit::fill, "167 px · ×5.22"},        {96, IconFit::integer, "96 px · ×3 ✓"},
      {48, IconFit::integer, "48 px · ×1 + lề 8"},   {167, IconFit::integer, "167 px · ×5 + lề 3/4"},
      {512, IconFit::integer, "512 px · ×16 ✓"},
  };
  for (const auto& c : cases) EXPECT_EQ((IconTarget{"Android", "x", c.size}.describe(c.fit)), c.text);
  EXPECT_TRUE((IconTarget{"iOS", "x", 96}.exact()));
  // This is the total left over along one axis, not the margin on one side.
  EXPECT_EQ((IconTarget{"iOS", "x", 167}.margin()), 7);
}

// Keeps the order of the files, so comparing names also checks the order of export.
std::vector<std::string> namesOf(const std::vector<ExportFile>& files) {
  std::vector<std::string> names;
  for (const auto& f : files) names.push_back(f.name);
  return names;
}

TEST(AppIcon, ExportsTheFileSetOfTheChosenTargets) {
  const AppIconSpec spec = checkerSpec();
  const auto& all = IconTarget::all();
  const auto files = AppIcon::exportFiles(spec, {all.begin(), all.end()}, IconFit::integer);
  std::vector<std::string> expected;
  // An Android launcher target yields three pictures in this fixed order. Later checks index into
  // the list and depend on it.
  for (std::string d : {"mdpi", "hdpi", "xhdpi", "xxhdpi", "xxxhdpi"}) {
    for (std::string f : {"ic_launcher.png", "ic_launcher_foreground.png", "ic_launcher_background.png"}) {
      expected.push_back("android/res/mipmap-" + d + "/" + f);
    }
  }
  expected.push_back("android/play_store_512.png");
  for (int s : {120, 180, 152, 167, 1024}) expected.push_back("ios/AppIcon.appiconset/Icon-" + std::to_string(s) + ".png");
  // The two description files follow the pictures, after the last target.
  expected.push_back("android/res/mipmap-anydpi-v26/ic_launcher.xml");
  expected.push_back("ios/AppIcon.appiconset/Contents.json");
  EXPECT_EQ(namesOf(files), expected);
  // Five densities with three pictures make 15, then come one store icon, five iOS icons and two
  // description files.
  EXPECT_EQ(files.size(), 23u);

  struct SizeCase {
    std::string name;
    int side;
  };
  // Adaptive layers are larger than the launcher icon by 108 / 48: a side of 48 gives 108, and 192
  // gives 432.
  for (const auto& c : std::vector<SizeCase>{{"android/res/mipmap-mdpi/ic_launcher.png", 48},
                                             {"android/res/mipmap-mdpi/ic_launcher_foreground.png", 108},
                                             {"android/res/mipmap-mdpi/ic_launcher_background.png", 108},
                                             {"android/res/mipmap-xxxhdpi/ic_launcher_foreground.png", 432},
                                             {"android/play_store_512.png", 512},
                                             {"ios/AppIcon.appiconset/Icon-1024.png", 1024}}) {
    const auto it = std::find_if(files.begin(), files.end(), [&](const ExportFile& f) { return f.name == c.name; });
    // Stops the test here if the name is missing, because the iterator is read on the next line.
    ASSERT_NE(it, files.end()) << c.name;
    const auto image = Png::decode(it->bytes);
    EXPECT_EQ(image->width(), c.side) << c.name;
    EXPECT_EQ(image->height(), c.side) << c.name;
  }

  // The adaptive foreground at 48: the 72-pixel sprite layer centred on 108, transparent around it.
  const auto foreground = Png::decode(files[1].bytes);
  // A blank single pixel serves as the margin source. 72 holds the canvas twice with 8 left over,
  // and that band has to stay transparent, not repeat the background.
  const PixelBuffer clear(1, 1);
  const auto inner = AppIcon::scale(*AppIcon::foregroundLayer(spec), 72, IconFit::integer, &clear);
  for (int y = 0; y < 108; ++y) {
    for (int x = 0; x < 108; ++x) {
      // The 72-pixel layer starts at (108 - 72) / 2 = 18 and ends before 90.
      const bool centre = x >= 18 && y >= 18 && x < 90 && y < 90;
      ASSERT_EQ(foreground->get(x, y), centre ? inner->get(x - 18, y - 18) : 0u) << x << "," << y;
    }
  }
  // The store icon is not masked; the launcher icon is.
  EXPECT_NE(Png::decode(files[15].bytes)->get(0, 0), 0u);
  EXPECT_EQ(Png::decode(files[0].bytes)->get(0, 0), 0u);

  // Targets 6 and 10 are both iOS, so the Android description is left out and Contents.json is
  // written once for the two.
  EXPECT_EQ(namesOf(AppIcon::exportFiles(spec, {all[6], all[10]}, IconFit::fill)),
            (std::vector<std::string>{"ios/AppIcon.appiconset/Icon-120.png", "ios/AppIcon.appiconset/Icon-1024.png",
                                      "ios/AppIcon.appiconset/Contents.json"}));
  // The store icon alone brings no adaptive description, although it is an Android target.
  EXPECT_EQ(namesOf(AppIcon::exportFiles(spec, {all[5]}, IconFit::integer)),
            (std::vector<std::string>{"android/play_store_512.png"}));
  // A size outside the known targets is skipped, and with no picture left there is no
  // Contents.json either.
  EXPECT_TRUE(AppIcon::exportFiles(spec, {IconTarget{"iOS", "odd", 100}}, IconFit::integer).empty());
}

TEST(AppIcon, WritesTheAdaptiveXmlAndContentsJsonExactly) {
  const auto& all = IconTarget::all();
  const auto files = AppIcon::exportFiles(checkerSpec(), {all[0], all[9]}, IconFit::integer);
  // One Android density and one iOS size give three pictures plus one, then the XML at index 4 and
  // the JSON at 5. The check must stop the test, since both are indexed below.
  ASSERT_EQ(files.size(), 6u);
  EXPECT_EQ(std::string(files[4].bytes.begin(), files[4].bytes.end()),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<adaptive-icon xmlns:android=\"http://schemas.android.com/apk/res/android\">\n"
            "    <background android:drawable=\"@mipmap/ic_launcher_background\" />\n"
            "    <foreground android:drawable=\"@mipmap/ic_launcher_foreground\" />\n"
            "</adaptive-icon>\n");
  // The size is in points, not pixels: 83.5 points at scale 2x make the 167 pixels in the file
  // name. The keys come in alphabetical order and the text ends with a line break.
  EXPECT_EQ(std::string(files[5].bytes.begin(), files[5].bytes.end()),
            "{\n"
            "  \"images\": [\n"
            "    {\n"
            "      \"filename\": \"Icon-167.png\",\n"
            "      \"idiom\": \"ipad\",\n"
            "      \"scale\": \"2x\",\n"
            "      \"size\": \"83.5x83.5\"\n"
            "    }\n"
            "  ],\n"
            "  \"info\": {\n"
            "    \"author\": \"quorvel\",\n"
            "    \"version\": 1\n"
            "  }\n"
            "}\n");
}

// Outside readers on the whole set: every PNG valid at its size, the XML well formed, Contents.json
// shaped like an Xcode asset catalogue, and the ZIP listing the same files.
TEST(AppIcon, TheWholeSetReadsBackInOutsideTools) {
  // Missing tools fail the test and do not skip it, so an incomplete setup is noticed.
  ASSERT_TRUE(test::haveTool("pngcheck") && test::haveTool("xmllint") && std::filesystem::exists("/usr/bin/python3"))
      << "pngcheck, xmllint or python3 missing: run scripts/setup";
  const auto& all = IconTarget::all();
  const std::vector<IconTarget> targets(all.begin(), all.end());
  std::filesystem::path root;
  for (const auto& file : AppIcon::exportFiles(checkerSpec(), targets, IconFit::integer)) {
    // The slashes in the file name become folders below app_icon, so the set lies on disk as it
    // would in a project.
    const auto path = test::writeOutput("app_icon/" + file.name, file.bytes);
    if (file.name.ends_with(".png")) {
      // In quiet mode pngcheck prints only problems, so its output is useful as the failure
      // message.
      const auto [status, out] = test::run("pngcheck -q " + path.string());
      EXPECT_EQ(status, 0) << file.name << ": " << out;
      const auto side = Png::decode(file.bytes)->width();
      // Pillow prints the size as a tuple, for example (48, 48), and it must match the side that
      // Png::decode reports for the same bytes.
      const auto [pilStatus, size] = test::run("/usr/bin/python3 -c \"from PIL import Image;import sys;"
                                               "print(Image.open(sys.argv[1]).size)\" " + path.string());
      EXPECT_EQ(size, "(" + std::to_string(side) + ", " + std::to_string(side) + ")\n") << file.name;
    } else if (file.name.ends_with(".xml")) {
      const auto [status, out] = test::run("xmllint --noout --nonet " + path.string());
      EXPECT_EQ(status, 0) << out;
    } else {
      // Only Contents.json gets here. Python keeps the key order of the file, so the lists check
      // order too, and the idioms follow the targets 120, 180, 152, 167 and 1024.
      const auto [status, out] = test::pythonJson(
          path, "assert list(d) == ['images', 'info'], d; assert d['info'] == {'author': 'quorvel', 'version': 1};"
                "assert [list(i) for i in d['images']] == [['filename', 'idiom', 'scale', 'size']] * 5;"
                "assert [i['idiom'] for i in d['images']] == ['iphone', 'iphone', 'ipad', 'ipad', 'ios-marketing']");
      EXPECT_EQ(status, 0) << out;
    }
  }
  const auto zip = test::writeOutput("app_icon.zip", AppIcon::exportZip(checkerSpec(), targets, IconFit::integer));
  // testzip reads the entries and checks their checksums, returning None when none is damaged. The
  // printed number of names must equal the 23 exported files.
  const auto [status, out] = test::run("/usr/bin/python3 -c \"import zipfile,sys;z=zipfile.ZipFile(sys.argv[1]);"
                                       "assert z.testzip() is None;print(len(z.namelist()))\" " + zip.string());
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(out, "23\n");
}

}  // namespace app_icon_test
}  // namespace quorvel
