// One running Quorvel per documents folder, shown with the real program: a second launch on the same
// folder, whatever its TMPDIR, hands its file to the first and exits; a launch that finds the folder held
// by a copy that does not answer says so in a window and touches nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "app/src/app/single_instance.h"
#include "app/src/app/startup.h"
#include "core/src/io/qvl.h"
#include "design/tests/support/event_wait.h"

namespace quorvel {
namespace single_instance_test {

QString programPath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/quorvel"); }

// A user whose home (and so documents folder) is the temporary folder; the real window system is
// replaced by the offscreen one, and leak reports (the toolkit's own) do not turn an exit code.
QProcessEnvironment environmentOf(const QString& home) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), home);
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("ASAN_OPTIONS"),
                     environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
  return environment;
}

bool waitUntil(const std::function<bool()>& done) {
  const QDeadlineTimer deadline(qvtest::kEventWaitLimitMs);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(50);
  }
  return true;
}

bool listening(const QString& root) {
  QLocalSocket socket;
  SingleInstance::connectToServer(socket, root);
  return socket.waitForConnected(200);
}

QStringList projectFiles(const QString& root) {
  return QDir(root + QStringLiteral("/projects")).entryList({QStringLiteral("*.qvl")}, QDir::Files);
}

class SingleInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QFileInfo(programPath()).isExecutable()) << programPath().toStdString();
    ASSERT_TRUE(QDir().mkpath(documents()));
  }
  QString documents() const { return home.path() + QStringLiteral("/Documents"); }
  QString root() const { return storageRootIn(documents()); }

  // temporaryFolder: the launch's TMPDIR, when it is to have one of its own.
  void start(QProcess& process, const QStringList& arguments, const QString& temporaryFolder = QString()) {
    QProcessEnvironment environment = environmentOf(home.path());
    if (!temporaryFolder.isEmpty()) {
      ASSERT_TRUE(QDir().mkpath(temporaryFolder));
      environment.insert(QStringLiteral("TMPDIR"), temporaryFolder);
    }
    process.setProcessEnvironment(environment);
    process.start(programPath(), arguments);
    ASSERT_TRUE(process.waitForStarted(qvtest::kEventWaitLimitMs));
  }

  // Starts a copy on the folder, then a second launch with art.qvl, each with its own TMPDIR when given:
  // the second hands the file to the first, which imports it, and exits.
  void expectHandOver(const QString& firstTemporary, const QString& secondTemporary) {
    const QString art = home.path() + QStringLiteral("/art.qvl");
    {
      const Bytes bytes = Qvl::encode(PixelDocument(8, 8));
      QFile file(art);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    }
    QProcess first;
    start(first, {}, firstTemporary);
    ASSERT_TRUE(waitUntil([&] { return listening(root()) || first.state() == QProcess::NotRunning; }));
    ASSERT_EQ(first.state(), QProcess::Running) << first.readAllStandardError().toStdString();
    const QStringList before = projectFiles(root());

    QProcess second;
    start(second, {art}, secondTemporary);
    ASSERT_TRUE(second.waitForFinished(qvtest::kEventWaitLimitMs));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();

    // The running copy opened the file handed over: imported, it is a new project of the folder.
    EXPECT_TRUE(waitUntil([&] { return projectFiles(root()).size() == before.size() + 1; }))
        << first.readAllStandardError().toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    first.terminate();
    if (!first.waitForFinished(qvtest::kEventWaitLimitMs)) first.kill();
    first.waitForFinished();
  }

  QTemporaryDir home;
};

TEST_F(SingleInstanceTest, ASecondLaunchHandsItsFileToTheRunningOneAndExits) { expectHandOver(QString(), QString()); }

TEST_F(SingleInstanceTest, LaunchesWithDifferentTemporaryFoldersMeetOneLockAndOneSocket) {
  // A terminal beside the desktop session may set another TMPDIR; the folder is still held by one copy.
  expectHandOver(home.path() + QStringLiteral("/tmp-desktop"), home.path() + QStringLiteral("/tmp-terminal"));
}

TEST_F(SingleInstanceTest, ALaunchThatCannotReachTheRunningOneSaysSoInAWindowAndTouchesNothing) {
  // The folder is held by a live process (this test) that never answers.
  QLockFile held(SingleInstance::lockPath(root()));
  ASSERT_TRUE(held.tryLock(0));
  QProcess launch;
  start(launch, {home.path() + QStringLiteral("/art.qvl")}, home.path() + QStringLiteral("/tmp-other"));
  // It says so on stderr, then keeps its window up until the user closes it (unreachable_notice_test).
  QString said;
  EXPECT_TRUE(waitUntil([&] {
    launch.waitForReadyRead(50);
    said += QString::fromLocal8Bit(launch.readAllStandardError());
    return said.contains(QStringLiteral("already running")) || launch.state() == QProcess::NotRunning;
  }));
  EXPECT_TRUE(said.contains(QStringLiteral("already running"))) << said.toStdString();
  QThread::msleep(500);
  EXPECT_EQ(launch.state(), QProcess::Running) << "the notice window is held up";
  EXPECT_FALSE(QFileInfo::exists(root())) << "the second launch wrote in the folder";
  launch.terminate();
  if (!launch.waitForFinished(qvtest::kEventWaitLimitMs)) launch.kill();
  launch.waitForFinished();
}

TEST_F(SingleInstanceTest, OneFolderHasOneNameWhateverItsSpellingAndOthersAnother) {
  ASSERT_TRUE(QDir().mkpath(root()));
  ASSERT_TRUE(QFile::link(documents(), home.path() + QStringLiteral("/linked")));
  EXPECT_EQ(SingleInstance::serverName(root()),
            SingleInstance::serverName(documents() + QStringLiteral("/../Documents/Quorvel")));
  EXPECT_EQ(SingleInstance::serverName(root()),
            SingleInstance::serverName(home.path() + QStringLiteral("/linked/Quorvel")));
  EXPECT_NE(SingleInstance::serverName(root()), SingleInstance::serverName(home.path() + QStringLiteral("/Quorvel")));
  // The lock lies beside the folder, in the documents folder, not in the temporary folder.
  EXPECT_EQ(SingleInstance::lockPath(home.path() + QStringLiteral("/linked/Quorvel")),
            QFileInfo(documents()).canonicalFilePath() + QStringLiteral("/.Quorvel.lock"));
}

}  // namespace single_instance_test
}  // namespace quorvel
