// The loading screen: which "then" routes it accepts, the card's texts, the spinner's comet, the two
// design frames, and opens through the real project store (progress in order, then the editor route
// with the id and the opened project held), a damaged file with retry, an unknown id, and attempts
// superseded by a retry whose late progress, success and failure are all dropped.
#include <gtest/gtest.h>

#include <QFile>
#include <QVariantAnimation>

#include "app/src/data/projects/opened_project_notifier.h"
#include "app/src/data/projects/project_errors.h"
#include "app/src/screens/editor_loading/editor_loading_screen.h"
#include "app/src/screens/editor_loading/editor_loading_view.h"
#include "app/src/screens/editor_loading/editor_skeletons.h"
#include "app/src/screens/editor_loading/failure_card.h"
#include "app/src/screens/editor_loading/loading_card.h"
#include "app/src/screens/editor_loading/loading_spinner.h"
#include "app/src/app/screen_builders.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/util/file_size_label.h"
#include "app/tests/screens/gallery/gallery_fixture.h"
#include "app/tests/support/manual_animation_clock.h"
#include "core/src/model/document.h"
#include "design/src/qv_motion.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_progress_bar.h"

namespace quorvel {
namespace editor_loading_test {

using namespace Qt::StringLiterals;
using test::drainEvents;
using test::waitUntil;

// Passes every call to the store, and records what the screen shows right after each progress report.
class WatchedOpens : public ProjectRepository {
 public:
  // Shares ownership of the wrapped store, so projects already created there can be opened through
  // this wrapper.
  explicit WatchedOpens(std::shared_ptr<ProjectRepository> inner) : inner_(std::move(inner)) {}
  Future<std::vector<ProjectSummary>> list() override { return inner_->list(); }
  Future<ProjectSummary> create(const NewProjectSpec& s, std::shared_ptr<PixelDocument> d) override { return inner_->create(s, d); }
  Future<ProjectSummary> save(const QString& id, std::shared_ptr<PixelDocument> d) override { return inner_->save(id, d); }
  Future<OpenedProject> open(const QString& id, Progress progress) override {
    // The callback handed to the inner store captures this and a copy of the screen's own progress
    // callback, so the wrapper has to stay alive until the open has settled.
    return inner_->open(id, [this, progress](OpenStage stage, double f, std::optional<int> frame, std::optional<int> frames) {
      // The screen gets the report first. Reading its state before this call would record the
      // previous report instead of this one.
      progress(stage, f, frame, frames);
      // Reports that arrive while screen is null are passed on but not recorded. std::get throws
      // if the screen has already left the loading state, so this works only while the open is
      // still in progress.
      if (screen) shown.push_back(std::get<OpenLoading>(screen->openState()));
    });
  }
  // Not owned. The test sets it before showing the screen, otherwise the first reports would be
  // absent from shown.
  EditorLoadingScreen* screen = nullptr;
  std::vector<OpenLoading> shown;

 private:
  std::shared_ptr<ProjectRepository> inner_;
};

// Lists nothing; every open waits until the test settles it.
class HeldOpens : public ProjectRepository {
 public:
  struct Call {
    QString id;
    Progress progress;
    Promise<OpenedProject> promise;
  };
  Future<std::vector<ProjectSummary>> list() override { return readyFuture(std::vector<ProjectSummary>{}); }
  Future<ProjectSummary> create(const NewProjectSpec&, std::shared_ptr<PixelDocument>) override { return unused<ProjectSummary>(); }
  Future<ProjectSummary> save(const QString&, std::shared_ptr<PixelDocument>) override { return unused<ProjectSummary>(); }
  Future<OpenedProject> open(const QString& id, Progress progress) override {
    // The promise starts unsettled, so the screen stays in loading until the test resolves or
    // rejects it. A later open may reallocate the vector, which is why tests index calls afresh
    // instead of keeping a reference to an element.
    calls.push_back({id, std::move(progress), {}});
    return calls.back().promise.future();
  }
  // Kept in the order the opens were made and never trimmed, so calls[0] can still report or
  // settle after calls[1] has replaced it.
  std::vector<Call> calls;

