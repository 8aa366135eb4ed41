// The one way from a page into the editor with a new project: the draft (made at once or on a worker) is
// created through the store, a draft that reuses its name opens the stored project of that name instead,
// the page goes to the project's loading screen while shown, and a failed draft creates and opens nothing.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include <QWidget>

#include "app/src/async/background.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/store_providers.h"
#include "app/src/routing/locations.h"
#include "app/src/screens/kit_editor/create_and_open.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/recording_projects.h"
#include "app/tests/support/startup_doubles.h"

namespace quorvel {
namespace create_and_open_test {

using namespace Qt::StringLiterals;

// The recording store with one stored project, "tiles_forest" (id "p7").
class StoreWithOne : public test::RecordingProjects {
 public:
  // Only id and name are set, the two values the tests depend on: a reused draft is matched by
  // name, and the id p7 that it then opens can come only from this list.
  Future<std::vector<ProjectSummary>> list() override {
    ProjectSummary::Fields fields;
    fields.id = u"p7"_s;
    fields.name = u"tiles_forest"_s;
    return readyFuture(std::vector<ProjectSummary>{ProjectSummary(fields)});
  }
};

// reuse defaults to false, so a draft creates a new project even under a stored name unless the
// test asks otherwise.
ProjectDraft draftNamed(const QString& name, bool reuse = false) {
  ProjectDraft draft;
  draft.spec.name = name;
  draft.reuseSameName = reuse;
  return draft;
}

// The doubles are declared before the container because its initialiser reads them. They keep
// their concrete types here so that tests can look into specs and gone, while the container shares
// the same objects through their interfaces.
class CreateAndOpenTest : public ::testing::Test {
 protected:
  std::shared_ptr<StoreWithOne> projects = std::make_shared<StoreWithOne>();
  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  ProviderContainer container{std::vector<ProviderOverride>{
      projectRepositoryProvider.overrideWithValue(std::static_pointer_cast<ProjectRepository>(projects)),
      routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router))}};
  QWidget page;

  // Navigation depends on the page being shown, so each test starts with it visible and the hidden
  // case has to undo this.
  void SetUp() override { page.show(); }
};

TEST_F(CreateAndOpenTest, TheDraftIsCreatedOrItsNamesakeOpened) {
  struct Case {
    const char* name;
    ProjectDraft draft;
    int created;
    QString opened;
  };
  // The second and third cases differ only in the reuse flag: without it tiles_forest is created
  // again and opens as p42, with it nothing is created and p7 opens.
  const Case cases[] = {
      {"a new name", draftNamed(u"walk"_s), 1, u"p42"_s},
      {"a stored name, not reused", draftNamed(u"tiles_forest"_s), 1, u"p42"_s},
      {"a stored name, reused", draftNamed(u"tiles_forest"_s, true), 0, u"p7"_s},
      {"a new name, reuse asked", draftNamed(u"walk"_s, true), 1, u"p42"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one store and one router, so without clearing them the second case would
    // also count the first one's project and location.
    projects->specs.clear();
    router->gone.clear();
    const ProjectSummary opened = test::await(createAndOpen(&page, container, [&c] { return c.draft; }));
    // The future settles before the page leaves, so the pending events must run before gone is
    // read.
    test::drainEvents();
    EXPECT_EQ(opened.id(), c.opened);
    EXPECT_EQ(int(projects->specs.size()), c.created);
    // Comparing the whole list also catches a second navigation.
    EXPECT_EQ(router->gone, QStringList({Locations::editorLoading(c.opened)}));
  }
}

TEST_F(CreateAndOpenTest, ADraftMadeOnAWorkerIsCreatedOnceMadeAndThePageSettlesBeforeItLeaves) {
  Future<ProjectSummary> created = createAndOpen(
      &page, container, [] { return runInBackground<ProjectDraft>([] { return draftNamed(u"imported"_s); }); });
  EXPECT_TRUE(projects->specs.empty()) << "nothing is created before the draft is made";
  // Starts at -1 so that a continuation that never ran can't pass for one that ran and saw no
  // navigation, which gives 0.
  qsizetype goneWhenSettled = -1;
  created.whenDone([&](const Future<ProjectSummary>&) { goneWhenSettled = router->gone.size(); });
  EXPECT_EQ(test::await(created).id(), u"p42"_s);
  ASSERT_TRUE(test::waitUntil([&] { return !router->gone.isEmpty(); }));
  EXPECT_EQ(goneWhenSettled, 0) << "the page's own continuation runs before it leaves";
  // Stops the test here if the store is empty, since the next line indexes the first spec.
  ASSERT_EQ(projects->specs.size(), 1u);
  EXPECT_EQ(projects->specs[0].name, u"imported"_s);
  EXPECT_EQ(router->gone, QStringList({Locations::editorLoading(u"p42"_s)}));
}

TEST_F(CreateAndOpenTest, AFailedDraftCreatesAndOpensNothing) {
  // This maker throws during the call itself, and the exception has to arrive in the returned
  // future; the next one throws on the worker.
  Future<ProjectSummary> now =
      createAndOpen(&page, container, []() -> ProjectDraft { throw std::runtime_error("no palette"); });
  Future<ProjectSummary> later = createAndOpen(&page, container, [] {
    return runInBackground<ProjectDraft>([]() -> ProjectDraft { throw std::runtime_error("bad picture"); });
  });
  for (const Future<ProjectSummary>* failed : {&now, &later}) {
    ASSERT_TRUE(test::waitFor(*failed));
    EXPECT_TRUE(failed->hasError());
  }
  // Runs whatever is still queued, so a late creation or navigation would show up in the checks
  // below.
  test::drainEvents();
  EXPECT_TRUE(projects->specs.empty());
  EXPECT_TRUE(router->gone.isEmpty());
}

TEST_F(CreateAndOpenTest, AHiddenPageCreatesWithoutOpening) {
  page.hide();
  test::await(createAndOpen(&page, container, [] { return draftNamed(u"walk"_s); }));
  test::drainEvents();
  EXPECT_EQ(projects->specs.size(), 1u);
  EXPECT_TRUE(router->gone.isEmpty());
}

}  // namespace create_and_open_test
}  // namespace quorvel
