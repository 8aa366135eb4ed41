// Locations taken apart and turned into page stacks: every route of the table and its edge cases.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <tuple>

#include "app/src/routing/route_args.h"
#include "app/src/routing/route_table.h"
#include "app/src/routing/screens.h"

namespace quorvel {
namespace route_table_test {

using namespace Qt::StringLiterals;

// Path, query and the stored location are checked separately for each row. The trailing slash of
// /gallery/ is dropped while a lone / stays, an empty location gets the path /, and a fragment
// such as #top lands in neither path nor query. Letter case is kept.
TEST(RouteStateTest, SplitsPathAndDecodesQuery) {
  struct Case {
    QString location;
    QString path;
    // A list of pairs, not a map, so the comparison also covers the order of the parameters.
    QList<std::pair<QString, QString>> query;
  };
  // In query values a plus becomes a space and %2B becomes a real plus, so a+b reads as "a b" and
  // x=%2B as "+". A key without an equals sign, such as flag, gets an empty value, just like
  // empty=.
  const Case cases[] = {
      {u"/"_s, u"/"_s, {}},
      {u""_s, u"/"_s, {}},
      {u"/gallery/"_s, u"/gallery"_s, {}},
      {u"/gallery/new?size=32"_s, u"/gallery/new"_s, {{u"size"_s, u"32"_s}}},
      {u"/editor-loading?id=p1&then=/a/b"_s, u"/editor-loading"_s, {{u"id"_s, u"p1"_s}, {u"then"_s, u"/a/b"_s}}},
      {u"/main?id=p%201&name=a+b"_s, u"/main"_s, {{u"id"_s, u"p 1"_s}, {u"name"_s, u"a b"_s}}},
      {u"/main?id=%C4%91%E1%BB%93ng&x=%2B"_s, u"/main"_s, {{u"id"_s, u"đồng"_s}, {u"x"_s, u"+"_s}}},
      {u"/main?flag&empty="_s, u"/main"_s, {{u"flag"_s, u""_s}, {u"empty"_s, u""_s}}},
      {u"/main#top"_s, u"/main"_s, {}},
      {u"/Gallery"_s, u"/Gallery"_s, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location.toStdString());
    const RouteState state = RouteState::parse(c.location);
    // The location stays exactly as given, with its escapes, fragment and trailing slash; only
    // path and query are normalised.
    EXPECT_EQ(state.location, c.location);
    EXPECT_EQ(state.path, c.path);
    EXPECT_EQ(state.query, c.query);
  }
  // For a repeated key the last value wins, in the single lookup and in the map: x=1 followed by
  // x=3 gives 3.
  const RouteState repeated = RouteState::parse(u"/a?x=1&y=2&x=3"_s);
  EXPECT_EQ(repeated.queryParameter(u"x"_s), u"3"_s);
  EXPECT_EQ(repeated.queryParameter(u"z"_s), std::nullopt);
  EXPECT_EQ(repeated.queryParameters(), (QMap<QString, QString>{{u"x"_s, u"3"_s}, {u"y"_s, u"2"_s}}));
}

TEST(RouteStateTest, QueryIntegersAndTheOnboardingStep) {
  struct Case {
    QString text;
    // No value means the text is not an integer; the parser does not turn it into 0, so the caller
    // chooses the fallback.
    std::optional<qint64> value;
  };
  // Surrounding spaces, a sign and a 0x prefix are accepted: 0x1F is 1 * 16 + 15 = 31. A bare sign
  // or prefix, trailing letters, a decimal point and non-ASCII digits are refused. Both 64-bit
  // limits parse, but one past the maximum gives no value instead of wrapping.
  const Case ints[] = {
      {u"7"_s, 7},       {u" 7 "_s, 7},     {u"+2"_s, 2},    {u"-3"_s, -3},      {u"0x1F"_s, 31},
      {u"-0x10"_s, -16}, {u"x"_s, {}},      {u""_s, {}},     {u"1.5"_s, {}},     {u"7a"_s, {}},
      {u"0x"_s, {}},     {u"-"_s, {}},      {u"٣"_s, {}},    {u"9223372036854775807"_s, INT64_MAX},
      {u"-9223372036854775808"_s, INT64_MIN}, {u"9223372036854775808"_s, {}},
  };
  for (const Case& c : ints) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(parseQueryInt(c.text), c.value);
  }
  struct Step {
    QString location;
    int step;
  };
  // A missing or unreadable step counts as 0. 99999999999 fits in 64 bits but not in an int, so it
  // is clamped to INT_MAX. Both 7 and -4 pass through, so the result is not confined to the steps
  // that exist.
  const Step steps[] = {
      {u"/onboard"_s, 0}, {u"/onboard?step=x"_s, 0}, {u"/onboard?step=7"_s, 7}, {u"/onboard?step=1"_s, 1},
      {u"/onboard?step=99999999999"_s, INT_MAX}, {u"/onboard?step=-4"_s, -4},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.location.toStdString());
    EXPECT_EQ(onboardStepOf(RouteState::parse(s.location)), s.step);
  }
  // The community pages fall back to the knight set under the commercial licence.
  const std::tuple<QString, QString, QString> community[] = {
      {u"/checkout"_s, u"hiep-si"_s, u"com"_s},
      {u"/checkout?id=binh-mau&license=tip"_s, u"binh-mau"_s, u"tip"_s},
      {u"/checkout?id=&license="_s, QString(), QString()},
  };
  // The fallback is for absent parameters only: id= and license= are present but empty, and stay
  // empty. QString() equals any empty string, so null and empty are not told apart here.
  for (const auto& [location, id, license] : community) {
    SCOPED_TRACE(location.toStdString());
    EXPECT_EQ(communityIdOf(RouteState::parse(location)), id);
    EXPECT_EQ(licenseIdOf(RouteState::parse(location)), license);
  }
}

