#include "core/src/util/enum_table.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

enum class Fruit { apple, blueBerry, cherry };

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
  EXPECT_EQ(kFruits.fromName("Cherry"), std::nullopt);
  EXPECT_EQ(kFruits.fromName("", Fruit::apple), Fruit::apple);
  EXPECT_EQ(kFruits.values(), (std::array<Fruit, 3>{Fruit::apple, Fruit::blueBerry, Fruit::cherry}));
  // A value cast from an out-of-range integer reads as the first row instead of past the table.
  EXPECT_EQ(kFruits.name(static_cast<Fruit>(7)), "apple");
}

TEST(EnumTable, DetectsRowsOutOfOrder) {
  constexpr EnumTable swapped{std::array<EnumRow<Fruit>, 2>{{{Fruit::blueBerry, "b"}, {Fruit::apple, "a"}}}};
  static_assert(!swapped.inOrder());
  constexpr EnumTable prefix{std::array<EnumRow<Fruit>, 2>{{{Fruit::apple, "a"}, {Fruit::blueBerry, "b"}}}};
  static_assert(prefix.inOrder());
  SUCCEED();
}

}  // namespace
}  // namespace quorvel
