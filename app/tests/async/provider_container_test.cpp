// The provider container: lazy builds, overrides, invalidation of watchers, the store fallbacks, and the
// project and settings notifiers over it.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include "app/src/async/provider_container.h"
#include "app/src/async/unimplemented_error.h"
#include "app/src/data/settings/local_settings_repository.h"
#include "app/src/data/exports/memory_export_sink.h"
#include "app/src/data/palettes/memory_palette_store.h"
#include "app/src/data/projects/project_repository.h"
#include "app/src/data/projects/projects_notifier.h"
#include "app/src/data/settings/settings_notifier.h"
#include "app/src/data/store_providers.h"
#include "app/tests/support/event_loop.h"

namespace quorvel {
namespace provider_container_test {

using test::await;
using test::drainEvents;

// Checks what a provider container builds, when it builds it and which value a watcher ends with.
// Each test makes a container of its own, replaces the store providers it needs with a fake or an
// on-disk repository, and reads a notifier, which starts its load. The state checked right after a
// read is still the loading one; drainEvents or await lets the queued answers arrive before the
// settled state is checked. Tests keep their own shared_ptr to a fake, so they can change its
// answers and count its calls while the container uses it.
ProjectSummary summary(const char* id, const QDateTime& updated) {
  ProjectSummary::Fields f;
  f.id = QString::fromUtf8(id);
  f.name = QStringLiteral("Dự án ") + f.id;
  f.width = 16;
  f.height = 16;
  f.createdAt = updated;
  f.updatedAt = updated;
  return ProjectSummary(f);
}

// A repository whose list the test controls.
class FakeProjects : public ProjectRepository {
 public:
  // Counts every call to list(), held ones included, because it goes up before the choice between
  // a ready and a held answer.
  int lists = 0;
  std::vector<ProjectSummary> stored;
  // Held lists finish when the test resolves them, in any order.
  bool holdLists = false;
  // In call order: index 0 answers the oldest held call, so a test can settle a newer load before
  // an older one.
  std::vector<Promise<std::vector<ProjectSummary>>> pendingLists;

