// The in-memory community back-end against its sample data: listing and searching, likes and follows,
// downloads and purchases (order numbers, discounts, one's own listing), the studio's listings, figures
// and wallet, and the library with publishing.
#include <gtest/gtest.h>

#include <QDateTime>

#include "app/src/data/community/fake_community_repository.h"
#include "app/src/util/currency_text.h"
#include "app/tests/support/future_outcome.h"
#include "core/src/base/errors.h"

namespace quorvel {
namespace fake_community_repository_test {

using namespace Qt::StringLiterals;
using test::failedWith;
using test::failureOf;
// The value of a call that completed before it returned.
constexpr auto now = [](const auto& future) -> decltype(auto) { return test::completedValue(future); };

// Keeps the projects' order, so a comparison with an expected list checks the sequence as well as
// the membership.
QStringList ids(const std::vector<CommunityProject>& projects) {
  QStringList out;
  for (const CommunityProject& p : projects) out << p.id;
  return out;
}

// The fixed moment the repository takes as now. Its date comes back in the order numbers as
// 20260305, so those can be compared as whole strings.
QDateTime march5() { return QDateTime(QDate(2026, 3, 5), QTime(10, 0)); }

// GoogleTest builds a new fixture for each test, so a like, purchase or withdrawal made in one
// test is gone in the next. That is why two tests can both expect 0418 as their first order
// number.
class FakeCommunityRepositoryTest : public ::testing::Test {
 protected:
  FakeCommunityRepository repo{[] { return march5(); }};
};

// The rows also fix the order within each tab. Hot sorts by likes; free, paid and following keep
// map order, which is the newest list read backwards. A kind or query only removes rows: the
// sprite row is the hot list with the other kinds left out.
TEST_F(FakeCommunityRepositoryTest, ListOrdersAndFiltersByTabKindAndQuery) {
  struct Case {
    const char* what;
    CommunityTab tab;
    std::optional<CommunityKind> kind;
    QString query;
    QStringList expected;
  };
  // An empty query filters nothing. The free and paid rows together hold the eight projects of the
  // hot row, three and five, so a project added to the samples changes several rows at once.
  const Case cases[] = {
      {"hot, by likes", CommunityTab::hot, std::nullopt, {},
       {u"slime-4-mau"_s, u"dong-xu-xoay"_s, u"tileset-rung"_s, u"hiep-si"_s, u"vat-pham-rpg"_s, u"binh-mau"_s,
        u"ui-trai-tim"_s, u"knight-idle"_s}},
      {"newest, map order reversed", CommunityTab::newest, std::nullopt, {},
       {u"knight-idle"_s, u"binh-mau"_s, u"tileset-rung"_s, u"ui-trai-tim"_s, u"dong-xu-xoay"_s, u"vat-pham-rpg"_s,
        u"slime-4-mau"_s, u"hiep-si"_s}},
      {"free", CommunityTab::free, std::nullopt, {}, {u"slime-4-mau"_s, u"dong-xu-xoay"_s, u"binh-mau"_s}},
      {"paid", CommunityTab::paid, std::nullopt, {},
       {u"hiep-si"_s, u"vat-pham-rpg"_s, u"ui-trai-tim"_s, u"tileset-rung"_s, u"knight-idle"_s}},
      {"following the two seed authors", CommunityTab::following, std::nullopt, {},
       {u"hiep-si"_s, u"slime-4-mau"_s, u"ui-trai-tim"_s, u"binh-mau"_s}},
      {"trimmed, case ignored", CommunityTab::hot, std::nullopt, u"  SLIME "_s, {u"slime-4-mau"_s}},
      {"the kind's tag", CommunityTab::newest, std::nullopt, u"hoạt ảnh"_s,
       {u"binh-mau"_s, u"dong-xu-xoay"_s, u"hiep-si"_s}},
      {"a kind", CommunityTab::hot, CommunityKind::sprite, {},
       {u"slime-4-mau"_s, u"vat-pham-rpg"_s, u"knight-idle"_s}},
      {"the author", CommunityTab::hot, std::nullopt, u"@TACGIA_E"_s, {u"tileset-rung"_s}},
      {"nothing", CommunityTab::hot, CommunityKind::ui, u"slime"_s, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ids(now(repo.list(c.tab, c.kind, c.query))), c.expected) << c.what;
  }
  // Default arguments come from the static type of the object, so the call goes through the base
  // class to use the defaults declared there. The first id tells hot from newest, which would
  // begin with knight-idle.
  CommunityRepository& anyBackEnd = repo;
  EXPECT_EQ(ids(now(anyBackEnd.list())).front(), u"slime-4-mau"_s) << "the defaults are hot, every kind, no query";
}

TEST_F(FakeCommunityRepositoryTest, LikesAndFollowsChangeWhatListsShow) {
  const CommunityProject liked = now(repo.toggleLike(u"hiep-si"_s));
  EXPECT_TRUE(liked.liked);
  EXPECT_EQ(liked.likes, 128) << "the user's own like is not counted";
  // Reads the project again by id, to show that the toggle changed the stored state and not just
  // the returned copy.
  EXPECT_TRUE(now(repo.byId(u"hiep-si"_s))->liked);
  EXPECT_FALSE(now(repo.toggleLike(u"hiep-si"_s)).liked);
  // An unknown id is an ordinary empty result when looking up, but a failed future when changing
  // something.
  EXPECT_FALSE(now(repo.byId(u"nope"_s)).has_value());
  EXPECT_EQ(failureOf(repo.toggleLike(u"nope"_s)), R"(Invalid argument (id): Unknown project: "nope")");

  // The result is the new state. The samples already follow @tacgia_a, so the first toggle ends
  // that and gives false, while @tacgia_e was not followed and gives true.
  EXPECT_FALSE(now(repo.toggleFollow(u"@tacgia_a"_s)));
  EXPECT_TRUE(now(repo.toggleFollow(u"@tacgia_e"_s)));
  EXPECT_EQ(now(repo.following()), (QStringList{u"@tacgia_b"_s, u"@tacgia_e"_s}));
  // Dropping @tacgia_a removes hiep-si and ui-trai-tim, and @tacgia_e brings tileset-rung. It
  // lands before binh-mau because the list keeps map order, not the order in which authors were
  // followed.
  EXPECT_EQ(ids(now(repo.list(CommunityTab::following, std::nullopt, {}))),
            (QStringList{u"slime-4-mau"_s, u"tileset-rung"_s, u"binh-mau"_s}));
}

TEST_F(FakeCommunityRepositoryTest, DownloadsOnlyFreeProjects) {
  // Owned projects come in map order and include paid ones such as vat-pham-rpg. Only hiep-si and
  // knight-idle are missing, which is why the refusal and purchase tests use those two.
  EXPECT_EQ(ids(now(repo.owned())), (QStringList{u"slime-4-mau"_s, u"vat-pham-rpg"_s, u"dong-xu-xoay"_s, u"ui-trai-tim"_s,
                                                 u"tileset-rung"_s, u"binh-mau"_s}));
  EXPECT_EQ(failureOf(repo.download(u"hiep-si"_s)), "Hiệp sĩ — bộ hoạt ảnh đầy đủ is for sale: use purchase()");
  EXPECT_TRUE(failedWith<StateError>(repo.download(u"hiep-si"_s)));
  EXPECT_FALSE(now(repo.byId(u"hiep-si"_s))->owned) << "a refused download changes nothing";
  EXPECT_TRUE(now(repo.download(u"binh-mau"_s)).owned) << "an owned free project downloads again";
  // An unknown id is an ArgumentError, while a known project that is for sale is a StateError, so
  // a caller can tell the two refusals apart.
  EXPECT_TRUE(failedWith<ArgumentError>(repo.download(u"nope"_s)));
}

TEST_F(FakeCommunityRepositoryTest, PurchasesNumberOrdersByDayAndApplyTheDiscount) {
  // The code is typed in lower case with spaces around it, and the order must carry the normalised
  // DEMOQ15.
  const CommunityOrder first = now(repo.purchase(u"hiep-si"_s, u"com"_s, u" demoq15 "_s));
  EXPECT_EQ(first.id, u"QV-20260305-0418"_s);
  EXPECT_EQ(first.license, u"com"_s);
  EXPECT_EQ(first.quote.subtotalVnd, 149000);
  // Ten percent of 149000 is 14900, which would leave 134100. The amounts are whole thousands
  // instead, 134000 and 15000, and still add up to the subtotal.
  EXPECT_EQ(first.quote.totalVnd(), 134000);
  EXPECT_EQ(first.quote.discountVnd(), 15000);
  EXPECT_EQ(first.quote.discount.code, u"DEMOQ15"_s);
  EXPECT_EQ(first.quote.discount.message, u"Đã áp dụng DEMOQ15 · giảm 10%"_s);
  EXPECT_TRUE(now(repo.byId(u"hiep-si"_s))->owned);

  // A blank code does not stop the purchase: the rate is 0 and the message is a hint. The personal
  // licence has its own price, 49000 against 149000 for the commercial one.
  const CommunityOrder second = now(repo.purchase(u"hiep-si"_s, u"per"_s, u"  "_s));
  EXPECT_EQ(second.id, u"QV-20260305-0419"_s) << "buying an owned project again takes a new number";
  EXPECT_EQ(second.quote.discount.rate, 0);
  EXPECT_EQ(second.quote.discount.message, u"Thử mã DEMOQ15"_s);
  EXPECT_EQ(second.quote.totalVnd(), 49000);

  // The licence must be checked before a number is taken. If the order were reversed, the next
  // purchase would get 0421 instead of 0420.
  EXPECT_EQ(failureOf(repo.purchase(u"vat-pham-rpg"_s, u"tip"_s, {})), R"(Invalid argument (licenseId): Unknown licence: "tip")");
  EXPECT_EQ(now(repo.purchase(u"vat-pham-rpg"_s, u"per"_s, {})).id, u"QV-20260305-0420"_s)
      << "a refused purchase takes no number";
}

TEST_F(FakeCommunityRepositoryTest, BuyingOnesOwnListingFailsBeforeAnyChange) {
  // The future is kept so that both the error type and its text are read from one call.
  const Future<CommunityOrder> own = repo.purchase(u"knight-idle"_s, u"per"_s, {});
  EXPECT_TRUE(failedWith<StateError>(own));
  EXPECT_EQ(failureOf(own), "knight_idle (của bạn) is your own listing: it cannot be bought");
  EXPECT_FALSE(now(repo.byId(u"knight-idle"_s))->owned);
  EXPECT_EQ(now(repo.purchase(u"hiep-si"_s, u"per"_s, {})).id, u"QV-20260305-0418"_s) << "no number was taken";
}

// A code that does not match is not a failure: the future completes with rate 0, an empty code and
// a message to show. Only the ends are trimmed, so the space inside "DEMO Q15" makes it invalid.
// An empty text is invalid here too, although a purchase accepts it.
TEST_F(FakeCommunityRepositoryTest, DiscountCodes) {
  struct Case {
    QString typed;
    QString code;
    double rate;
    QString message;
  };
  const QString invalid = u"Mã không hợp lệ hoặc đã hết hạn"_s;
  const Case cases[] = {
      {u"DEMOQ15"_s, u"DEMOQ15"_s, 0.1, u"Đã áp dụng DEMOQ15 · giảm 10%"_s},
      {u"  demoQ15\t"_s, u"DEMOQ15"_s, 0.1, u"Đã áp dụng DEMOQ15 · giảm 10%"_s},
      {u""_s, u""_s, 0, invalid},
      {u"DEMO Q15"_s, u""_s, 0, invalid},
  };
  for (const Case& c : cases) {
    const Discount d = now(repo.checkDiscount(c.typed));
    EXPECT_EQ(d.code, c.code) << c.typed.toStdString();
    // Exact comparison of doubles works because the expected rate is the same literal value, with
    // no arithmetic in between.
    EXPECT_EQ(d.rate, c.rate) << c.typed.toStdString();
    EXPECT_EQ(d.message, c.message) << c.typed.toStdString();
  }
}

TEST_F(FakeCommunityRepositoryTest, StudioStatsChartsAndPeaks) {
  struct Case {
    StudioRange range;
    std::size_t bars;
    Vnd peak;
    QString sales;
  };
  const Case cases[] = {
      {StudioRange::week, 7, 112000, u"13"_s},
      {StudioRange::month, 30, 101000, u"55"_s},
      {StudioRange::quarter, 45, 100000, u"162"_s},
  };
  for (const Case& c : cases) {
    const StudioStats stats = now(repo.studioStats(c.range));
    EXPECT_EQ(stats.chartVnd.size(), c.bars);
    EXPECT_EQ(stats.peakVnd(), c.peak);
    // Stops the test before the indexing below could read past the end of a shorter vector.
    ASSERT_EQ(stats.stats.size(), 4u);
    EXPECT_EQ(stats.stats[1].value, c.sales);
  }
  const StudioStats week = now(repo.studioStats(StudioRange::week));
  // The sixth bar, 112000, is the peak expected for the week above.
  EXPECT_EQ(week.chartVnd, (std::vector<Vnd>{31000, 68000, 52000, 36000, 20000, 112000, 71000}));
  EXPECT_EQ(week.stats[0].label, u"Doanh thu (sau phí)"_s);
  EXPECT_EQ(week.stats[0].value, u"389.000 ₫"_s);
  EXPECT_EQ(week.stats[2].delta, u"▼ 3%"_s);
  EXPECT_FALSE(week.stats[2].up);
  EXPECT_EQ(week.stats[3].value, u"+18"_s);
}

TEST_F(FakeCommunityRepositoryTest, StudioListingsAndSubmittedListings) {
  struct Case {
    StudioRange range;
    QString sales;
    QString earnings;
    QString downloads;
    QString tips;
  };
  // The earnings follow the sales at one amount per sale: 19 × 21250 = 403750 for the week and 161
  // × 21250 = 3421250 for the quarter.
  const Case cases[] = {
      {StudioRange::week, u"19 bán"_s, u"403.750 ₫"_s, u"252 tải"_s, u"+ 51.000 ₫ ủng hộ"_s},
      {StudioRange::quarter, u"161 bán"_s, u"3.421.250 ₫"_s, u"2184 tải"_s, u"+ 442.000 ₫ ủng hộ"_s},
  };
  for (const Case& c : cases) {
    const std::vector<StudioListing> listings = now(repo.studioListings(c.range));
    ASSERT_EQ(listings.size(), 4u);
    EXPECT_EQ(listings[0].sales, c.sales);
    EXPECT_EQ(listings[0].earnings, c.earnings);
    // The second listing is a free one, so the same two text fields carry other figures: downloads
    // in place of sales, and tips in place of earnings.
    EXPECT_EQ(listings[1].sales, c.downloads);
    EXPECT_EQ(listings[1].earnings, c.tips);
    EXPECT_EQ(listings[3].title, u"UI trái tim"_s);
  }

  ListingDraft draft{u"knight_idle"_s, ListingMode::paid, 25000, 79000, FreeLicense::by, {ListingOption::sheet}};
  const StudioListing submitted = now(repo.submitListing(draft));
  EXPECT_EQ(submitted.status, ListingStatus::review);
  // The listing shows the personal price, 25000, not the commercial 79000.
  EXPECT_EQ(submitted.price, u"25.000 ₫"_s);
  const std::vector<StudioListing> after = now(repo.studioListings(StudioRange::week));
  // The count stays at four because the submitted listing takes the place of the sample for the
  // same project. Its sales text is a dash, not the sample's figure.
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(after[0].title, u"Hiệp sĩ đứng thở"_s);
  EXPECT_EQ(after[0].status, ListingStatus::review) << "the stored listing replaces the sample";
  EXPECT_EQ(after[0].sales, u"—"_s);

  // Each copyWith changes only the named fields, so each refusal has a single cause: here a
  // commercial price of 0 while the personal price is still 25000.
  EXPECT_EQ(failureOf(repo.submitListing(draft.copyWith({.commercialPriceVnd = 0}))),
            "Prices must be positive when selling");
  EXPECT_EQ(failureOf(repo.submitListing(draft.copyWith({.projectId = u"x"_s}))), R"(Invalid argument (projectId): Unknown: "x")");
  // In free mode a personal price of 0 is accepted, and the commercial price left over from the
  // draft does not show: the price text is a dash.
  const StudioListing free = now(repo.submitListing(draft.copyWith({.projectId = u"coin_spin"_s, .mode = ListingMode::free,
                                                                    .personalPriceVnd = 0})));
  EXPECT_EQ(free.price, u"—"_s);
}

// A withdrawal takes the whole balance, so the second finds 0, which is below the minimum of
// 100000, and must leave the pending amount as it was.
TEST_F(FakeCommunityRepositoryTest, WithdrawOnceThenRefuse) {
  const StudioWallet paid = now(repo.withdraw());
  EXPECT_EQ(paid.balanceVnd, 0);
  EXPECT_EQ(paid.pendingVnd, 1245000);
  EXPECT_TRUE(paid.payoutAccount.endsWith(u"··8821"_s));
  const Future<StudioWallet> second = repo.withdraw();
  EXPECT_TRUE(failedWith<StateError>(second));
  EXPECT_EQ(failureOf(second), "Balance below " + formatVnd(100000).toStdString());
  EXPECT_EQ(now(repo.wallet()).pendingVnd, 1245000) << "the refusal changes nothing";
}

TEST_F(FakeCommunityRepositoryTest, LibraryPalettesSavedSetsAndFeatured) {
  EXPECT_EQ(now(repo.libraryPalettes({}, PaletteSizeFilter::all, u"Tất cả"_s)).size(), 11u);
  struct Case {
    QString query;
    PaletteSizeFilter size;
    QString style;
    QStringList names;
  };
  // Query, size and style must all match. PICO-8 passes as medium, so size does not follow the
  // number in a name. "12 MÀU" finds Rừng rêu 12, whose name has no "màu", so the search also
  // covers the description text and ignores case for Vietnamese letters.
  const Case cases[] = {
      {{}, PaletteSizeFilter::small, u"Tất cả"_s,
       {u"Game Boy 4"_s, u"Biển sâu 8"_s, u"Hoàng hôn 8"_s, u"Neon 8"_s, u"Sa mạc 6"_s, u"forest_game"_s}},
      {{}, PaletteSizeFilter::medium, u"Retro"_s, {u"Sweetie 16"_s, u"PICO-8"_s}},
      {u"12 MÀU"_s, PaletteSizeFilter::all, u"Tất cả"_s, {u"Rừng rêu 12"_s}},
      {u"cộng"_s, PaletteSizeFilter::large, u"Tất cả"_s, {}},
  };
  for (const Case& c : cases) {
    QStringList names;
    const std::vector<LibraryPalette> found = now(repo.libraryPalettes(c.query, c.size, c.style));
    for (const LibraryPalette& p : found) names << p.name;
    EXPECT_EQ(names, c.names) << c.query.toStdString();
  }
  const std::vector<LibraryPalette> featured = now(repo.featuredPalettes());
  ASSERT_EQ(featured.size(), 4u);
  EXPECT_EQ(featured[2].name, u"Sweetie 16"_s);
  EXPECT_TRUE(featured[2].saved);
  EXPECT_FALSE(featured[0].saved);
  EXPECT_EQ(featured[3].name, u"NES-like 12"_s);

  EXPECT_EQ(now(repo.toggleSavedPalette(u"Sweetie 16"_s)).palettes, QStringList{u"forest_game"_s});
  // A palette saved again goes to the end, after forest_game, rather than back to a fixed place.
  EXPECT_EQ(now(repo.toggleSavedPalette(u"Sweetie 16"_s)).palettes, (QStringList{u"forest_game"_s, u"Sweetie 16"_s}));
  const LibrarySaved brushes = now(repo.toggleBrush(u"Gạch"_s));
  EXPECT_EQ(brushes.brushes, (QStringList{u"Dither 50%"_s, u"Gạch"_s}));
  // The count spans both kinds: two palettes after the toggles above plus two brushes.
  EXPECT_EQ(brushes.count(), 4);
  EXPECT_EQ(now(repo.animTemplates()).size(), 6u);
  EXPECT_EQ(now(repo.brushPatterns()).front(), BrushPattern::dither50);
  EXPECT_EQ(now(repo.canvasTemplates()).size(), 8u);
  EXPECT_EQ(now(repo.tilesetTemplates()).back().name, u"Sa mạc"_s);
}

TEST_F(FakeCommunityRepositoryTest, PublishingTakesTheStyleFromTagsAndListsThePalette) {
  PublishRequest request{u"forest_game"_s, u"  Rừng của tôi "_s, {u"pixel"_s, u"retro"_s}, PublishLicense::cc0,
                         PublishVisibility::link, true};
  std::vector<int> progress;
  // The callback runs during the call itself, so the progress list is complete once the value is
  // there. It starts at 0 and ends at 100, both included.
  const PublishedPalette published = now(repo.publishPalette(request, [&](int p) { progress.push_back(p); }));
  EXPECT_EQ(progress, (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
  EXPECT_EQ(published.palette.name, u"Rừng của tôi"_s);
  EXPECT_EQ(published.palette.style, u"Retro"_s);
  EXPECT_EQ(published.palette.source, u"Của bạn"_s);
  EXPECT_EQ(published.palette.colors.size(), 8);
  EXPECT_EQ(published.visibility, PublishVisibility::link);
  // Must run before the loop below, which publishes under the same name again and could change the
  // count of one.
  const std::vector<LibraryPalette> found = now(repo.libraryPalettes(u"của tôi"_s, PaletteSizeFilter::all, u"Retro"_s));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].meta(), u"8 màu · retro · của bạn"_s);

  struct Case {
    QStringList tags;
    QString style;
  };
  // The first tag that names a style decides, and the match is case-sensitive: "Retro" is not
  // recognised and falls back to Tự nhiên, as an empty list does. In the second case "x" is passed
  // over and "tối" wins over the later "ấm".
  for (const Case& c : {Case{{u"Retro"_s}, u"Tự nhiên"_s}, Case{{u"x"_s, u"tối"_s, u"ấm"_s}, u"Tối"_s}, Case{{}, u"Tự nhiên"_s}}) {
    request.tags = c.tags;
    // An empty callback is allowed: publishing then reports no progress.
    EXPECT_EQ(now(repo.publishPalette(request, {})).palette.style, c.style) << c.tags.join(u',').toStdString();
  }

  // Cleared so that the empty list below proves that the refusal came before the first report, 0.
  progress.clear();
  request.confirmed = false;
  EXPECT_EQ(failureOf(repo.publishPalette(request, [&](int p) { progress.push_back(p); })), "Đánh dấu xác nhận để chia sẻ");
  EXPECT_TRUE(progress.empty());
  // Confirmed again, so that the unknown palette is the only reason left for the next refusal.
  request.confirmed = true;
  request.paletteId = u"none"_s;
  EXPECT_EQ(failureOf(repo.publishPalette(request, {})), R"(Invalid argument (paletteName): Unknown palette: "none")");
}

}  // namespace fake_community_repository_test
}  // namespace quorvel
