/*
 * Checks lookups by value and by name, the fallback for values outside the table, and the row
 * order test. Lookups by value rely on rows standing in enumerator order, so the tables used for
 * them are checked with static_assert at compile time, and a wrong order stops the build.
 */
#include "core/src/util/enum_table.h"

#include <gtest/gtest.h>

#include "core/src/base/errors.h"

namespace quorvel {
namespace enum_table_test {

enum class Fruit { apple, blueBerry, cherry };

// The cherry row leaves out its label on purpose, so the tests can see it read back as empty.
constexpr EnumTable kFruits{std::array<EnumRow<Fruit>, 3>{{
    {Fruit::apple, "apple", "Táo"},
    {Fruit::blueBerry, "blueBerry", "Việt quất"},
    {Fruit::cherry, "cherry"},
}}};
static_assert(kFruits.inOrder());

TEST(EnumTable, LooksUpNamesLabelsAndValues) {
  EXPECT_EQ(kFruits.name(Fruit::blueBerry), "blueBerry");
  EXPECT_EQ(kFruits.label(Fruit::blueBerry), "Việt quất");
  EXPECT_EQ(kFruits.label(Fruit::cherry), "");
  EXPECT_EQ(kFruits.fromName("cherry"), Fruit::cherry);
  // Name matching is case-sensitive, and a miss without a fallback gives nullopt.
  EXPECT_EQ(kFruits.fromName("Cherry"), std::nullopt);
  EXPECT_EQ(kFruits.fromName("", Fruit::apple), Fruit::apple);
  EXPECT_EQ(kFruits.values(), (std::array<Fruit, 3>{Fruit::apple, Fruit::blueBerry, Fruit::cherry}));
  // A value cast from an out-of-range integer reads as the first row instead of past the table.
  EXPECT_EQ(kFruits.name(static_cast<Fruit>(7)), "apple");
}

TEST(EnumTable, StrictLookUpNamesTheUnknownValue) {
  EXPECT_EQ(kFruits.valueNamed("blueBerry"), Fruit::blueBerry);
  try {
    kFruits.valueNamed("Cherry");
    // Reached only if nothing was thrown.
    FAIL();
  } catch (const ArgumentError& error) {
    EXPECT_STREQ(error.what(), "No enum value with that name: \"Cherry\"");
  }
  EXPECT_THROW(kFruits.valueNamed(""), ArgumentError);
}

TEST(EnumTable, TextsAndExtrasFollowTheRowOfTheirValue) {
  struct Taste {
    int sweetness;
    std::string_view colour;
  };
  static constexpr EnumRow<Fruit, Taste> kRows[] = {
      {Fruit::apple, "apple", "Táo", {2, "red"}},
      {Fruit::blueBerry, "blueBerry", {}, {3, "blue"}},
      {Fruit::cherry, "cherry", "Anh đào", {4, "dark red"}},
  };
  constexpr EnumTable tastes{"Fruit", kRows};
  static_assert(tastes.inOrder());
  EXPECT_EQ(tastes.text(Fruit::blueBerry), "Fruit.blueBerry");
  EXPECT_EQ(tastes.extra(Fruit::cherry).sweetness, 4);
  EXPECT_EQ(tastes.extra(Fruit::blueBerry).colour, "blue");
  EXPECT_EQ(tastes.label(Fruit::blueBerry), "");
  // An out-of-range value takes its extra from the first row as well, hence apple's colour.
  EXPECT_EQ(tastes.extra(static_cast<Fruit>(9)).colour, "red");
}

TEST(EnumTable, DetectsRowsOutOfOrder) {
  constexpr EnumTable swapped{std::array<EnumRow<Fruit>, 2>{{{Fruit::blueBerry, "b"}, {Fruit::apple, "a"}}}};
  static_assert(!swapped.inOrder());
  // Two rows for a three-value enum still count as in order, so inOrder alone does not prove that
  // each enumerator has a row.
  constexpr EnumTable prefix{std::array<EnumRow<Fruit>, 2>{{{Fruit::apple, "a"}, {Fruit::blueBerry, "b"}}}};
  static_assert(prefix.inOrder());
  SUCCEED();
}

}  // namespace enum_table_test
}  // namespace quorvel
