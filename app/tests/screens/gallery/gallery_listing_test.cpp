// What the gallery says about its projects without widgets: columns for a width, the subtitle, the
// search filter, the meta line of a card (tile counts, frame counts, a tile size of 0) and the
// quick-start and entry-card counts of the loading and empty views.
#include <gtest/gtest.h>

#include "app/src/screens/gallery/empty_body.h"
#include "app/src/screens/gallery/gallery_listing.h"
#include "app/src/screens/gallery/gallery_loading_body.h"
#include "app/src/screens/gallery/quick_start.h"
#include "app/src/screens/gallery/recent_projects.h"

namespace quorvel {
namespace gallery_listing_test {

using namespace Qt::StringLiterals;

// Checks the gallery's texts and counts by calling their static functions with hand-made
// summaries, with no widget, store or clock involved. The tables pair an input with its expected
// result and sit close to the points where the result changes. This fixed moment stands for now
// both in the summaries built by project and in the calls that format an age, so the relative
// times do not depend on when the tests run.
const QDateTime kNow = QDateTime(QDate(2026, 5, 28), QTime(20, 30));

// The default update time lies 300 seconds before kNow, which the meta line shows as 5 phút trước.
// The creation time gets the same value.
ProjectSummary project(const QString& name, ProjectKind kind, int width = 32, int height = 32, int frames = 1,
                       int tileSize = 16, QDateTime updated = kNow.addSecs(-300)) {
  ProjectSummary::Fields fields;
  fields.id = u"p"_s + name.toLower();
  fields.name = name;
  fields.kind = kind;
  fields.width = width;
  fields.height = height;
  fields.frameCount = frames;
  fields.tileSize = tileSize;
  fields.createdAt = updated;
  fields.updatedAt = updated;
  return ProjectSummary(fields);
}

std::vector<QString> namesOf(const std::vector<ProjectSummary>& projects) {
  std::vector<QString> names;
  for (const ProjectSummary& p : projects) names.push_back(p.name());
  return names;
}

TEST(GalleryListing, ColumnsFollowTheAvailableWidth) {
  // The steps lie 316 px apart, which fits columns of 300 px with gaps of 16: two need 616, three
  // 932 and four 1248. The result stays between 1 and 4, also for a negative width and for 1e300,
  // which is far too large to convert to an int.
  const std::pair<double, int> cases[] = {{0, 1},    {300, 1},  {615, 1},  {616, 2},  {931, 2},     {932, 3},
                                          {1247, 3}, {1248, 4}, {4000, 4}, {-50, 1}, {1e300, 4}};
  for (const auto& [width, columns] : cases) EXPECT_EQ(RecentProjects::columnsFor(width), columns) << width;
}

TEST(GalleryListing, SubtitleCountsTheWholeListWithAnimationsAsSprites) {
  EXPECT_EQ(GalleryListing::subtitle({}), u"0 sprite · 0 tileset · sắp xếp theo lần sửa gần nhất"_s);
  const std::vector<ProjectSummary> list = {project(u"a"_s, ProjectKind::sprite), project(u"b"_s, ProjectKind::animation),
                                            project(u"c"_s, ProjectKind::tileset)};
  EXPECT_EQ(GalleryListing::subtitle(list), u"2 sprite · 1 tileset · sắp xếp theo lần sửa gần nhất"_s);
}

TEST(GalleryListing, SearchTrimsLowerCasesAndMatchesPlainSubstrings) {
  const std::vector<ProjectSummary> list = {project(u"knight_idle"_s, ProjectKind::animation),
                                            project(u"Rừng xanh"_s, ProjectKind::tileset),
                                            project(u"KNIGHT boss"_s, ProjectKind::sprite)};
  // A blank search keeps the whole list, and matches stay in list order. The t_i case finds
  // knight_idle because the underscore is matched as an ordinary character.
  struct Case {
    QString search;
    std::vector<QString> kept;
  } cases[] = {
      {u""_s, {u"knight_idle"_s, u"Rừng xanh"_s, u"KNIGHT boss"_s}},
      {u"   "_s, {u"knight_idle"_s, u"Rừng xanh"_s, u"KNIGHT boss"_s}},
      {u"  KNIGHT "_s, {u"knight_idle"_s, u"KNIGHT boss"_s}},
      {u"rừng"_s, {u"Rừng xanh"_s}},
      {u"rung"_s, {}},  // no folding of Vietnamese letters
      {u"t_i"_s, {u"knight_idle"_s}},
      {u"zzz"_s, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(namesOf(GalleryListing::filter(list, c.search)), c.kept) << c.search.toStdString();
  EXPECT_EQ(GalleryListing::noMatchText(u"  zzz "_s), u"Không có dự án nào khớp “zzz”."_s);
}

TEST(GalleryListing, MetaLineCountsWholeTilesOrFrames) {
  // Tiles are whole columns times whole rows: 130 / 16 gives 8 with 2 px left over, so 130×130
  // counts 8 × 8 = 64. With the fallback size of 16, 64×32 gives 4 × 2 = 8.
  struct Case {
    ProjectSummary summary;
    QString meta;
  } cases[] = {
      {project(u"a"_s, ProjectKind::animation, 32, 32, 4), u"32×32 · 4 khung · 5 phút trước"_s},
      {project(u"s"_s, ProjectKind::sprite, 16, 16, 1, 16, kNow), u"16×16 · 1 khung · vừa xong"_s},
      {project(u"t"_s, ProjectKind::tileset, 128, 64), u"128×64 · 32 ô · 5 phút trước"_s},
      {project(u"u"_s, ProjectKind::tileset, 130, 130), u"130×130 · 64 ô · 5 phút trước"_s},
      {project(u"v"_s, ProjectKind::tileset, 64, 64, 1, 8), u"64×64 · 64 ô · 5 phút trước"_s},
      // A tile size of 0 or less counts as 16 instead of dividing by zero.
      {project(u"w"_s, ProjectKind::tileset, 64, 32, 1, 0), u"64×32 · 8 ô · 5 phút trước"_s},
      {project(u"x"_s, ProjectKind::tileset, 64, 32, 1, -4), u"64×32 · 8 ô · 5 phút trước"_s},
  };
  for (const Case& c : cases) EXPECT_EQ(projectMeta(c.summary, kNow), c.meta) << c.summary.text().toStdString();
}

TEST(GalleryListing, PlaceholderAndEntryCountsFollowTheWidth) {
  // The pairs 914 and 913, 752 and 751, and 376 and 375 sit on both sides of a step; a width of 10
  // still gets one block.
  const std::pair<double, int> blocks[] = {{1200, 5}, {914, 5}, {913, 4}, {752, 4}, {751, 3}, {376, 2}, {375, 1}, {10, 1}};
  for (const auto& [width, count] : blocks) EXPECT_EQ(GalleryLoadingBody::quickBlocksFor(width), count) << width;
  EXPECT_EQ(EmptyBody::entryColumnsFor(639), 1);
  // One pixel more takes the entry cards from one column straight to three.
  EXPECT_EQ(EmptyBody::entryColumnsFor(640), 3);
}

TEST(GalleryListing, QuickPresetsLeadToTheNewCanvasFormWithTheirValues) {
  const auto& presets = QuickStart::presets();
  // Stops the test on a different count, since the lines below index up to 4.
  ASSERT_EQ(presets.size(), 5u);
  EXPECT_EQ(QuickStart::keyOf(presets[3]), u"preset-Tileset 16"_s);
  // The 16 in this preset's name is not its canvas size: the link asks for 128 and the tileset
  // kind. The custom preset after it sends no size at all.
  EXPECT_EQ(Locations::newCanvas(presets[3].query), u"/gallery/new?size=128&kind=tileset"_s);
  EXPECT_EQ(Locations::newCanvas(presets[4].query), u"/gallery/new?custom=1"_s);
  EXPECT_EQ(Locations::newCanvas(presets[0].query), u"/gallery/new?size=16"_s);
}

}  // namespace gallery_listing_test
}  // namespace quorvel
