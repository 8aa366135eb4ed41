// What the checkout sells: the licence a requested id becomes (a tip only for free projects), its price
// and name, and the package only with an order for a paid project.
#include <gtest/gtest.h>

#include "app/src/data/community/checkout_rules.h"
#include "app/src/data/community/community_seed.h"
#include "app/tests/support/seed_project.h"
#include "core/src/base/errors.h"

namespace quorvel {
namespace checkout_rules_test {

using namespace Qt::StringLiterals;
using test::seedProject;

// A paid and a free seed project go through the rules in the order a checkout needs them:
// licenseFor settles which licence is sold, and its answer is the input to price and licenseName.
// The edge cases follow, then the package, which a paid project gives only with an order.
TEST(CheckoutRulesTest, TipsOnlyForFreeProjectsAndPaidPackagesOnlyWithAnOrder) {
  const CommunityProject paid = seedProject(u"hiep-si"_s);
  const CommunityProject free = seedProject(u"binh-mau"_s);
  struct Case {
    const CommunityProject* project;
    QString requested;
    QString sold;
    Vnd price;
    QString name;
  };
  // The paid project keeps per and com, while tip and the unknown gold become com at 149000. The
  // free one sells a tip at 20000 even when com is asked for.
  const Case cases[] = {
      {&paid, u"per"_s, u"per"_s, 49000, u"Cá nhân"_s},
      {&paid, u"com"_s, u"com"_s, 149000, u"Thương mại"_s},
      {&paid, u"tip"_s, u"com"_s, 149000, u"Thương mại"_s},
      {&paid, u"gold"_s, u"com"_s, 149000, u"Thương mại"_s},
      {&free, u"com"_s, u"tip"_s, 20000, u"Ủng hộ"_s},
      {&free, u"tip"_s, u"tip"_s, 20000, u"Ủng hộ"_s},
  };
  for (const Case& c : cases) {
    const QString sold = CheckoutRules::licenseFor(*c.project, c.requested);
    EXPECT_EQ(sold, c.sold) << c.requested.toStdString();
    EXPECT_EQ(CheckoutRules::price(*c.project, sold), c.price);
    EXPECT_EQ(CheckoutRules::licenseName(*c.project, sold), c.name);
  }
  CommunityProject bare = paid;
  bare.licenses.clear();
  EXPECT_EQ(CheckoutRules::licenseFor(bare, u"tip"_s), QString()) << "nothing to sell, and never a tip";
  // Given directly, an unknown id is its own name and costs 49000, the price of per, whereas
  // licenseFor would have turned it into com at 149000. Settle the licence first.
  EXPECT_EQ(CheckoutRules::licenseName(paid, u"gold"_s), u"gold"_s);
  EXPECT_EQ(CheckoutRules::price(paid, u"gold"_s), 49000);

  EXPECT_TRUE(CheckoutRules::offersPackage(free, std::nullopt));
  EXPECT_FALSE(CheckoutRules::offersPackage(paid, std::nullopt));
  // package throws where offersPackage is false, so callers must ask before they fetch.
  EXPECT_THROW(CheckoutRules::package(paid, std::nullopt), StateError);
  const CommunityOrder order{u"QV-20260305-0418"_s, u"com"_s, {149000, {}}};
  EXPECT_TRUE(CheckoutRules::offersPackage(paid, order));
  EXPECT_FALSE(CheckoutRules::package(paid, order).empty());
  EXPECT_FALSE(CheckoutRules::package(free, std::nullopt).empty());
}

}  // namespace checkout_rules_test
}  // namespace quorvel
