// Saves killed at random moments: a helper process (this test binary, in its save-loop mode) saves
// projects in a loop and is killed with SIGKILL, again and again. After every kill "library.json" must
// parse, and every listed project must open with the content of its last finished save or of the save
// that was under way.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>

#include <QCoreApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include "app/src/async/temporary_file.h"
#include "app/src/data/projects/project_index.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/project_store_fixture.h"
#include "core/src/util/json.h"

namespace quorvel {
namespace local_project_crash_test {

using test::await;

// Set only in the helper process: the storage root it saves into.
constexpr char kSaveLoopRootVariable[] = "QUORVEL_TEST_SAVE_LOOP_ROOT";
constexpr int kProjects = 3;
constexpr int kKills = 50;
// Kills land up to this long after the helper has loaded, which spans several saves.
constexpr int kMaxKillDelayMs = 150;

Color markerFor(int generation) { return 0xFF000000u | Color(generation & 0xFFFFFF); }

PixelDocumentPtr generationDocument(int generation) {
  return test::markedDocument(48, 48, 2, markerFor(generation));
}

// The helper: saves generation 1, 2, 3... into the projects in turn, announcing each save before it
// starts and after it finishes, until it is killed.
[[noreturn]] void runSaveLoop(const QString& root) {
  LocalProjectRepository repo(root);
  const std::vector<ProjectSummary> projects = await(repo.list());
  std::printf("ready\n");
  std::fflush(stdout);
  for (int generation = 1;; ++generation) {
    const ProjectSummary& target = projects[std::size_t(generation) % projects.size()];
    std::printf("saving %d %s\n", generation, qPrintable(target.id()));
    std::fflush(stdout);
    await(repo.save(target.id(), generationDocument(generation)));
    std::printf("saved %d\n", generation);
    std::fflush(stdout);
  }
}

struct HelperLog {
  std::map<QString, int> lastSaved;  // per project id
  std::optional<std::pair<int, QString>> inFlight;
};

HelperLog parseLog(const QByteArray& output) {
  HelperLog log;
  std::map<int, QString> started;
  for (const QByteArray& line : output.split('\n')) {
    const QList<QByteArray> words = line.trimmed().split(' ');
    if (words.size() == 3 && words[0] == "saving") {
      started[words[1].toInt()] = QString::fromUtf8(words[2]);
      log.inFlight = std::pair{words[1].toInt(), QString::fromUtf8(words[2])};
    } else if (words.size() == 2 && words[0] == "saved") {
      const int generation = words[1].toInt();
      log.lastSaved[started[generation]] = generation;
      log.inFlight.reset();
    }
  }
  return log;
}

// Not a fixture: the helper process is killed, so it must create no temporary folder of its own.
TEST(ProjectStoreCrash, SavesKilledAtRandomMomentsLeaveAReadableIndexAndOpenableProjects) {
  if (qEnvironmentVariableIsSet(kSaveLoopRootVariable)) runSaveLoop(qEnvironmentVariable(kSaveLoopRootVariable));
  QTemporaryDir documents;
  const QString root = documents.path() + QStringLiteral("/Quorvel");
  auto startRepository = [&] { return std::make_unique<LocalProjectRepository>(root); };
  auto readIndexFile = [&] {
    QFile file(root + QStringLiteral("/library.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };

  std::map<QString, int> content;  // the generation each project holds, as last checked
  {
    auto repo = startRepository();
    for (int p = 0; p < kProjects; ++p) {
      content[await(repo->create(test::specNamed(QString("P%1").arg(p)), generationDocument(0))).id()] = 0;
    }
  }
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(kSaveLoopRootVariable, root);

  int kills = 0, checked = 0, oldContent = 0, newContent = 0, interrupted = 0;
  QElapsedTimer elapsed;
  elapsed.start();
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round << ", seed " << seed);
    QProcess helper;
    helper.setProcessEnvironment(environment);
    helper.setProcessChannelMode(QProcess::SeparateChannels);
    helper.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=ProjectStoreCrash.SavesKilledAtRandomMomentsLeaveAReadableIndexAndOpenableProjects")});
    ASSERT_TRUE(helper.waitForStarted(qvtest::kEventWaitLimitMs));
    QByteArray output;
    while (!output.contains("ready\n")) {
      ASSERT_TRUE(helper.waitForReadyRead(qvtest::kEventWaitLimitMs)) << helper.readAllStandardError().toStdString();
      output += helper.readAllStandardOutput();
    }
    QThread::msleep(std::uniform_int_distribution<int>(0, kMaxKillDelayMs)(random));
    helper.kill();
    ASSERT_TRUE(helper.waitForFinished(qvtest::kEventWaitLimitMs));
    ASSERT_EQ(helper.exitStatus(), QProcess::CrashExit) << "the helper must still be saving when killed";
    ++kills;
    output += helper.readAllStandardOutput();
    const HelperLog log = parseLog(output);
    if (log.inFlight) ++interrupted;

    // The index on disk parses and lists every project, before any repository could rebuild it.
    const Json index = parseJson(readIndexFile().toStdString());
    const auto entries = ProjectIndex::read(index);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->summaries.size(), std::size_t(kProjects));

    auto repo = startRepository();
    const std::vector<ProjectSummary> listed = await(repo->list());
    for (const ProjectSummary& summary : listed) {
      const int before = log.lastSaved.count(summary.id()) ? log.lastSaved.at(summary.id()) : content.at(summary.id());
      const Color marker = test::markerOf(*await(repo->open(summary.id(), nullptr)).document);
      ++checked;
      if (marker == markerFor(before)) {
        ++oldContent;
        content[summary.id()] = before;
      } else {
        ASSERT_TRUE(log.inFlight && log.inFlight->second == summary.id() && marker == markerFor(log.inFlight->first))
            << summary.id().toStdString() << " holds neither its last saved nor its in-flight content";
        ++newContent;
        content[summary.id()] = log.inFlight->first;
      }
    }
  }
  // What the killed saves left behind is removed at the next start, and nothing else is.
  const int swept = TemporaryFile::removeStale(root, QDateTime::currentDateTime().addSecs(1));
  QStringList left;
  QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    if (TemporaryFile::isTemporaryName(it.fileName())) left << it.fileName();
  }
  EXPECT_EQ(left, QStringList());
  EXPECT_EQ(await(startRepository()->list()).size(), std::size_t(kProjects));
  std::printf(
      "[ crash    ] %d kills (%d during a save), %d projects checked: %d as last saved, %d with the "
      "interrupted save complete; %d temporary files swept; %.1f s, seed %u\n",
      kills, interrupted, checked, oldContent, newContent, swept, elapsed.elapsed() / 1000.0, seed);
}

}  // namespace local_project_crash_test
}  // namespace quorvel