  Future<std::vector<ProjectSummary>> list() override {
    ++lists;
    if (!holdLists) return readyFuture(stored);
    pendingLists.emplace_back();
    return pendingLists.back().future();
  }
  // Creating, opening and saving answer a future that has already failed, with the name or id as
  // its error text, so such a call shows up with the argument it was given.
  Future<ProjectSummary> create(const NewProjectSpec& spec, std::shared_ptr<PixelDocument>) override {
    return failedFuture<ProjectSummary>(std::make_exception_ptr(std::runtime_error(spec.name.toStdString())));
  }
  Future<OpenedProject> open(const QString& id, Progress) override {
    return failedFuture<OpenedProject>(std::make_exception_ptr(std::runtime_error(id.toStdString())));
  }
  Future<ProjectSummary> save(const QString& id, std::shared_ptr<PixelDocument>) override {
    return failedFuture<ProjectSummary>(std::make_exception_ptr(std::runtime_error(id.toStdString())));
  }
};

// A settings repository whose load finishes only when the test says so.
class SlowSettings : public SettingsRepository {
 public:
  // One promise serves every load() call, so all loads stay pending together until it is resolved.
  Promise<AppSettings> loading;
  std::vector<AppSettings> saved;
  Future<AppSettings> load() override { return loading.future(); }
  Future<void> save(AppSettings settings) override {
    saved.push_back(settings);
    return readyFuture();
  }
};

// Shared by the tests at file level and not tied to a container, so a test that compares exact
// counts sets it back to 0 first.
int builds = 0;
// The value is the build's own number: a repeated value means the cached one was read, a higher
// one means a new build.
const Provider<int> counterProvider("counter", [](Ref&) { return ++builds; });

class CounterWatcher : public AsyncNotifier<int> {
 protected:
  // Reading through ref.watch rather than a plain read is what ties this notifier to the counter.
  // Build 1 gives 10 and build 2 gives 20, so the state tells which build it came from.
  Future<int> build(Ref& ref) override { return readyFuture(ref.watch(counterProvider) * 10); }
};
const NotifierProvider<CounterWatcher> watcherProvider("watcher");

TEST(ProviderContainerTest, BuildsLazilyOnceAndRebuildsWatchersOnInvalidate) {
  builds = 0;
  ProviderContainer container;
  EXPECT_EQ(builds, 0) << "nothing is built before the first read";
  EXPECT_EQ(container.read(counterProvider), 1);
  EXPECT_EQ(container.read(counterProvider), 1);

  CounterWatcher& watcher = container.read(watcherProvider);
  // The build answered with a ready future, yet the value is taken in only when events run.
  EXPECT_TRUE(watcher.state().isLoading());
  drainEvents();
  EXPECT_EQ(*watcher.current(), 10);

  int changes = 0;
  // Connected after the first load has settled, so only the changes caused by the invalidation are
  // counted.
  QObject::connect(&watcher, &NotifierBase::changed, [&] { ++changes; });
  container.invalidate(counterProvider);
  // No events have run since invalidate, so the rebuild happened inside that call; only its answer
  // is still to come.
  EXPECT_EQ(builds, 2) << "the watching notifier built again and read a new value";
  EXPECT_TRUE(watcher.state().isLoading());
  EXPECT_EQ(*watcher.current(), 10) << "loading keeps the last value";
  drainEvents();
  EXPECT_EQ(*watcher.current(), 20);
  EXPECT_EQ(&container.read(watcherProvider), &watcher) << "the notifier object stays the same";
  // One change for the step to loading with 10 kept, one for the arrival of 20.
  EXPECT_EQ(changes, 2);
}

const FutureProvider<std::string> greetingProvider("greeting", [](Ref& ref) {
  const int n = ref.watch(counterProvider);
  return readyFuture(std::string("build ") + std::to_string(n));
});

TEST(ProviderContainerTest, FutureProvidersLoadAndFollowWhatTheyWatch) {
  builds = 0;
  ProviderContainer container;
  auto& greeting = container.read(greetingProvider);
  EXPECT_TRUE(greeting.state().isLoading());
  EXPECT_EQ(await(greeting.loaded()), "build 1");
  container.invalidate(counterProvider);
  // loaded() is asked for again after the invalidation, so this waits for the second load and not
  // the one already answered.
  EXPECT_EQ(await(greeting.loaded()), "build 2");
}

TEST(ProviderContainerTest, StoreProvidersFailOrFallBackWithoutOverrides) {
  ProviderContainer container;
  // Caught by hand because the message is checked as well as the type: it must name the provider
  // that lacks an override.
  try {
    container.read(projectRepositoryProvider);
    FAIL() << "expected an error";
  } catch (const UnimplementedError& e) {
    EXPECT_STREQ(e.what(), "projectRepositoryProvider not overridden");
  }
  EXPECT_THROW(container.read(settingsRepositoryProvider), UnimplementedError);

  // Reading the notifier does not throw although its repository provider does; the error ends up
  // in the notifier's state.
  SettingsNotifier& settings = container.read(settingsProvider);
  drainEvents();
  ASSERT_TRUE(settings.state().hasError());
  EXPECT_EQ(errorText(settings.state().error()), "settingsRepositoryProvider not overridden");

  const auto& sink = container.read(exportSinkProvider);
  EXPECT_NE(dynamic_cast<MemoryExportSink*>(sink.get()), nullptr);
  EXPECT_EQ(container.read(exportSinkProvider), sink) << "one store for the life of the container";
  const auto& palettes = container.read(paletteStoreProvider);
  ASSERT_NE(dynamic_cast<MemoryPaletteStore*>(palettes.get()), nullptr);
  EXPECT_TRUE(await(palettes->load()).empty());
}

TEST(ProviderContainerTest, OverridesAreTheSameObjectsForTheWholeRun) {
  auto projects = std::make_shared<FakeProjects>();
  const QDateTime fixed(QDate(2026, 3, 5), QTime(10, 0), QTimeZone::utc());
  ProviderContainer container({projectRepositoryProvider.overrideWithValue(projects),
                               clockProvider.overrideWithValue([fixed] { return fixed; })});
  EXPECT_EQ(container.read(projectRepositoryProvider), projects);
  container.invalidate(projectRepositoryProvider);
  EXPECT_EQ(container.read(projectRepositoryProvider), projects);
  // The provided value is itself a callable: read() gives the clock and the second pair of
  // parentheses asks it for the time.
  EXPECT_EQ(container.read(clockProvider)(), fixed);
}

TEST(ProjectsNotifierTest, InvalidateListsAgainAndALoadedListTakesANewProjectInFirstOnce) {
  auto projects = std::make_shared<FakeProjects>();
  const QDateTime t(QDate(2026, 3, 5), QTime(10, 0), QTimeZone::utc());
  projects->stored = {summary("pa", t)};
  ProviderContainer container({projectRepositoryProvider.overrideWithValue(projects)});
  EXPECT_EQ(container.readExisting(projectsProvider), nullptr) << "a look before any read builds nothing";
  EXPECT_EQ(projects->lists, 0);
  ProjectsNotifier& list = container.read(projectsProvider);
  EXPECT_EQ(container.readExisting(projectsProvider), &list);
  drainEvents();
  ASSERT_EQ(list.current()->size(), 1u);

  // The store changes before the invalidation, because list() is called inside invalidate and
  // answers with what is stored then.
  projects->stored.push_back(summary("pb", t));
  container.invalidate(projectsProvider);
  EXPECT_EQ(projects->lists, 2);
  drainEvents();
  EXPECT_EQ(list.current()->size(), 2u);

  list.listCreated(summary("pnew", t));
  ASSERT_EQ(list.current()->size(), 3u);
  EXPECT_EQ(list.current()->front().id(), "pnew");
  EXPECT_EQ(projects->lists, 2) << "a loaded list takes the project in without listing again";
  // The list is pnew, pa, pb at this point. The second pb neither adds an entry nor moves to the
  // front.
  list.listCreated(summary("pb", t));  // a stored namesake opened in place of a new project
  EXPECT_EQ(list.current()->size(), 3u) << "a listed project is not listed twice";
  EXPECT_EQ(list.current()->front().id(), "pnew");
}

// The list may have been read from the store before the project existed: it lists again, and the older
// load's late answer does not replace the new one (nor does the new project stand alone meanwhile).
TEST(ProjectsNotifierTest, AListStillLoadingListsAgainToTakeANewProjectIn) {
  auto projects = std::make_shared<FakeProjects>();
  const QDateTime t(QDate(2026, 3, 5), QTime(10, 0), QTimeZone::utc());
  // Must be set before the first read of the notifier, since that read already calls list().
  projects->holdLists = true;
  const std::vector<ProjectSummary> before = {summary("pa", t)};
  ProviderContainer container({projectRepositoryProvider.overrideWithValue(projects)});
  ProjectsNotifier& list = container.read(projectsProvider);
  ASSERT_EQ(projects->pendingLists.size(), 1u);

  projects->stored = {summary("pnew", t), summary("pa", t)};
  list.listCreated(summary("pnew", t));
  ASSERT_EQ(projects->pendingLists.size(), 2u) << "the list loads again";
  EXPECT_TRUE(list.state().isLoading());
  EXPECT_EQ(list.current(), nullptr) << "the new project does not stand alone as the whole list";
  // Answered newest first. Had the older answer been taken afterwards, the list would hold pa
  // alone and the size check below would see 1.
  projects->pendingLists[1].resolve(projects->stored);
  projects->pendingLists[0].resolve(before);
  drainEvents();
  ASSERT_TRUE(list.state().isData());
  ASSERT_EQ(list.current()->size(), 2u);
  EXPECT_EQ(list.current()->front().id(), "pnew");
}

class SettingsOnDisk : public ::testing::Test {
 protected:
  QTemporaryDir documents;
  // Declared after documents, whose path it uses: members are initialised in declaration order.
  QString root = documents.path() + QStringLiteral("/Quorvel");
};

TEST_F(SettingsOnDisk, StateIsSetBeforeTheWriteAndAFailedWriteGivesBackWhatIsStored) {
  auto repository = std::make_shared<LocalSettingsRepository>(root);
  ProviderContainer container({settingsRepositoryProvider.overrideWithValue(repository)});
  SettingsNotifier& settings = container.read(settingsProvider);
  await(settings.loaded());  // read on a worker
  ASSERT_FALSE(settings.current()->onboardingDone());

  Future<void> saved = settings.completeOnboarding();
  EXPECT_TRUE(settings.current()->onboardingDone()) << "the state shows the change at once";
  EXPECT_FALSE(QFile::exists(repository->filePath())) << "the write has not happened yet";
  await(saved);
  // Loaded afresh through the repository, so this checks what was written and not the notifier's
  // state.
  EXPECT_TRUE(await(repository->load()).onboardingDone());

  // The storage root is a file now: the folder cannot be made and the save fails.
  QDir(root).removeRecursively();
  // Opening for writing creates a plain file at the root's path, which works only because the
  // folder was removed just before.
  QFile blocker(root);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  Future<void> failed = settings.updateSettings([](const AppSettings& s) {
    AppSettings::Changes c;
    c.stylusOnly = true;
    return s.copyWith(c);
  });
  test::waitFor(failed);
  EXPECT_TRUE(failed.hasError()) << "the failure reaches the caller";
  EXPECT_FALSE(settings.current()->stylusOnly()) << "and the state goes back to what the file holds";
  // The folder was deleted above, so the restored value cannot depend on reading the settings file
  // again after the failed save.
  EXPECT_TRUE(settings.current()->onboardingDone()) << "which keeps the change that was stored";
}

TEST(SettingsNotifierTest, UpdateBeforeLoadingAppliesToTheDefaultsAndWins) {
  auto repository = std::make_shared<SlowSettings>();
  ProviderContainer container({settingsRepositoryProvider.overrideWithValue(repository)});
  SettingsNotifier& settings = container.read(settingsProvider);
  // The load is still pending here, so the change starts from default settings. This save succeeds
  // at once, and its recorded value is checked below.
  Future<void> saved = settings.updateSettings([](const AppSettings& s) {
    AppSettings::Changes c;
    c.pressureSize = true;
    return s.copyWith(c);
  });
  await(saved);
  ASSERT_EQ(repository->saved.size(), 1u);
  EXPECT_TRUE(repository->saved[0].pressureSize());
  // The update sets only pressureSize, so hoverPreview being on comes from the defaults it was
  // applied to.
  EXPECT_TRUE(repository->saved[0].hoverPreview()) << "applied to the defaults";

  AppSettings::Changes old;
  // Set only in the late answer: if stylusOnly showed up in the state, the load would have
  // replaced the user's change.
  old.stylusOnly = true;
  repository->loading.resolve(AppSettings().copyWith(old));
  drainEvents();
  EXPECT_TRUE(settings.current()->pressureSize()) << "a late load does not overwrite the newer value";
  EXPECT_FALSE(settings.current()->stylusOnly());
}

}  // namespace provider_container_test
}  // namespace quorvel