 private:
  template <class T>
  static Future<T> unused() {
    // A call that is not expected comes back as a failed future carrying a logic_error, rather
    // than one that stays pending and makes the test time out.
    return failedFuture<T>(std::make_exception_ptr(std::logic_error("not used")));
  }
};

// Only the id and the name are set in the summary. The document is 8 × 8 with one frame, enough
// for the screen to count the open as a success.
OpenedProject openedOf(const QString& id) {
  ProjectSummary::Fields fields;
  fields.id = id;
  fields.name = u"held"_s;
  return {ProjectSummary(fields), test::markedDocument(8, 8, 1, 0xFF00FF00u)};
}

class EditorLoading : public test::LibraryPagesTest {
 protected:
  void TearDown() override {
    // Reduced motion is a static setting shared by the whole process, so it is reset here to keep
    // one test's choice from reaching the next.
    QvMotion::setReduceMotion(false);
    LibraryPagesTest::TearDown();
  }
  // With no id the screen shows a fixed design state, and demoError picks the failure one. The
  // default size is wide enough for the rail, panel and timeline; pass a narrow size to get the
  // card alone.
  EditorLoadingScreen* open(std::optional<QString> id, bool demoError = false, std::optional<QString> then = std::nullopt,
                            QSize size = {1366, 1024}) {
    return show(new EditorLoadingScreen(*container, std::move(id), demoError, std::move(then)), size);
  }
  // Throws std::bad_variant_access when the screen is not in the failure state, so check or wait
  // for failed() first.
  static OpenFailed failureOf(EditorLoadingScreen* screen) { return std::get<OpenFailed>(screen->openState()); }
  static bool failed(EditorLoadingScreen* screen) { return std::holds_alternative<OpenFailed>(screen->openState()); }
};

TEST(EditorLoadingRoutes, ThenAcceptsOnlyOneLowerCaseSegment) {
  // Whatever is not a slash followed by one segment of lower-case letters, digits or hyphens falls
  // back to /main. That covers an upper-case letter, a query, a second slash, a trailing newline,
  // and an empty or absent value.
  const std::pair<std::optional<QString>, QString> cases[] = {
      {std::nullopt, u"/main"_s},          {u"/fold-open"_s, u"/fold-open"_s}, {u"/phone-editor"_s, u"/phone-editor"_s},
      {u"/gallery/new"_s, u"/main"_s},     {u"/Main"_s, u"/main"_s},           {u"main"_s, u"/main"_s},
      {u"/main?id=x"_s, u"/main"_s},       {u"/"_s, u"/main"_s},               {u""_s, u"/main"_s},
      {u"/timeline\n"_s, u"/main"_s},      {u"//evil"_s, u"/main"_s},          {u"/a1-b2"_s, u"/a1-b2"_s},
  };
  for (const auto& [then, expected] : cases) {
    EXPECT_EQ(Locations::loadingThen(then), expected) << then.value_or(u"<none>"_s).toStdString();
  }
}

TEST(EditorLoadingTexts, FrameInfoAndPercent) {
  // Without a total both numbers are dashes. With one, an absent frame counts as 1 and the frame
  // is held between 1 and the total, so 30 of 24 reads 24 and -3 of 4 reads 1. For the percentage,
  // 0.125 gives 12.5 and rounds to 13, 0.005 gives 0.5 and rounds to 1, and NaN gives 0.
  struct Case {
    OpenLoading state;
    const char* frames;
    int percent;
  } cases[] = {
      {{OpenStage::read, 0, std::nullopt, std::nullopt}, "khung — / —", 0},
      {{OpenStage::read, 0, std::nullopt, 24}, "khung 1 / 24", 0},
      {{OpenStage::decode, 0.47, 11, 24}, "khung 11 / 24", 47},
      {{OpenStage::preview, 1.0, 30, 24}, "khung 24 / 24", 100},
      {{OpenStage::layers, 0.125, 0, 4}, "khung 1 / 4", 13},  // half away from zero
      {{OpenStage::layers, 0.005, -3, 4}, "khung 1 / 4", 1},
      {{OpenStage::layers, std::nan(""), 2, 4}, "khung 2 / 4", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.state.frameInfo(), QString::fromUtf8(c.frames));
    EXPECT_EQ(c.state.percent(), c.percent) << c.state.progress;
  }
  EXPECT_EQ(LoadingCard::spokenLine(u"hero.qvl"_s, {OpenStage::decode, 0.25, std::nullopt, 4}),
            u"Đang mở hero.qvl, Giải nén khung hình…, 25%"_s);
}

TEST(EditorLoadingSpinner, CometRunsClockwiseOncePer960Ms) {
  // The cells are those of a 3 × 3 grid numbered row by row, walked clockwise around the edge
  // without the centre: 0, 1, 2, 5, 8, 7, 6, 3. Position 3 is therefore cell 5 and position 7 is
  // cell 3.
  EXPECT_EQ(LoadingSpinner::cellOf(0), 0);
  EXPECT_EQ(LoadingSpinner::cellOf(3), 5);
  EXPECT_EQ(LoadingSpinner::cellOf(7), 3);
  // Each row holds the two arguments and the expected distance, which is the first minus the
  // second, wrapped at 8: 0 and 7 give -7, which wraps to 1, and 0 and 6 give 2.
  const int trails[][3] = {{0, 0, 0}, {3, 2, 1}, {0, 7, 1}, {0, 6, 2}, {5, 0, 5}, {7, 7, 0}};
  for (const auto& t : trails) EXPECT_EQ(LoadingSpinner::trailOf(t[0], t[1]), t[2]) << t[0] << " " << t[1];
  // The three results agree with the shorter side less 48, held between 0 and 640: 652 is cut to
  // 640, 300 gives 252, and 40 would go negative and gives 0.
  EXPECT_EQ(CanvasGhost::sideFor({1000, 700}), 640);
  EXPECT_EQ(CanvasGhost::sideFor({500, 300}), 252);
  EXPECT_EQ(CanvasGhost::sideFor({40, 300}), 0);

  test::ManualAnimationClock clock;
  QvMotion::setReduceMotion(false);
  LoadingSpinner spinner;
  spinner.show();
  clock.advanceBy(0);
  EXPECT_EQ(spinner.animation()->state(), QAbstractAnimation::Running);
  // Eight steps in 960 ms make 120 ms a step, so 130 ms lands inside step 1, clear of the
  // boundary. A further 960 ms makes 1090 ms, which is 130 ms into the second turn and step 1
  // again.
  clock.advanceBy(130);
  EXPECT_EQ(spinner.step(), 1);
  clock.advanceBy(960);
  EXPECT_EQ(spinner.step(), 1) << "one whole turn later the head is back";
  // Switched while the spinner is already showing: the running animation has to stop at once and
  // start again when the setting is turned back, without the widget being shown anew.
  QvMotion::setReduceMotion(true);
  EXPECT_NE(spinner.animation()->state(), QAbstractAnimation::Running);
  QvMotion::setReduceMotion(false);
  EXPECT_EQ(spinner.animation()->state(), QAbstractAnimation::Running);
}

TEST_F(EditorLoading, DesignFramesShowTheFrozenCardAndTheFailureWhoseRetryFreezesAgain) {
  startContainer();
  EditorLoadingScreen* screen = open(std::nullopt);
  EXPECT_EQ(std::get<OpenLoading>(screen->openState()), OpenStates::demoLoading());
  EXPECT_EQ(screen->view()->titleText(), u"knight_walk.qvl"_s);
  EXPECT_EQ(screen->view()->subtitleText(), u"32 × 32 · 24 khung · 2.4 MB"_s);
  LoadingCard* card = screen->view()->loadingCard();
  EXPECT_EQ(card->frameText(), u"khung 11 / 24"_s);
  EXPECT_EQ(card->percentText(), u"47%"_s);
  EXPECT_EQ(card->stageText(), u"Giải nén khung hình…"_s);
  EXPECT_EQ(card->accessibleName(), u"Đang mở knight_walk.qvl, Giải nén khung hình…, 47%"_s);
  EXPECT_TRUE(screen->view()->showsRail() && screen->view()->showsPanel() && screen->view()->showsTimeline());
  test::saveShot(screen, u"editor_loading_card.png"_s);

  EditorLoadingScreen* error = open(std::nullopt, true);
  ASSERT_TRUE(failed(error));
  EXPECT_EQ(failureOf(error), OpenStates::demoFailure());
  EXPECT_EQ(error->view()->failureCard()->detailText(), u"decode_frame(13): checksum mismatch · iCloud 07:14"_s);
  test::saveShot(error, u"editor_loading_failure.png"_s);
  // Lets the failure card settle into its layout before the click.
  drainEvents();
  qvtest::click(qvtest::findByKey(error, u"retry"_s));
  EXPECT_EQ(std::get<OpenLoading>(error->openState()), OpenStates::demoLoading());
  // Gives any queued work a turn. If retry had started a real open without an id, the state would
  // have moved on or a route would have been recorded by now.
  drainEvents();
  EXPECT_EQ(std::get<OpenLoading>(error->openState()), OpenStates::demoLoading()) << "it never advances";
  EXPECT_TRUE(router->gone.isEmpty());

  qvtest::click(error->view()->backButton());
  EXPECT_EQ(router->gone, QStringList{u"/gallery"_s});
}

TEST_F(EditorLoading, RouteBuildsTheScreenFromItsQueryAndANewIdStartsOver) {
  auto held = std::make_shared<HeldOpens>();
  startContainer(held);
  // Takes the builder from the app's own table, so the test covers the route's registration and
  // its query parsing as well as the screen.
  const ScreenBuilder& builder = appScreenBuilders().value(ScreenIds::kEditorLoading);
  ASSERT_TRUE(builder.build && builder.update);
  auto* screen = show(static_cast<EditorLoadingScreen*>(
      builder.build(*container, RouteState::parse(u"/editor-loading?state=error&then=/gallery/new"_s))));
  EXPECT_EQ(failureOf(screen), OpenStates::demoFailure());

  // Updates the same screen rather than building another: the id replaces the demo failure with a
  // real open. The id is decoded to "p 7" for the store and encoded again as p%207 in the route
  // that follows.
  builder.update(screen, RouteState::parse(u"/editor-loading?id=p%207&then=/fold-cover"_s));
  ASSERT_TRUE(waitUntil([&] { return held->calls.size() == 1; }));
  EXPECT_EQ(held->calls[0].id, u"p 7"_s);
  held->calls[0].promise.resolve(openedOf(u"p 7"_s));
  ASSERT_TRUE(waitUntil([&] { return !router->gone.isEmpty(); }));
  EXPECT_EQ(router->gone, QStringList{u"/fold-cover?id=p%207"_s});
}

TEST_F(EditorLoading, OpensAStoredProjectShowingEachStageThenGoesToTheEditorRoute) {
  startContainer();
  // The project is made through the first container's store. The second container then wraps that
  // same store, so the id is found there.
  const ProjectSummary hero = createProject(u"hero"_s, ProjectKind::animation, 24, 16, 3, 0xFF61AFEFu);
  auto watched = std::make_shared<WatchedOpens>(repository);
  startContainer(watched);
  container->read(projectsProvider);  // the list loads while the screen is made
  // "state" only matters without an id.
  EditorLoadingScreen* screen = new EditorLoadingScreen(*container, hero.id(), true, u"/fold-open"_s);
  // The open() helper creates and shows the screen in one go, which would leave no moment to set
  // this pointer before the first report. That is why the screen is made by hand here.
  watched->screen = screen;
  show(screen);
  ASSERT_TRUE(waitUntil([&] { return !router->gone.isEmpty(); }));
  EXPECT_EQ(router->gone, QStringList{u"/fold-open?id="_s + hero.id()});
  // The total of 3 is known from the first report, while the frame stays absent until the layers
  // stage. The comparison is exact, so an added, dropped or reordered report fails the test.
  const std::vector<OpenLoading> expected = {
      {OpenStage::read, 0.0, std::nullopt, 3}, {OpenStage::decode, 0.25, std::nullopt, 3},
      {OpenStage::layers, 0.75, 3, 3},         {OpenStage::preview, 0.9, 3, 3},
      {OpenStage::preview, 1.0, 3, 3},
  };
  EXPECT_EQ(watched->shown, expected);
  EXPECT_EQ(screen->view()->titleText(), u"hero.qvl"_s);
  EXPECT_EQ(screen->view()->subtitleText(), u"24 × 16 · 3 khung · "_s + fileSizeLabel(hero.fileSize()));
  // The route carries only the id. The opened project itself is left in this notifier, so it must
  // be set by the time navigation happens.
  const auto& opened = container->read(openedProjectProvider)->state();
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->summary.id(), hero.id());
  // The marker is the colour given to createProject, so a match shows that the stored pixels were
  // decoded and not just the summary.
  EXPECT_EQ(test::markerOf(*opened->document), 0xFF61AFEFu);
}

TEST_F(EditorLoading, DamagedFileShowsItsCardAndRetryOpensItOnceRepaired) {
  startContainer();
  const ProjectSummary hero = createProject(u"hero"_s);
  // Read before the file is overwritten, because the retry below needs the intact bytes back.
  const QByteArray original = readFile(projectFile(hero.id()));
  QByteArray noise(4096, '\0');
  // A fixed formula keeps the damage identical on each run: the first two bytes are 13 and 151.
  // The largest product, 4095 × 7919, fits an int.
  for (int i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + 13) % 251);
  writeFile(projectFile(hero.id()), noise);

