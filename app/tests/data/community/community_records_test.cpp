// The derived values of the community and library records, the seed rules and the preview sprites.
#include <gtest/gtest.h>

#include "app/src/data/community/community_records.h"
#include "app/src/data/community/community_seed.h"
#include "app/tests/support/seed_project.h"
#include "app/src/data/community/library_records.h"
#include "app/src/data/community/preview_sprite.h"

namespace quorvel {
namespace community_records_test {

using namespace Qt::StringLiterals;
using test::seedProject;

// Records are built by hand or taken from the seed, and their derived values are compared with
// worked numbers, without a store or an event loop. The cases sit where a rule could slip:
// rounding at a half, empty lists, negative amounts and requests with several problems at once.
TEST(CommunityRecordsTest, QuotesRoundToWholeThousandsAndDraftsSplitTheCommercialPrice) {
  struct Quote {
    Vnd subtotal;
    double rate;
    Vnd total;
    Vnd discount;
  };
  // 149000 less 10% is 134100, which rounds to 134000, and the discount is the difference, 15000.
  // Halves round up, so 49500 at rate 0 becomes 50000 and the discount is -500: a discount may be
  // negative.
  for (const Quote& q : {Quote{149000, 0.1, 134000, 15000}, Quote{49500, 0, 50000, -500}, Quote{0, 0.1, 0, 0},
                         Quote{20000, 0.1, 18000, 2000}, Quote{1500, 0, 2000, -500}}) {
    const CheckoutQuote quote{q.subtotal, {u"X"_s, q.rate, {}}};
    EXPECT_EQ(quote.totalVnd(), q.total) << q.subtotal;
    EXPECT_EQ(quote.discountVnd(), q.discount) << q.subtotal;
  }
  struct Split {
    Vnd commercial;
    Vnd net;
    Vnd fee;
  };
  // The seller keeps 85%: 79000 gives 67150 and a fee of 11850. The parts are rounded separately,
  // so 10 gives 8.5 and 1.5, that is 9 and 2, which add up to 11.
  for (const Split& s : {Split{10, 9, 2}, Split{79000, 67150, 11850}, Split{0, 0, 0}}) {
    // The personal price of 5 is there to show that it does not enter the split.
    const ListingDraft draft = ListingDraft().copyWith({.personalPriceVnd = 5, .commercialPriceVnd = s.commercial});
    EXPECT_EQ(draft.netVnd(), s.net) << s.commercial;
    EXPECT_EQ(draft.feeVnd(), s.fee) << s.commercial;
  }
  EXPECT_EQ(StudioStats{}.peakVnd(), 0);
  // The peak has a floor of 0, so a range of negative values gives 0, not -1.
  EXPECT_EQ((StudioStats{StudioRange::week, {}, {-5, -1}}.peakVnd()), 0);
}

TEST(CommunityRecordsTest, LicencesCopiesAndSeedRules) {
  const CommunityProject hiepSi = seedProject(u"hiep-si"_s);
  EXPECT_EQ(hiepSi.license(u"com"_s)->priceVnd, 149000) << "written out, not three times the price";
  // No seed project lists a tip; the checkout offers it for free projects.
  for (const CommunityProject& p : CommunitySeed::projects()) EXPECT_FALSE(p.license(u"tip"_s)) << p.id.toStdString();
  const CommunityProject items = seedProject(u"vat-pham-rpg"_s);
  EXPECT_EQ(items.license(u"com"_s)->priceVnd, 237000);
  EXPECT_EQ(items.detail, u"16×16 · 48 sprite · 16 màu"_s);
  EXPECT_EQ(items.files[0].name, u"items_sheet.png"_s);
  EXPECT_EQ(items.licenseNote, u"CC BY 4.0 · ghi tên tác giả khi dùng"_s);
  EXPECT_TRUE(seedProject(u"slime-4-mau"_s).licenses.empty());
  // An empty optional keeps the old value, so liked is set while owned stays as it was.
  const CommunityProject copy = items.copyWith(true, std::nullopt);
  EXPECT_TRUE(copy.liked);
  EXPECT_TRUE(copy.owned) << "kept";
  EXPECT_EQ(copy.title, items.title);
}

TEST(CommunityRecordsTest, PreviewSpritesAndTheGeneratedGrass) {
  const auto& grass = PreviewSprites::rows(PreviewSprite::grass);
  ASSERT_EQ(grass.size(), 16u);
  EXPECT_EQ(grass[0], "lgtggtgglgglgtgg");
  EXPECT_EQ(grass[6], "dRRoRRRRdRRdRRoR");
  // Addresses are compared, not contents, so rows that were copied or built again would fail.
  EXPECT_EQ(&PreviewSprites::rows(PreviewSprite::grass), &grass) << "computed once and kept";
  for (PreviewSprite sprite : kPreviewSprites) {
    const PixelBufferPtr buffer = PreviewSprites::buffer(sprite);
    EXPECT_EQ(buffer->width(), 16);
    EXPECT_EQ(buffer->height(), 16);
    EXPECT_EQ(buffer->revision(), 0);
  }
  EXPECT_EQ(PreviewSprites::buffer(PreviewSprite::coin)->get(5, 2), 0xFF1A1C2Cu) << "k";
  EXPECT_EQ(PreviewSprites::buffer(PreviewSprite::heart)->get(2, 3), 0xFFF4F4F4u) << "w";
  // A pixel outside the heart is 0 in all its bytes, unlike the drawn ones, whose top byte is FF.
  EXPECT_EQ(PreviewSprites::buffer(PreviewSprite::heart)->get(0, 0), 0u);
}

TEST(CommunityRecordsTest, LibraryRecords) {
  struct Case {
    PublishRequest request;
    std::optional<QString> problem;
  };
  const QStringList six{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s};
  // The first request has no confirmation, no name and six tags, yet reports the confirmation, so
  // that check comes first. A name of spaces counts as missing. Four tags pass and a fifth is
  // refused.
  const Case cases[] = {
      {{u"p"_s, {}, six, PublishLicense::by, PublishVisibility::publicly, false}, u"Đánh dấu xác nhận để chia sẻ"_s},
      {{u"p"_s, u"   "_s, {}, PublishLicense::by, PublishVisibility::publicly, true}, u"Cần đặt tên bảng màu"_s},
      {{u"p"_s, u"x"_s, six.mid(0, 4), PublishLicense::by, PublishVisibility::publicly, true}, std::nullopt},
      {{u"p"_s, u"x"_s, six.mid(0, 5), PublishLicense::by, PublishVisibility::publicly, true}, u"Tối đa 4 thẻ"_s},
  };
  for (const Case& c : cases) EXPECT_EQ(c.request.problem(), c.problem);
  EXPECT_EQ(CommunitySeed::libraryPalettes().front().meta(), u"16 màu · retro · có sẵn"_s);
  EXPECT_EQ(LibrarySaved{}.count(), 0);
  const WalkTemplateSpec spec;
  // Eight frames of 32 px give the width of 256 and four directions the height of 128; with size
  // 16 and 4 frames, both sides are 64.
  EXPECT_EQ(spec.sheetLabel(), u"256 × 128 px"_s);
  EXPECT_EQ(spec.summary(), u"4 hướng × 8 khung = 32 khung"_s);
  EXPECT_EQ(spec.copyWith({.size = 16, .frames = 4}).sheetLabel(), u"64 × 64 px"_s);
  // public is a C++ keyword, so the enumerator is spelt publicly while its name stays public.
  EXPECT_EQ(PublishVisibilities::name(PublishVisibility::publicly), u"public"_s);
  EXPECT_EQ(PublishLicenses::tag(PublishLicense::viewOnly), u"chỉ xem"_s);
  EXPECT_EQ(CommunityKinds::tag(CommunityKind::ui), u"bộ UI"_s);
  EXPECT_EQ(StudioRanges::days(StudioRange::quarter), 90);
}

}  // namespace community_records_test
}  // namespace quorvel
