// One running Quorvel per documents folder, shown with the real program: a second launch on the same
// folder hands its file to the first and exits; a launch that finds the folder held by a copy that does
// not answer says so and exits without touching anything.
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
  socket.connectToServer(SingleInstance::serverName(root));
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

  void start(QProcess& process, const QStringList& arguments) {
    process.setProcessEnvironment(environmentOf(home.path()));
    process.start(programPath(), arguments);
    ASSERT_TRUE(process.waitForStarted(qvtest::kEventWaitLimitMs));
  }

  QTemporaryDir home;
};

TEST_F(SingleInstanceTest, ASecondLaunchHandsItsFileToTheRunningOneAndExits) {
  const QString art = home.path() + QStringLiteral("/art.qvl");
  {
    const Bytes bytes = Qvl::encode(PixelDocument(8, 8));
    QFile file(art);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
  }
  QProcess first;
  start(first, {});
  ASSERT_TRUE(waitUntil([&] { return listening(root()) || first.state() == QProcess::NotRunning; }));
  ASSERT_EQ(first.state(), QProcess::Running) << first.readAllStandardError().toStdString();
  const QStringList before = projectFiles(root());

  QProcess second;
  start(second, {art});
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

TEST_F(SingleInstanceTest, ALaunchThatCannotReachTheRunningOneSaysSoAndExits) {
  // The folder is held by a live process (this test) that never answers.
  QLockFile held(SingleInstance::lockPath(root()));
  ASSERT_TRUE(held.tryLock(0));
  QProcess launch;
  start(launch, {home.path() + QStringLiteral("/art.qvl")});
  ASSERT_TRUE(launch.waitForFinished(qvtest::kEventWaitLimitMs));
  EXPECT_EQ(launch.exitCode(), 2);
  const QString said = QString::fromLocal8Bit(launch.readAllStandardError());
  EXPECT_TRUE(said.contains(QStringLiteral("already running"))) << said.toStdString();
  EXPECT_FALSE(QFileInfo::exists(root())) << "the second launch wrote in the folder";
}

TEST_F(SingleInstanceTest, OneFolderHasOneNameWhateverItsSpellingAndOthersAnother) {
  ASSERT_TRUE(QDir().mkpath(root()));
  ASSERT_TRUE(QFile::link(documents(), home.path() + QStringLiteral("/linked")));
  EXPECT_EQ(SingleInstance::serverName(root()),
            SingleInstance::serverName(documents() + QStringLiteral("/../Documents/Quorvel")));
  EXPECT_EQ(SingleInstance::serverName(root()),
            SingleInstance::serverName(home.path() + QStringLiteral("/linked/Quorvel")));
  EXPECT_NE(SingleInstance::serverName(root()), SingleInstance::serverName(home.path() + QStringLiteral("/Quorvel")));
}

}  // namespace single_instance_test
}  // namespace quorvel