  EditorLoadingScreen* screen = open(hero.id());
  ASSERT_TRUE(waitUntil([&] { return failed(screen); }));
  const OpenFailed failure = failureOf(screen);
  EXPECT_EQ(failure.title, u"Không mở được tệp"_s);
  EXPECT_EQ(failure.message, u"Tệp bị hỏng hoặc được tạo bởi phiên bản mới hơn. Tệp gốc vẫn được giữ nguyên trên máy."_s);
  EXPECT_FALSE(failure.detail.isEmpty());
  EXPECT_FALSE(failure.detail.contains(u"ProjectCorruptException"_s)) << "the decoder's own message";
  EXPECT_EQ(screen->view()->titleText(), u"hero.qvl"_s);
  EXPECT_EQ(readFile(projectFile(hero.id())), noise) << "the file is left as it was";
  test::saveShot(screen, u"editor_loading_damaged.png"_s);
  EXPECT_TRUE(router->gone.isEmpty());

  // Only the file changes. The same screen and id are kept, so the success below shows that retry
  // reads the file again instead of reusing the earlier failure.
  writeFile(projectFile(hero.id()), original);
  drainEvents();
  qvtest::click(screen->view()->failureCard()->retryButton());
  ASSERT_TRUE(waitUntil([&] { return !router->gone.isEmpty(); }));
  EXPECT_EQ(router->gone, QStringList{u"/main?id="_s + hero.id()});
}

