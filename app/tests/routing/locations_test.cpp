// Typed navigation: the id constants against the registry, and every name the application navigates by
// (builder keys, registry links, the locations the helpers build) against the route table. The helpers'
// queries go through the route table's own parsing, so what a screen reads is what was given.
#include <gtest/gtest.h>

#include <QSet>

#include "app/src/app/screen_builders.h"
#include "app/src/routing/editor_routes.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/route_table.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/routing/screens.h"
#include "core/src/base/errors.h"

namespace quorvel {
namespace locations_test {

using namespace Qt::StringLiterals;

// The screen the route table builds on top for a location; empty for a placeholder or a location that
// matches no route.
QString topScreenOf(const QString& location) { return RouteTable::resolve(location).back().screenId; }

// The route that shows a page keyed by id: its registry path, or the path of a route outside it.
QString pathOfKey(const QString& id) {
  // This route is not in the registry, so looking it up through Screens would find nothing; its
  // path comes from the route table instead.
  if (id == ScreenIds::kPhoneProject) return RouteTable::kPhoneProjectPath;
  // An unknown id gives an empty path rather than an error, and the callers check for that before
  // they resolve it.
  return Screens::pathOf(id).value_or(QString());
}

TEST(ScreenIdsTest, OneConstantPerRegistryEntryInOrder) {
  QStringList registry;
  for (const ScreenSpec& spec : Screens::all()) registry << spec.id;
  // Compares the lists in order, so a constant added at the wrong place fails just as a missing
  // one does.
  EXPECT_EQ(ScreenIds::all(), registry);
  // Repeated ids would shrink the set, which the comparison of lists can't see if both lists
  // repeat them. Adding or removing a screen means changing the number here. As begin and end come
  // from separate calls, all() has to give the same list object both times.
  EXPECT_EQ(QSet<QString>(ScreenIds::all().begin(), ScreenIds::all().end()).size(), 55);
  EXPECT_FALSE(Screens::byId().contains(ScreenIds::kPhoneProject));  // a route outside the registry
  // A navigation key is the screen's id behind the prefix "nav-".
  EXPECT_EQ(ScreenIds::navKey(ScreenIds::kNewCanvas), u"nav-NewCanvas"_s);
}

TEST(ScreenIdsTest, EveryBuilderKeyNamesARouteThatBuildsIt) {
  const ScreenBuilders& builders = appScreenBuilders();
  // With no builders the loop below would check nothing and the test would pass, so an empty map
  // is refused first.
  ASSERT_FALSE(builders.isEmpty());
  for (auto it = builders.begin(); it != builders.end(); ++it) {
    SCOPED_TRACE(it.key().toStdString());
    const QString path = pathOfKey(it.key());
    ASSERT_FALSE(path.isEmpty()) << "no route for the builder key";
    // The way round has to close: the key gives a path, and resolving that path must put the same
    // key on top. A builder filed under a mistyped id fails here instead of never being shown.
    EXPECT_EQ(topScreenOf(path), it.key());
  }
}

TEST(ScreenIdsTest, EveryEditorRouteIsARegistryRouteWithABuilder) {
  for (const EditorRoute& route : EditorRoutes::all()) {
    SCOPED_TRACE(route.screenId.toStdString());
    EXPECT_TRUE(appScreenBuilders().contains(route.screenId));
    // With no project id the helper builds the bare route, so this also shows that an editor
    // screen can be reached without a query.
    EXPECT_EQ(topScreenOf(Locations::editor(std::nullopt, route.screenId)), route.screenId);
    // The home screen is looked up in the registry itself, so a route outside it, such as the
    // phone project's, would not do here.
    EXPECT_TRUE(Screens::byId().contains(route.homeScreenId));
  }
}

// Links are plain strings in the registry, so the compiler can't catch one that names no screen;
// this check does.
TEST(ScreenIdsTest, EveryRegistryLinkNamesAKnownRoute) {
  for (const ScreenSpec& spec : Screens::all()) {
    for (const QString& link : spec.links) {
      // The trace names both ends of the link, because the same target may be linked from several
      // screens.
      SCOPED_TRACE((spec.id + u" -> "_s + link).toStdString());
      const QString path = pathOfKey(link);
      ASSERT_FALSE(path.isEmpty()) << "the link names no route";
      EXPECT_EQ(topScreenOf(path), link);
    }
  }
}

TEST(LocationsTest, EveryHelperNamesAKnownRouteAndItsQueryReadsBack) {
  // Ids and names with every character that a query could misread: spaces, "+", "&", "=", "#", "%",
  // "/", "?" and letters outside ASCII.
  const QString awkward = u"p 1+2&x=y#z%41/?đồng"_s;
  // Screen and fallback are kept apart because they can differ: the trash has no screen to build,
  // so its id is empty while the fallback is still Trash, and the phone project is built although
  // its fallback is NotFound, as the registry has no entry for it.
  struct Case {
    const char* helper;
    QString location;
    QString screen;                 // the screen built on top
    QString fallback;               // the ScreenSpec id the page shows
    QList<std::pair<QString, QString>> query;  // what the page reads, in order
  };
  // Optional values that are absent leave no trace in the query: the bare feature sheet and the
  // onboarding without a step have none. Animate writes play=0 for a still picture and nothing
  // when playing. A new helper needs a row of its own, as nothing here finds helpers by itself.
  const Case cases[] = {
      {"splash", Locations::splash(), ScreenIds::kSplash, ScreenIds::kSplash, {}},
      {"gallery", Locations::gallery(), ScreenIds::kGallery, ScreenIds::kGallery, {}},
      {"of", Locations::of(ScreenIds::kTimeline), ScreenIds::kTimeline, ScreenIds::kTimeline, {}},
      {"newCanvas", Locations::newCanvas(), ScreenIds::kNewCanvas, ScreenIds::kNewCanvas, {}},
      {"newCanvas with values", Locations::newCanvas({{u"palette"_s, u"nguc-toi-16"_s}, {u"name"_s, awkward}}),
       ScreenIds::kNewCanvas, ScreenIds::kNewCanvas, {{u"palette"_s, u"nguc-toi-16"_s}, {u"name"_s, awkward}}},
      {"onboard", Locations::onboard(), ScreenIds::kOnboard, ScreenIds::kOnboard, {}},
      {"onboard at a step", Locations::onboard(2), ScreenIds::kOnboard, ScreenIds::kOnboard, {{u"step"_s, u"2"_s}}},
      {"editorLoading", Locations::editorLoading(awkward), ScreenIds::kEditorLoading, ScreenIds::kEditorLoading,
       {{u"id"_s, awkward}}},
      {"editorLoading then", Locations::editorLoading(u"p1"_s, u"/timeline"_s), ScreenIds::kEditorLoading,
       ScreenIds::kEditorLoading, {{u"id"_s, u"p1"_s}, {u"then"_s, u"/timeline"_s}}},
      {"editorLoadingFailed", Locations::editorLoadingFailed(u"p1"_s), ScreenIds::kEditorLoading,
       ScreenIds::kEditorLoading, {{u"id"_s, u"p1"_s}, {u"state"_s, u"error"_s}}},
      {"editor", Locations::editor(awkward), ScreenIds::kMain, ScreenIds::kMain, {{u"id"_s, awkward}}},
      {"editor in a layout", Locations::editor(u"p1"_s, ScreenIds::kPhoneLandscape), ScreenIds::kPhoneLandscape,
       ScreenIds::kPhoneLandscape, {{u"id"_s, u"p1"_s}}},
      {"editor on a device screen", Locations::editor(std::nullopt, ScreenIds::kFoldCover), ScreenIds::kFoldCover,
       ScreenIds::kFoldCover, {}},
      {"animate playing", Locations::animate(true), ScreenIds::kAnimate, ScreenIds::kAnimate, {}},
      {"animate still", Locations::animate(false), ScreenIds::kAnimate, ScreenIds::kAnimate, {{u"play"_s, u"0"_s}}},
      {"featureSheet", Locations::featureSheet(u"color"_s, u"drawer"_s), ScreenIds::kFeatureSheet,
       ScreenIds::kFeatureSheet, {{u"tab"_s, u"color"_s}, {u"variant"_s, u"drawer"_s}}},
      {"featureSheet bare", Locations::featureSheet(std::nullopt, std::nullopt), ScreenIds::kFeatureSheet,
       ScreenIds::kFeatureSheet, {}},
      {"paletteDetail", Locations::paletteDetail(u"nguc-toi-16"_s), ScreenIds::kPaletteDetail,
       ScreenIds::kPaletteDetail, {{u"id"_s, u"nguc-toi-16"_s}}},
      {"phoneProject", Locations::phoneProject(awkward), ScreenIds::kPhoneProject, u"NotFound"_s,
       {{u"id"_s, awkward}}},
      {"projectPage", Locations::projectPage(awkward), ScreenIds::kProjectPage, ScreenIds::kProjectPage, {{u"id"_s, awkward}}},
      {"checkout", Locations::checkout(awkward, u"tip"_s), ScreenIds::kCheckout, ScreenIds::kCheckout,
       {{u"id"_s, awkward}, {u"license"_s, u"tip"_s}}},
      {"trash", Locations::trash(), QString(), u"Trash"_s, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.helper);
    SCOPED_TRACE(c.location.toStdString());
    // Resolving gives a stack of pages, and the last is the one on top, whose query the screen
    // reads.
    const RoutePage page = RouteTable::resolve(c.location).back();
    EXPECT_EQ(page.screenId, c.screen);
    EXPECT_EQ(page.fallback.id, c.fallback);
    // Names, values and order are all compared, after decoding. The awkward id holds "%41":
    // decoded once too often it would come back as "A", and a "+" left unescaped could come back
    // as a space.
    EXPECT_EQ(page.state.query, c.query);
  }
}

TEST(LocationsTest, EncodesLikeTheLocationsWrittenBeforeThem) {
  EXPECT_EQ(Locations::editor(u"p1a"_s), u"/main?id=p1a"_s);
  // Pins the exact text, which the read-back above can't do: a space is written %20, not "+", and
  // a real "+" becomes %2B.
  EXPECT_EQ(Locations::editor(u"a b+c"_s), u"/main?id=a%20b%2Bc"_s);
  EXPECT_EQ(Locations::onboard(), u"/onboard"_s);
  EXPECT_EQ(Locations::newCanvas(), u"/gallery/new"_s);
  EXPECT_EQ(Locations::newCanvas({{u"palette"_s, u"pico-8"_s}, {u"name"_s, u"canvas_pico_8"_s}}),
            u"/gallery/new?palette=pico-8&name=canvas_pico_8"_s);
  // The slash inside a value is escaped too, so the target location can't be taken for part of
  // this one's path.
  EXPECT_EQ(Locations::editorLoading(u"p1"_s, u"/timeline"_s), u"/editor-loading?id=p1&then=%2Ftimeline"_s);
}

TEST(LocationsTest, RefusesNamesOfNoRoute) {
  EXPECT_THROW(Locations::of(u"PhoneProject"_s), ArgumentError);
  // "main" is how the path /main is spelt, not the screen's id; the helper takes ids and must not
  // quietly accept a path segment.
  EXPECT_THROW(Locations::of(u"main"_s), ArgumentError);
  // The gallery is a known screen and has a location of its own, but it is no editor layout, so
  // editor() throws rather than building a location that would drop the project's id on a screen
  // with no use for it.
  EXPECT_THROW(Locations::editor(u"p1"_s, ScreenIds::kGallery), ArgumentError);
}

}  // namespace locations_test
}  // namespace quorvel
