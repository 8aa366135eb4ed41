// The new-canvas form as a value: what a query gives, how sizes are read and clamped, how the locked
// ratio moves the other side, and the project request it turns into.
#include <gtest/gtest.h>

#include <optional>

#include "app/src/screens/new_canvas/new_canvas_form.h"

namespace quorvel {
namespace new_canvas_form_test {

using namespace Qt::StringLiterals;

// A size that does not parse falls back to 32, while one that parses is clamped to 1–512: "12px"
// gives 32, "1000" gives 512. One size fills both sides, so each case needs a single expected
// side.
TEST(NewCanvasForm, FromQueryTable) {
  struct Case {
    QMap<QString, QString> query;
    QString name;
    ProjectKind kind;
    int side;
  };
  // One character over the limit of 64. A query name that is too long is replaced by the default
  // name, not cut to fit.
  const QString tooLong(65, u'a');
  // Kinds match by exact case, so "Tileset" falls back to animation. A tileset ignores the name in
  // the query: "hero" with kind tileset still gives tileset_moi. The padded "  hero " comes
  // through with its spaces, because trimming waits until toSpec.
  const Case cases[] = {
      {{}, u"nhan_vat_moi"_s, ProjectKind::animation, 32},
      {{{u"size"_s, u"0"_s}}, u"nhan_vat_moi"_s, ProjectKind::animation, 1},
      {{{u"size"_s, u"-7"_s}}, u"nhan_vat_moi"_s, ProjectKind::animation, 1},
      {{{u"size"_s, u"1000"_s}}, u"nhan_vat_moi"_s, ProjectKind::animation, 512},
      {{{u"size"_s, u"512"_s}}, u"nhan_vat_moi"_s, ProjectKind::animation, 512},
      {{{u"size"_s, u" 64 "_s}}, u"nhan_vat_moi"_s, ProjectKind::animation, 64},
      {{{u"size"_s, u"abc"_s}}, u"nhan_vat_moi"_s, ProjectKind::animation, 32},
      {{{u"size"_s, u"12px"_s}}, u"nhan_vat_moi"_s, ProjectKind::animation, 32},
      {{{u"size"_s, u""_s}}, u"nhan_vat_moi"_s, ProjectKind::animation, 32},
      // Digits beyond the int range do not parse, so they do not reach the clamp either.
      {{{u"size"_s, u"99999999999999999999"_s}}, u"nhan_vat_moi"_s, ProjectKind::animation, 32},
      {{{u"kind"_s, u"tileset"_s}}, u"tileset_moi"_s, ProjectKind::tileset, 32},
      {{{u"kind"_s, u"Tileset"_s}}, u"nhan_vat_moi"_s, ProjectKind::animation, 32},
      {{{u"kind"_s, u"sprite"_s}}, u"nhan_vat_moi"_s, ProjectKind::sprite, 32},
      {{{u"size"_s, u"128"_s}, {u"kind"_s, u"tileset"_s}}, u"tileset_moi"_s, ProjectKind::tileset, 128},
      {{{u"name"_s, u"  hero "_s}}, u"  hero "_s, ProjectKind::animation, 32},
      {{{u"name"_s, u"a/b"_s}}, u"nhan_vat_moi"_s, ProjectKind::animation, 32},
      {{{u"name"_s, tooLong}}, u"nhan_vat_moi"_s, ProjectKind::animation, 32},
      {{{u"name"_s, u"hero"_s}, {u"kind"_s, u"sprite"_s}}, u"hero"_s, ProjectKind::sprite, 32},
      {{{u"name"_s, u"hero"_s}, {u"kind"_s, u"tileset"_s}}, u"tileset_moi"_s, ProjectKind::tileset, 32},
      {{{u"palette"_s, u"x"_s}, {u"custom"_s, u"1"_s}, {u"other"_s, u"y"_s}}, u"nhan_vat_moi"_s,
       ProjectKind::animation, 32},
  };
  for (const Case& c : cases) {
    const NewCanvasForm form = NewCanvasForm::fromQuery(c.query);
    // QMap returns keys and values in the same key order, so the two joined lists line up in a
    // failure message.
    SCOPED_TRACE(testing::Message() << c.query.keys().join(u',').toStdString() << " = "
                                    << c.query.values().join(u',').toStdString());
    EXPECT_EQ(form.name(), c.name);
    EXPECT_EQ(form.kind(), c.kind);
    EXPECT_EQ(form.width(), c.side);
    EXPECT_EQ(form.height(), c.side);
    // These three hold for every query in the table, including the last one, which carries palette
    // and custom entries: the form starts locked, on Sweetie, with no custom palette.
    EXPECT_TRUE(form.lockRatio());
    EXPECT_EQ(form.choice(), PaletteChoice::sweetie);
    EXPECT_EQ(form.customPalette(), nullptr);
  }
}

// Unlike fromQuery, which falls back to 32, parseSize answers 1 for text it cannot read. The int
// limit shows the difference between clamping and failing: 2147483647 parses and clamps to 512,
// 2147483648 does not parse and gives 1.
TEST(NewCanvasForm, ParseSizeReadsDigitsWithoutThrowing) {
  struct Case {
    QString text;
    int size;
  };
  const Case cases[] = {
      {u""_s, 1},         {u"   "_s, 1},       {u"0"_s, 1},     {u"-3"_s, 1},  {u"007"_s, 7},
      {u" 48 "_s, 48},    {u"+16"_s, 16},      {u"512"_s, 512}, {u"513"_s, 512}, {u"600"_s, 512},
      {u"999"_s, 512},    {u"2147483647"_s, 512}, {u"2147483648"_s, 1}, {u"-2147483648"_s, 1},
      {u"99999999999999999999999"_s, 1}, {u"1e3"_s, 1},  {u"0x10"_s, 1}, {u"1 2"_s, 1}, {u"-"_s, 1},
      {u"٣"_s, 1},  // a digit of another script is not a decimal digit here
  };
  for (const Case& c : cases) EXPECT_EQ(NewCanvasForm::parseSize(c.text), c.size) << c.text.toStdString();
  // Written as a subtraction because 2147483648 alone does not fit an int, so negating that
  // literal would not be an int expression. parseInt itself does not clamp: it returns the lowest
  // int whole, and one below it gives nullopt.
  EXPECT_EQ(NewCanvasForm::parseInt(u"-2147483648"_s), std::optional<int>(-2147483647 - 1));
  EXPECT_EQ(NewCanvasForm::parseInt(u"-2147483649"_s), std::nullopt);
}

// The other side is the edited side times the ratio of the receiver's current sides, rounded, then
// clamped to 1–512. From 48 × 32, a width of 25 asks for 25 · 32 / 48 = 16.67 and gives 17.
// Clamping can change the ratio itself: 64 × 32 with a height of 512 ends at 512 × 512, and later
// edits follow 1 : 1.
TEST(NewCanvasForm, LockedRatioRewritesOnlyTheOtherSide) {
  struct Case {
    int width, height;
    bool lock;
    bool editWidth;
    int value;
    int expectWidth, expectHeight;
  };
  const Case cases[] = {
      {32, 16, true, true, 64, 64, 32},
      {32, 16, true, true, 1, 1, 1},  // 0.5 rounds away from zero
      {64, 32, true, true, 512, 512, 256},
      {64, 32, true, false, 512, 512, 512},  // asks for 1024, clamped
      {32, 16, true, false, 5, 10, 5},
      {48, 32, true, true, 25, 25, 17},     // 16.67
      {48, 32, true, false, 3, 5, 3},       // 4.5 rounds up
      {32, 16, true, true, 600, 512, 256},  // the edited side is clamped before the ratio
      {32, 16, true, true, 0, 1, 1},
      {32, 16, false, true, 64, 64, 16},
      {32, 16, false, false, 100, 32, 100},
      {32, 16, false, true, 900, 512, 16},
  };
  for (const Case& c : cases) {
    // withSize takes both sides as given even though a default form is locked, so it can set up
    // any starting ratio.
    const NewCanvasForm before = NewCanvasForm().withSize(c.width, c.height).withLockRatio(c.lock);
    const NewCanvasForm after = c.editWidth ? before.withWidth(c.value) : before.withHeight(c.value);
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << (c.editWidth ? " w=" : " h=") << c.value);
    EXPECT_EQ(after.width(), c.expectWidth);
    EXPECT_EQ(after.height(), c.expectHeight);
    EXPECT_EQ(before.width(), c.width);  // the receiver is a value and stays
    EXPECT_EQ(after.lockRatio(), c.lock);
  }
  // After 1 × 1 the ratio is 1 : 1.
  EXPECT_EQ(NewCanvasForm().withSize(32, 16).withWidth(1).withWidth(40).height(), 40);
}

TEST(NewCanvasForm, PresetsAndSizeNote) {
  const NewCanvasForm tileset = NewCanvasForm::fromQuery({{u"size"_s, u"128"_s}, {u"kind"_s, u"tileset"_s}});
  EXPECT_EQ(tileset.sizeNote(), u"Kích thước ô: 16 px → 8 × 8 ô."_s);
  // Only whole tiles count: 40 / 16 gives 2 and 15 / 16 gives 0, so a side shorter than a tile is
  // reported as zero tiles.
  EXPECT_EQ(tileset.withSize(40, 15).sizeNote(), u"Kích thước ô: 16 px → 2 × 0 ô."_s);
  EXPECT_EQ(NewCanvasForm().sizeNote(), u"Kích thước phổ biến cho nhân vật: 16–64 px."_s);
  // A preset is square and bypasses the locked ratio. Through withWidth, 32 × 16 would have become
  // 256 × 128.
  const NewCanvasForm preset = NewCanvasForm().withSize(32, 16).withPreset(256);
  EXPECT_EQ(preset.width(), 256);
  EXPECT_EQ(preset.height(), 256);
}

// A name of nothing but spaces counts as empty and gets the same message. The name ".." is refused
// too, although it is neither blank nor too long.
TEST(NewCanvasForm, NameErrorFollowsValidation) {
  EXPECT_TRUE(NewCanvasForm().isValid());
  EXPECT_EQ(NewCanvasForm().withName(QString(65, u'x')).nameError(), std::optional(u"Tối đa 64 ký tự"_s));
  EXPECT_EQ(NewCanvasForm().withName(u"   "_s).nameError(), std::optional(u"Nhập tên dự án"_s));
  EXPECT_FALSE(NewCanvasForm().withName(u".."_s).isValid());
}

TEST(NewCanvasForm, ToSpecTable) {
  const PalettePtr catalogue = Palette::fromHex("Ink", {"#000000", "#ffffff", "#ff0000"});
  struct Case {
    const char* what;
    NewCanvasForm form;
    PalettePtr palette;
    bool indexed;
    QString label;
  };
  // The padded name checks that toSpec trims it, and the unequal sides would reveal a swap of
  // width and height.
  const NewCanvasForm base = NewCanvasForm().withName(u"  hero  "_s).withKind(ProjectKind::sprite).withSize(48, 20);
  // A custom palette wins over the choice, and a later withChoice drops it again, so the order of
  // the two calls decides the outcome. Free with the catalogue on top is indexed; the catalogue
  // followed by free is not.
  const Case cases[] = {
      {"sweetie", base, Palettes::sweetie16(), true, u"Sweetie 16"_s},
      {"pico", base.withChoice(PaletteChoice::pico), Palettes::pico8(), true, u"PICO-8"_s},
      {"game boy", base.withChoice(PaletteChoice::gameBoy), Palettes::gameBoy4(), true, u"Game Boy 4"_s},
      {"free", base.withChoice(PaletteChoice::free), PaletteChoices::freeSwatches(), false, u"Không giới hạn"_s},
      {"catalogue over free", base.withChoice(PaletteChoice::free).withCustom(catalogue), catalogue, true, u"Ink"_s},
      {"choice detaches the catalogue", base.withCustom(catalogue).withChoice(PaletteChoice::free),
       PaletteChoices::freeSwatches(), false, u"Không giới hạn"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const NewProjectSpec spec = c.form.toSpec();
    EXPECT_EQ(spec.name, u"hero"_s);
    EXPECT_EQ(spec.kind, ProjectKind::sprite);
    EXPECT_EQ(spec.width, 48);
    EXPECT_EQ(spec.height, 20);
    // This compares pointers: the request must carry the very palette object of the choice or the
    // catalogue, and an equal copy would fail.
    EXPECT_EQ(spec.palette, c.palette);
    EXPECT_EQ(spec.indexed, c.indexed);
    EXPECT_EQ(spec.tag, std::nullopt);
    EXPECT_EQ(c.form.paletteLabel(), c.label);
    EXPECT_EQ(c.form.isFreeColour(), !c.indexed);
  }
  // withCustom keeps the choice beneath it.
  EXPECT_EQ(base.withChoice(PaletteChoice::pico).withCustom(catalogue).choice(), PaletteChoice::pico);
}

TEST(PaletteChoice, FreeSwatchesAreTheEightColoursInOrder) {
  const PalettePtr& free = PaletteChoices::freeSwatches();
  EXPECT_EQ(free, PaletteChoices::freeSwatches());  // built once and shared
  EXPECT_EQ(free->name(), "Không giới hạn");
  // An assertion, because front() and back() below are undefined on an empty list.
  ASSERT_EQ(free->colors().size(), 8u);
  EXPECT_EQ(free->colors().front(), Color(0xFFE06C75u));
  EXPECT_EQ(free->colors().back(), Color(0xFFABB2BFu));
  EXPECT_EQ(PaletteChoices::palette(PaletteChoice::sweetie)->colors().size(), 16u);
  EXPECT_EQ(PaletteChoices::palette(PaletteChoice::gameBoy)->colors().size(), 4u);
}

}  // namespace new_canvas_form_test
}  // namespace quorvel