TEST_F(EditorLoading, UnknownIdShowsNotFoundWithAnEmptySubtitle) {
  startContainer();
  createProject(u"other"_s);
  // A file of that name exists, but the index does not list it.
  writeFile(projectFile(u"pzzz"_s), readFile(projectFile(test::await(repository->list()).front().id())));
  EditorLoadingScreen* screen = open(u"pzzz"_s, false, std::nullopt, {500, 800});
  ASSERT_TRUE(waitUntil([&] { return failed(screen); }));
  // The id appears only in the detail; the title and message stay general.
  EXPECT_EQ(failureOf(screen), (OpenFailed{u"Không tìm thấy dự án"_s, u"Dự án đã bị xoá hoặc chuyển khỏi thư viện."_s,
                                           u"not_found: pzzz"_s}));
  // No summary exists for this id, so the title falls back to a general word instead of showing
  // the raw id.
  EXPECT_EQ(screen->view()->titleText(), u"dự án"_s);
  EXPECT_EQ(screen->view()->subtitleText(), QString());
  EXPECT_FALSE(screen->view()->showsRail() || screen->view()->showsPanel() || screen->view()->showsTimeline())
      << "a compact window shows the card alone";
  test::saveShot(screen, u"editor_loading_not_found_compact.png"_s);
}

