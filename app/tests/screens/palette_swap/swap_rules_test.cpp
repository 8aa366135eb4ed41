// The colour-variant screen's rules apart from its widgets: masses and kept colours from one scan per
// document revision, the naming of masses, the new-name rule, unique archive entries, and the export's
// sheets read back from the ZIP by Python's zipfile and PIL, within the 16384 px limit.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "app/src/screens/palette_swap/swap_colors.h"
#include "app/src/screens/palette_swap/swap_export.h"
#include "app/src/screens/palette_swap/swap_names.h"
#include "core/src/base/errors.h"
#include "core/src/model/document.h"

namespace quorvel {
namespace swap_rules_test {

constexpr Color kBlack = 0xFF101010;    // value below 0.2: kept, an outline
constexpr Color kWhite = 0xFFF8F8F8;    // value above 0.9, unsaturated: kept, a highlight
constexpr Color kRed = 0xFFD04040;
constexpr Color kGreen = 0xFF40C040;
constexpr Color kBlue = 0xFF3040B0;
constexpr Color kYellow = 0xFFF0E040;
constexpr Color kHalfRed = 0x80D04040;  // the same RGB as kRed, half transparent: a mass of its own

// A document of frames × layers, 4 × 2, whose cels hold the listed colours from the top-left on.
PixelDocumentPtr documentOf(int frames, int layers, const std::vector<std::vector<Color>>& cels) {
  DocumentOptions options;
  options.frameCount = frames;
  std::vector<std::string> names;
  for (int l = 0; l < layers; ++l) names.push_back("L" + std::to_string(l));
  options.layerNames = names;
  auto document = std::make_shared<PixelDocument>(4, 2, options);
  for (std::size_t i = 0; i < cels.size(); ++i) {
    const int frame = static_cast<int>(i) / layers;
    const int layer = static_cast<int>(i) % layers;
    for (std::size_t p = 0; p < cels[i].size(); ++p) {
      document->buffer(frame, layer)->set(static_cast<int>(p % 4), static_cast<int>(p / 4), cels[i][p]);
    }
  }
  return document;
}

std::vector<Color> massColors(const SwapColors& colors) {
  std::vector<Color> out;
  for (const ColorMass& mass : colors.masses) out.push_back(mass.color);
  return out;
}

TEST(SwapColors, SplitsMassesFromKeptColoursAcrossEveryCelAndNamesThem) {
  // Frame 1's second layer is hidden: its colour still counts.
  PixelDocumentPtr document = documentOf(2, 2, {{kBlack, kRed, kRed}, {kWhite}, {kGreen}, {kBlue, kHalfRed}});
  document->layers()[1]->visible = false;
  const SwapColors colors = scanSwapColors(*document);
  // Brightest first; the half-transparent red is its own mass (alpha is not part of luminance, so the
  // two reds keep the order they were first met in).
  EXPECT_EQ(massColors(colors), (std::vector<Color>{kGreen, kRed, kHalfRed, kBlue}));
  EXPECT_EQ(colors.kept, (std::vector<Color>{kBlack, kWhite}));  // darkest first
  EXPECT_EQ(keptName(kBlack), QStringLiteral("Nét viền"));
  EXPECT_EQ(keptName(kWhite), QStringLiteral("Điểm sáng"));

  struct Case {
    std::vector<Color> colors;
    QStringList names;
  };
  const Case cases[] = {
      {{kRed, kGreen, kBlue}, {QStringLiteral("Mảng sáng"), QStringLiteral("Mảng giữa"), QStringLiteral("Mảng tối")}},
      {{kRed, kBlue}, {QStringLiteral("Mảng 1"), QStringLiteral("Mảng 2")}},
      {{kRed, kGreen, kBlue, kYellow},
       {QStringLiteral("Mảng 1"), QStringLiteral("Mảng 2"), QStringLiteral("Mảng 3"), QStringLiteral("Mảng 4")}},
      {{kBlack, kWhite}, {}},  // only near-black and near-white: no masses at all
  };
  for (const Case& c : cases) {
    const SwapColors scanned = scanSwapColors(*documentOf(1, 1, {c.colors}));
    QStringList names;
    for (const ColorMass& mass : scanned.masses) names << mass.name;
    EXPECT_EQ(names, c.names);
  }
}

TEST(SwapColors, CacheScansOncePerRevisionAndSeesEveryChange) {
  PixelDocumentPtr document = documentOf(2, 1, {{kRed}, {kBlue}});
  SwapColorsCache cache;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(massColors(cache.of(*document)), (std::vector<Color>{kRed, kBlue}));
  EXPECT_EQ(cache.scans(), 1);
  // A pixel written into a cel of another frame.
  document->buffer(1, 0)->set(3, 1, kYellow);
  EXPECT_EQ(massColors(cache.of(*document)), (std::vector<Color>{kYellow, kRed, kBlue}));
  EXPECT_EQ(cache.scans(), 2);
  // A cel given another buffer (as linking or undoing a structure step does), same revision number.
  auto replacement = std::make_shared<PixelBuffer>(4, 2);
  replacement->set(0, 0, kGreen);
  document->cels[0][0] = std::make_shared<Cel>(replacement);
  EXPECT_EQ(massColors(cache.of(*document)), (std::vector<Color>{kYellow, kGreen, kBlue}));
  EXPECT_EQ(cache.scans(), 3);
  cache.of(*document);
  EXPECT_EQ(cache.scans(), 3);
}

TEST(SwapNames, NewNamesFilesAndUniqueEntries) {
  const std::vector<ColorVariant> variants{ColorVariant("lua", {}), ColorVariant("Băng giá", {})};
  struct Case {
    QString name;
    std::optional<QString> error;
  };
  const Case cases[] = {
      {QString(), QStringLiteral("Không được để trống")},
      {QStringLiteral("Variants"), QStringLiteral("Tên này dành cho sheet gộp")},
      {QStringLiteral("variants"), QStringLiteral("Tên này dành cho sheet gộp")},
      {QStringLiteral("Lửa"), QStringLiteral("Trùng tên tệp với biến thể đã có")},
      {QStringLiteral("bang gia"), QStringLiteral("Trùng tên tệp với biến thể đã có")},
      {QStringLiteral("Độc"), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SwapNames::newNameError(c.name, variants), c.error) << c.name.toStdString();

  EXPECT_EQ(SwapNames::fileOf(QStringLiteral("Slime xanh"), variants, -1), QStringLiteral("Slime xanh.png"));
  EXPECT_EQ(SwapNames::fileOf(QStringLiteral("Slime xanh"), variants, 1), QStringLiteral("Slime xanh_bang_gia.png"));

  struct Entries {
    QStringList names;
    QStringList unique;
  };
  const Entries entries[] = {
      {{"a.png", "b.png"}, {"a.png", "b.png"}},
      {{"a.png", "a.png", "a.png"}, {"a.png", "a_2.png", "a_3.png"}},
      // A suffix never takes a name that comes later in the list.
      {{"a.png", "a.png", "a_2.png"}, {"a.png", "a_3.png", "a_2.png"}},
      // Names that differ only in case clash once unpacked on most desktops.
      {{"A.png", "a.png"}, {"A.png", "a_2.png"}},
  };
  for (const Entries& e : entries) EXPECT_EQ(SwapNames::uniqueEntries(e.names), e.unique);
}

// Python's zipfile lists the archive and PIL gives each PNG's size and top-left pixel: "name WxH #rrggbbaa".
QStringList readBack(const Bytes& zip) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("out.zip"));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(reinterpret_cast<const char*>(zip.data()), qsizetype(zip.size()));
  file.close();
  QProcess python;
  python.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral("-c"),
                QStringLiteral("import sys, io, zipfile\nfrom PIL import Image\nz = zipfile.ZipFile(sys.argv[1])\n"
                               "assert z.testzip() is None\n"
                               "for i in z.infolist():\n"
                               "  im = Image.open(io.BytesIO(z.read(i))).convert('RGBA')\n"
                               "  r, g, b, a = im.getpixel((0, 0))\n"
                               "  print('%s %dx%d #%02x%02x%02x%02x' % (i.filename, im.width, im.height, r, g, b, a))\n"),
                path});
  EXPECT_TRUE(python.waitForFinished(60000));
  EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(SwapExport, WritesEverySheetAndTheStackedOneWithUniqueNames) {
  // Three frames of 4 × 2, red in the top-left of frame 0.
  PixelDocumentPtr document = documentOf(3, 1, {{kRed}, {kBlue}, {kGreen}});
  // Two variants whose names give the same file: the second entry gets "_2".
  SwapExport::Input input{document->snapshot(),
                          {ColorVariant("Lửa", ColorMap{{kRed, kYellow}}), ColorVariant("lua", ColorMap{{kRed, kBlue}})},
                          QStringLiteral("slime")};
  EXPECT_EQ(readBack(SwapExport::archive(input)),
            (QStringList{"slime.png 12x2 #d04040ff", "slime_lua.png 12x2 #f0e040ff", "slime_lua_2.png 12x2 #3040b0ff",
                         "slime_variants.png 12x6 #d04040ff"}));

  // No variants: the base sheet and a stacked sheet equal to it.
  input.variants.clear();
  const std::vector<ExportFile> files = SwapExport::files(input);
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].bytes, files[1].bytes);
}

TEST(SwapExport, RefusesAStackedSheetOverTheSideLimit) {
  // 512 px high: 32 sheets fill 16384 px exactly, a 33rd passes it.
  auto document = std::make_shared<PixelDocument>(1, 512);
  std::vector<ColorVariant> variants(31, ColorVariant("v", {}));
  SwapExport::Input input{document, variants, QStringLiteral("tall")};
  EXPECT_EQ(SwapExport::files(input).size(), 33u);
  input.variants.emplace_back("w", ColorMap{});
  try {
    SwapExport::files(input);
    FAIL() << "no error";
  } catch (const ArgumentError& error) {
    EXPECT_STREQ(error.what(), "Sheet 1x16896 exceeds 16384 px");
  }
}

}  // namespace swap_rules_test
}  // namespace quorvel