TEST(RouteTableTest, LocationsResolveToTheirPageStacks) {
  struct Page {
    // The path without its query: /gallery and /gallery?tab=2 share a key.
    QString key;
    QString screenId;
    // The spec for the placeholder, which can differ from the screen: PhoneProject has a route but
    // falls back to NotFound, and /trash has no screen id but its own spec.
    QString fallbackId;
    bool overlay = false;
  };
  struct Case {
    QString location;
    std::vector<Page> pages;
  };
  // Pages are listed from the bottom up. Matching is exact, so /Gallery, /gallery/old and gallery
  // without its slash all fall back to NotFound.
  const Case cases[] = {
      {u"/"_s, {{u"/"_s, u"Splash"_s, u"Splash"_s}}},
      {u"/gallery"_s, {{u"/gallery"_s, u"Gallery"_s, u"Gallery"_s}}},
      {u"/gallery?tab=2"_s, {{u"/gallery"_s, u"Gallery"_s, u"Gallery"_s}}},
      {u"/gallery/new?size=32"_s,
       {{u"/gallery"_s, u"Gallery"_s, u"Gallery"_s}, {u"/gallery/new"_s, u"NewCanvas"_s, u"NewCanvas"_s, true}}},
      {u"/onboard?step=2"_s, {{u"/onboard"_s, u"Onboard"_s, u"Onboard"_s}}},
      {u"/editor-loading?id=p1&state=error"_s, {{u"/editor-loading"_s, u"EditorLoading"_s, u"EditorLoading"_s}}},
      {u"/main?id=p1"_s, {{u"/main"_s, u"Main"_s, u"Main"_s}}},
      {u"/feature-sheet?tab=color"_s, {{u"/feature-sheet"_s, u"FeatureSheet"_s, u"FeatureSheet"_s}}},
      {u"/phone-project"_s, {{u"/phone-project"_s, u"PhoneProject"_s, u"NotFound"_s}}},
      {u"/phone-project?id=c1"_s, {{u"/phone-project"_s, u"PhoneProject"_s, u"NotFound"_s}}},
      {u"/trash"_s, {{u"/trash"_s, u""_s, u"Trash"_s}}},
      {u"/nowhere?a=1"_s, {{u"/nowhere"_s, u""_s, u"NotFound"_s}}},
      {u"/Gallery"_s, {{u"/Gallery"_s, u""_s, u"NotFound"_s}}},
      {u"/gallery/old"_s, {{u"/gallery/old"_s, u""_s, u"NotFound"_s}}},
      {u"gallery"_s, {{u"gallery"_s, u""_s, u"NotFound"_s}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location.toStdString());
    const std::vector<RoutePage> pages = RouteTable::resolve(c.location);
    // Stops on a mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(pages.size(), c.pages.size());
    for (size_t i = 0; i < pages.size(); ++i) {
      EXPECT_EQ(pages[i].key, c.pages[i].key);
      EXPECT_EQ(pages[i].screenId, c.pages[i].screenId);
      EXPECT_EQ(pages[i].fallback.id, c.pages[i].fallbackId);
      EXPECT_EQ(pages[i].overlay, c.pages[i].overlay);
      EXPECT_EQ(pages[i].state.location, c.location);  // every page sees the whole location
    }
  }
}

TEST(RouteTableTest, EveryRegistryEntryHasItsRoute) {
  for (const ScreenSpec& spec : Screens::all()) {
    SCOPED_TRACE(spec.id.toStdString());
    const std::vector<RoutePage> pages = RouteTable::resolve(spec.path);
    ASSERT_FALSE(pages.empty());
    // The entry's own page is the top one: /gallery/new resolves to the gallery first and
    // NewCanvas last.
    EXPECT_EQ(pages.back().screenId, spec.id);
    EXPECT_EQ(pages.back().fallback, spec);
  }
}

TEST(RouteTableTest, TrashAndNotFoundSpecs) {
  const ScreenSpec& trash = RouteTable::trashSpec();
  EXPECT_EQ(trash, (ScreenSpec{u"Trash"_s, u"/trash"_s, u"Đã xoá"_s, u"Thư viện"_s, 1366, 1024,
                               u"Dự án đã xoá được giữ 30 ngày trước khi xoá hẳn."_s, {u"Gallery"_s}, false}));
  const ScreenSpec notFound = RouteTable::resolve(u"/nowhere?a=1"_s).front().fallback;
  // This spec depends on the location: its path leaves out the query, while its description quotes
  // the location in full.
  EXPECT_EQ(notFound, (ScreenSpec{u"NotFound"_s, u"/nowhere"_s, u"Không tìm thấy màn"_s, u"Lỗi"_s, 0, 0,
                                  u"Đường dẫn /nowhere?a=1 không có trong ứng dụng."_s, {u"Gallery"_s}, false}));
}

TEST(RouteTableTest, NewCanvasPageSeesEveryQueryParameter) {
  const std::vector<RoutePage> pages = RouteTable::resolve(u"/gallery/new?size=32&palette=PICO-8"_s);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1].state.queryParameters(),
            (QMap<QString, QString>{{u"size"_s, u"32"_s}, {u"palette"_s, u"PICO-8"_s}}));
}

}  // namespace route_table_test
}  // namespace quorvel