TEST_F(EditorLoading, OtherErrorsShowTheirText) {
  startContainer(std::make_shared<test::ScriptedProjects>());  // its opens fail with a plain error
  EditorLoadingScreen* screen = open(u"p1"_s);
  ASSERT_TRUE(waitUntil([&] { return failed(screen); }));
  // An error of no known project type keeps the general title, gets a message that does not claim
  // the file is damaged, and puts its own text in the detail.
  EXPECT_EQ(failureOf(screen), (OpenFailed{u"Không mở được tệp"_s, u"Đã xảy ra lỗi khi đọc tệp."_s,
                                           u"not used by the start-up screens"_s}));
}

TEST_F(EditorLoading, ARetryDropsEverythingTheSupersededAttemptStillReports) {
  auto held = std::make_shared<HeldOpens>();
  startContainer(held);
  EditorLoadingScreen* screen = open(u"p1"_s);
  ASSERT_TRUE(waitUntil([&] { return held->calls.size() == 1; }));
  // The report is made directly on the test's thread and the screen's state changes within the
  // call, so the next line needs no wait.
  held->calls[0].progress(OpenStage::decode, 0.25, std::nullopt, 4);
  EXPECT_EQ(std::get<OpenLoading>(screen->openState()).stage, OpenStage::decode);

  // "Thử lại" is only on the failure card; a new location with the same id starts over the same way.
  screen->setArguments(u"p1"_s, false, std::nullopt);
  ASSERT_TRUE(waitUntil([&] { return held->calls.size() == 2; }));
  // Starting over clears the decode stage and its 0.25 at once, before the second attempt has
  // reported anything.
  EXPECT_EQ(std::get<OpenLoading>(screen->openState()), OpenLoading{});
  held->calls[0].progress(OpenStage::preview, 0.9, 4, 4);
  EXPECT_EQ(std::get<OpenLoading>(screen->openState()), OpenLoading{}) << "late progress of the old attempt";
  // Uses a different error type from the one the second attempt fails with below, so the two
  // outcomes cannot be mistaken for each other.
  held->calls[0].promise.reject(std::make_exception_ptr(ProjectNotFoundException(u"p1"_s)));
  // Lets a queued rejection reach the screen first. Without this turn the next check could pass
  // only because nothing had been delivered yet.
  drainEvents();
  EXPECT_FALSE(failed(screen)) << "a late failure of the old attempt is dropped too";

  // The current attempt must still get through, which shows that reports are dropped by attempt
  // and not because the screen stopped listening.
  held->calls[1].progress(OpenStage::layers, 0.75, 4, 4);
  EXPECT_EQ(std::get<OpenLoading>(screen->openState()).stage, OpenStage::layers);
  held->calls[1].promise.reject(std::make_exception_ptr(ProjectCorruptException(u"p1"_s, u"bad zip"_s)));
  ASSERT_TRUE(waitUntil([&] { return failed(screen); }));
  // The detail is the exception's message, without its type name or the project id.
  EXPECT_EQ(failureOf(screen).detail, u"bad zip"_s);

  drainEvents();  // the card just shown takes its place
  qvtest::click(screen->view()->failureCard()->retryButton());
  // Retry makes a new open call instead of waiting on the rejected one, hence a third entry.
  ASSERT_TRUE(waitUntil([&] { return held->calls.size() == 3; }));
  held->calls[2].promise.resolve(openedOf(u"p1"_s));
  ASSERT_TRUE(waitUntil([&] { return !router->gone.isEmpty(); }));
  EXPECT_EQ(router->gone, QStringList{u"/main?id=p1"_s});
  EXPECT_EQ(container->read(openedProjectProvider)->state()->summary.id(), u"p1"_s);

  // A success of an attempt a retry replaced does not navigate.
  router->gone.clear();
  screen->setArguments(u"p2"_s, false, std::nullopt);
  ASSERT_TRUE(waitUntil([&] { return held->calls.size() == 4; }));
  // The same id again still counts as a new attempt, so telling attempts apart by id alone would
  // let the old success through.
  screen->setArguments(u"p2"_s, false, std::nullopt);
  ASSERT_TRUE(waitUntil([&] { return held->calls.size() == 5; }));
  // The superseded attempt succeeds while its replacement is still pending, so a route recorded
  // here could only have come from the old one.
  held->calls[3].promise.resolve(openedOf(u"p2"_s));
  drainEvents();
  EXPECT_TRUE(router->gone.isEmpty());
  held->calls[4].promise.resolve(openedOf(u"p2"_s));
  ASSERT_TRUE(waitUntil([&] { return !router->gone.isEmpty(); }));
  // Exactly one entry: the replaced attempt added nothing, neither before the current one finished
  // nor along with it.
  EXPECT_EQ(router->gone, QStringList{u"/main?id=p2"_s});
}

}  // namespace editor_loading_test
}  // namespace quorvel
