/*
 * Follows text from font lookup to painted pixels: family keys must resolve to the embedded faces,
 * weights to their own cuts, and the type scale to fixed sizes, line heights and colours. The
 * later tests measure and draw with those styles, so they rely on the 24 px body line and the 16
 * px section label line that the scale table pins. Fallback is judged by the faces that shaping
 * really used, not by the names a font asks for.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include "design/src/qv_colors.h"
#include "design/src/qv_fonts.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"

namespace type_test {

// Every Vietnamese letter with its tone marks, in both cases, and some of the UI's own words.
const QString kVietnamese = QString::fromUtf8(
    "aàảãáạ ăằẳẵắặ âầẩẫấậ eèẻẽéẹ êềểễếệ iìỉĩíị oòỏõóọ ôồổỗốộ ơờởỡớợ uùủũúụ ưừửữứự yỳỷỹýỵ đ "
    "AÀẢÃÁẠ ĂẰẲẴẮẶ ÂẦẨẪẤẬ EÈẺẼÉẸ ÊỀỂỄẾỆ IÌỈĨÍỊ OÒỎÕÓỌ ÔỒỔỖỐỘ ƠỜỞỠỚỢ UÙỦŨÚỤ ƯỪỬỮỨỰ YỲỶỸÝỴ Đ "
    "Bút chì, Đổ màu, Hút màu, Đường thẳng, Hình elip — Đang lưu…");

// Families (lower case, sorted) of the faces that actually draw the text.
QStringList drawingFamilies(const QString& text, const QFont& font) {
  // Shaping splits the text into glyph runs by face, so a character taken from a fallback font
  // shows up as a second family. No width is set on the line, which keeps the whole text on it.
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList families;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    // Faces reached through a family key report the family in lower case.
    const QString family = run.rawFont().familyName().toLower();
    if (!families.contains(family)) families << family;
  }
  families.sort();
  return families;
}

TEST(Fonts, FamilyKeysResolveToTheEmbeddedFaces) {
  // Registration comes first and stops the test on failure, because every lookup below would then
  // fail for the same reason.
  ASSERT_TRUE(QvFonts::ensureRegistered());
  const QStringList available = QFontDatabase::families();
  EXPECT_TRUE(available.contains(QvFonts::plexSans));
  EXPECT_TRUE(available.contains(QvFonts::jetBrainsMono));

  QFont sans;
  sans.setFamily(QvFonts::sansKey);
  QFont mono;
  mono.setFamily(QvFonts::monoKey);
  EXPECT_EQ(QFontInfo(sans).family(), QvFonts::plexSans);
  EXPECT_EQ(QFontInfo(mono).family(), QvFonts::jetBrainsMono);
  EXPECT_EQ(QFontInfo(QvType::body().font()).family(), QvFonts::plexSans);
  EXPECT_EQ(QFontInfo(QvType::mono13().font()).family(), QvFonts::jetBrainsMono);
}

TEST(Fonts, WeightsPickTheirOwnFaces) {
  struct Case {
    // A reference avoids copying the shared styles. For the withWeight() entries, brace
    // initialisation keeps the temporary alive as long as the array; building a Case through a
    // constructor would leave the reference dangling.
    const QvTextStyle& style;
    const char* styleName;
  };
  const Case cases[] = {
      {QvType::body(), "Regular"},     {QvType::button(), "SemiBold"}, {QvType::title(), "Bold"},
      {QvType::mono13(), "Regular"},   {QvType::mono15(), "Bold"},     {QvType::sans().withWeight(500), "Medium"},
      {QvType::mono().withWeight(600), "SemiBold"},
  };
  for (const Case& c : cases) {
    // The raw font is the physical face, so its style name shows whether a real SemiBold or Medium
    // was picked rather than a neighbouring weight.
    const QRawFont raw = QRawFont::fromFont(c.style.font());
    EXPECT_EQ(raw.styleName(), QLatin1String(c.styleName)) << c.style.font().toString().toStdString();
  }
}

TEST(Fonts, VietnameseIsDrawnInPlexSans) {
  const QRawFont plex = QRawFont::fromFont(QvType::body().font());
  ASSERT_EQ(plex.familyName().toLower(), QvFonts::plexSans.toLower());
  // Going through single UTF-16 units is enough here, as no character in the text needs a
  // surrogate pair.
  for (QChar c : kVietnamese) EXPECT_TRUE(plex.supportsCharacter(c)) << "U+" << std::hex << int(c.unicode());
  // These three styles have weights 400, 600 and 700, so a letter absent from just one of the cuts
  // would bring in a second family.
  for (const QvTextStyle* style : {&QvType::body(), &QvType::button(), &QvType::display()}) {
    EXPECT_EQ(drawingFamilies(kVietnamese, style->font()), QStringList{QvFonts::plexSans.toLower()});
  }
}

TEST(Fonts, CharactersPlexLacksFallBackToJetBrainsMono) {
  // The macOS key caps of the shortcut texts: Plex has none of them, JetBrains Mono has all.
  const QString keyCaps = QString::fromUtf8("⌘⇧⌥");
  // A QRawFont answers for one face alone, without fallback, which is what makes the two checks
  // below meaningful.
  const QRawFont plex = QRawFont::fromFont(QvType::body().font());
  const QRawFont jetBrains = QRawFont::fromFont(QvType::mono().font());
  for (QChar c : keyCaps) {
    EXPECT_FALSE(plex.supportsCharacter(c));
    EXPECT_TRUE(jetBrains.supportsCharacter(c));
  }
  // The caption font lists only the sans key, as the scale table checks, so the fallback must come
  // from outside the font's own family list. The expected names are in sorted order, not in the
  // order the characters appear.
  EXPECT_EQ(drawingFamilies(QString::fromUtf8("Lưu ⌘S"), QvType::caption().font()),
            (QStringList{QvFonts::plexSans.toLower(), QvFonts::jetBrainsMono.toLower()}));
}

TEST(TypeScale, StylesCarryTheirSizesWeightsLineHeightsAndColours) {
  struct Case {
    const char* name;
    const QvTextStyle& style;
    const QString& family;
    int size;
    int weight;
    double lineHeightPx;
    double letterSpacing;
    QRgb color;
  };
  const QString& sans = QvFonts::sansKey;
  const QString& mono = QvFonts::monoKey;
  // Line heights are in pixels: 19.5 is 1.3 times 15 for sans, and 17.16 is 1.32 times 13 for
  // mono. Others are whole lines, such as 24 for the 15 px body.
  const Case cases[] = {
      {"sans", QvType::sans(), sans, 15, 400, 19.5, 0, QvColors::text},
      {"mono", QvType::mono(), mono, 13, 400, 17.16, 0, QvColors::text},
      {"display", QvType::display(), sans, 40, 700, 48, 0, QvColors::textStrong},
      {"title", QvType::title(), sans, 26, 700, 32, 0, QvColors::textStrong},
      {"titleSmall", QvType::titleSmall(), sans, 20, 700, 26, 0, QvColors::textStrong},
      {"lead", QvType::lead(), sans, 17, 400, 27, 0, QvColors::text},
      {"body", QvType::body(), sans, 15, 400, 24, 0, QvColors::text},
      {"bodySmall", QvType::bodySmall(), sans, 14, 400, 18.2, 0, QvColors::text},
      {"caption", QvType::caption(), sans, 13, 400, 16.9, 0, QvColors::textMuted},
      {"button", QvType::button(), sans, 15, 600, 19.5, 0, QvColors::text},
      {"sectionLabel", QvType::sectionLabel(), sans, 12, 600, 16, 0.96, QvColors::textMuted},
      {"mono12", QvType::mono12(), mono, 12, 400, 15.84, 0, QvColors::textMuted},
      {"mono13", QvType::mono13(), mono, 13, 400, 17.16, 0, QvColors::text},
      {"mono15", QvType::mono15(), mono, 15, 700, 19.8, 0, QvColors::textStrong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.style.font().families(), QStringList{c.family});
    EXPECT_EQ(c.style.size(), c.size);
    EXPECT_EQ(c.style.weight(), c.weight);
    EXPECT_NEAR(c.style.lineHeightPx(), c.lineHeightPx, 1e-9);
    EXPECT_DOUBLE_EQ(c.style.letterSpacing(), c.letterSpacing);
    EXPECT_EQ(c.style.color(), QColor(c.color));
  }
  // One shared instance per style.
  EXPECT_EQ(&QvType::body(), &QvType::body());
}

TEST(TypeScale, DerivedStylesKeepWhatTheyDoNotName) {
  const QvTextStyle derived = QvType::sectionLabel().withSize(11).withColor(QColor(QvColors::accent));
  EXPECT_EQ(derived.size(), 11);
  EXPECT_EQ(derived.weight(), 600);
  EXPECT_DOUBLE_EQ(derived.height(), QvType::sectionLabel().height());
  // Letter spacing is an absolute length and does not shrink with the size; scaled from 12 to 11
  // it would be 0.88.
  EXPECT_DOUBLE_EQ(derived.letterSpacing(), 0.96);
  EXPECT_EQ(derived.color(), QColor(QvColors::accent));
  EXPECT_EQ(QvType::sectionLabel().size(), 12);  // the shared style is untouched
}

TEST(Text, SectionLabelLaysOutSixteenPixelLinesWithLetterSpacing) {
  const QString label = QString::fromUtf8("LỚP VÀ NHÓM");
  const QSizeF spaced = QvText::measure(label, QvType::sectionLabel());
  EXPECT_DOUBLE_EQ(spaced.height(), 16.0);
  const QSizeF plain = QvText::measure(label, QvType::sectionLabel().withLetterSpacing(0));
  // The label has 11 characters, so spacing should add 0.96 * 11 = 10.56 px. The tolerance of two
  // spacings, 1.92 px, leaves room for how the line's end and rounding are counted.
  EXPECT_NEAR(spaced.width() - plain.width(), 0.96 * label.size(), 0.96 * 2);

  // Wrapped into lines of the style's height each; cut to one line with an ellipsis.
  const QString longText = QString::fromUtf8("Mọi tính năng của trình vẽ, giống nhau trên mọi thiết bị");
  const QSizeF wrapped = QvText::measure(longText, QvType::body(), 120);
  EXPECT_GE(wrapped.height(), 3 * 24.0);
  // An exact comparison works because multiples of 24 have no rounding error in a double.
  EXPECT_EQ(std::fmod(wrapped.height(), 24.0), 0.0);
  EXPECT_LE(wrapped.width(), 120.0);
  QvTextOptions oneLine;
  oneLine.maxLines = 1;
  oneLine.ellipsis = true;
  const QSizeF cut = QvText::measure(longText, QvType::body(), 120, oneLine);
  EXPECT_DOUBLE_EQ(cut.height(), 24.0);
  EXPECT_LE(cut.width(), 120.0);
  // A newline starts a new line even with no width given: 2 * 24 = 48.
  EXPECT_DOUBLE_EQ(QvText::measure(QStringLiteral("a\nb"), QvType::body()).height(), 48.0);
}

TEST(Text, GlyphsSitInsideTheirLineBoxes) {
  // Three body lines (24 px each) in a 72 px box: ink of each line stays inside its own box and
  // the extra leading falls on both sides of the glyphs.
  QImage image(200, 72, QImage::Format_ARGB32);
  // A new QImage has undefined pixels, so without this fill leftover memory could count as ink.
  image.fill(Qt::transparent);
  {
    // The inner block ends the painter before the pixels are read.
    QPainter painter(&image);
    QvText::draw(painter, QRectF(0, 0, 200, 72), QStringLiteral("Hg\nHg\nHg"), QvType::body(), QColor(Qt::white));
  }
  for (int line = 0; line < 3; ++line) {
    // -1 means no ink found yet; a line that was never drawn is caught by the assertion after the
    // scan.
    int top = -1, bottom = -1;
    for (int y = line * 24; y < (line + 1) * 24; ++y) {
      for (int x = 0; x < 200; ++x) {
        // The threshold ignores faint antialiasing. The break leaves only the current row, so
        // bottom ends up as the last row with ink.
        if (qAlpha(image.pixel(x, y)) > 64) {
          if (top < 0) top = y;
          bottom = y;
          break;
        }
      }
    }
    ASSERT_GE(top, 0) << "line " << line;
    EXPECT_GT(top, line * 24) << "leading above line " << line;
    EXPECT_LT(bottom, (line + 1) * 24 - 1) << "leading below line " << line;
  }
}

}  // namespace type_test
