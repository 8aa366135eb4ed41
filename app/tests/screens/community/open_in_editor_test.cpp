// Opening a community project in the editor: the request each kind of project makes, then the real road
// over a project store on disk (the project written, the list reloaded, the loading screen reached and
// the project opening from there), no navigation once the page is gone, and a failed creation shown by
// the page instead of opening anything.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/src/data/community/community_seed.h"
#include "app/src/data/projects/opened_project_notifier.h"
#include "app/src/data/projects/projects_notifier.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/route_state.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/community/community_page.h"
#include "app/src/screens/community/open_in_editor.h"
#include "app/src/screens/editor_loading/editor_loading_screen.h"
#include "app/tests/screens/gallery/gallery_fixture.h"
#include "core/src/model/document.h"
#include "design/src/widgets/qv_notice_box.h"

namespace quorvel {
namespace open_in_editor_test {

using namespace Qt::StringLiterals;
using test::waitUntil;

CommunityProject seedProject(const QString& id) {
  for (const CommunityProject& project : CommunitySeed::projects()) {
    if (project.id == id) return project;
  }
  throw std::logic_error("no seed project " + id.toStdString());
}

// A page of the community frame, as the community screens will be.
class PageForTest : public CommunityPage {
 public:
  explicit PageForTest(ProviderContainer& container) : CommunityPage(container, ScreenIds::kCommunity, {}, nullptr) {}
  using CommunityPage::openInEditor;
};

// Creates nothing: every create fails as a full disk would.
class FullStore : public test::ScriptedProjects {
 public:
  Future<ProjectSummary> create(const NewProjectSpec&, std::shared_ptr<PixelDocument>) override {
    return failedFuture<ProjectSummary>(std::make_exception_ptr(std::runtime_error("Ổ đĩa đã đầy")));
  }
};

class OpenInEditor : public test::LibraryPagesTest {};

TEST_F(OpenInEditor, EachKindOfProjectMakesItsRequest) {
  struct Case {
    QString id;
    QString suffix;
    QString name;
    ProjectKind kind;
    int frames;
    QString tag;
  };
  const Case cases[] = {
      {u"slime-4-mau"_s, u"remix"_s, u"slime_4_bien_the_mau_remix"_s, ProjectKind::sprite, 1, u"sprite"_s},
      {u"hiep-si"_s, u"goc"_s, u"hiep_si_bo_hoat_anh_day_du_goc"_s, ProjectKind::animation, 4, u"sprite"_s},
      {u"tileset-rung"_s, u"xem_thu"_s, u"tileset_rung_16_px_xem_thu"_s, ProjectKind::sprite, 1, u"tileset"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id.toStdString());
    const CommunityProjectDraft draft = OpenCommunityInEditor::draft(seedProject(c.id), c.suffix);
    EXPECT_EQ(draft.spec.name, c.name);
    EXPECT_EQ(draft.spec.kind, c.kind);
    EXPECT_EQ(draft.document->frameCount(), c.frames);
    EXPECT_EQ(draft.spec.tag, std::optional<QString>(c.tag));
    EXPECT_EQ(draft.spec.width, 16);
    EXPECT_EQ(draft.spec.height, 16);
    EXPECT_EQ(draft.spec.palette, Palettes::sweetie16());
    EXPECT_FALSE(draft.spec.indexed);
  }
}

TEST_F(OpenInEditor, WritesAProjectThatOpensInTheEditor) {
  startContainer();
  container->read(projectsProvider);
  auto* page = show(new PageForTest(*container));
  page->openInEditor(seedProject(u"hiep-si"_s), u"goc"_s);
  ASSERT_TRUE(waitUntil([&] { return !router->gone.isEmpty(); }));

  // The project is on disk and listed again.
  const std::vector<ProjectSummary> stored = test::await(repository->list());
  ASSERT_EQ(stored.size(), 1u);
  const ProjectSummary& made = stored.front();
  EXPECT_EQ(made.name(), u"hiep_si_bo_hoat_anh_day_du_goc"_s);
  EXPECT_EQ(made.kind(), ProjectKind::animation);
  EXPECT_EQ(router->gone, QStringList{Locations::editorLoading(made.id())});
  EXPECT_TRUE(QFile::exists(root + u"/"_s + projectFile(made.id())));
  ASSERT_TRUE(waitUntil([&] { return container->read(projectsProvider).state().isData(); }));
  EXPECT_EQ(container->read(projectsProvider).state().value()->size(), 1u);

  // The loading screen of that location opens it and goes on to the editor with the knight's four frames.
  const RouteState route = RouteState::parse(router->gone.front());
  auto* loading = show(new EditorLoadingScreen(*container, route.queryParameter(u"id"_s), false, std::nullopt));
  ASSERT_TRUE(waitUntil([&] { return router->gone.size() == 2; }));
  EXPECT_EQ(router->gone.back(), Locations::editor(made.id()));
  const auto& opened = container->read(openedProjectProvider)->state();
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->document->frameCount(), 4);
  EXPECT_EQ(opened->document->width, 16);
  (void)loading;
}

TEST_F(OpenInEditor, CreatesButStaysWhenThePageIsGoneAndShowsAFailedCreation) {
  startContainer();
  auto* page = new PageForTest(*container);
  Future<ProjectSummary> made = openCommunityInEditor(page, *container, seedProject(u"slime-4-mau"_s), u"remix"_s);
  delete page;
  EXPECT_EQ(test::await(made).name(), u"slime_4_bien_the_mau_remix"_s);
  test::drainEvents();
  EXPECT_TRUE(router->gone.isEmpty());

  startContainer(std::make_shared<FullStore>());
  auto* shown = show(new PageForTest(*container));
  shown->openInEditor(seedProject(u"slime-4-mau"_s), u"remix"_s);
  ASSERT_TRUE(waitUntil([&] { return !shown->shell()->notice()->text().isEmpty(); }));
  EXPECT_EQ(shown->shell()->notice()->text(), u"Không mở được dự án: Ổ đĩa đã đầy"_s);
  EXPECT_TRUE(router->gone.isEmpty());
}

}  // namespace open_in_editor_test
}  // namespace quorvel
