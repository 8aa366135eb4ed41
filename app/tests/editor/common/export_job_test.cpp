// The one export job: the files are built on a worker and saved in their order through the sink; any
// failure (taking the copies, building, a save) stops the saves after it and reaches the owner as the
// export wording, an oversize sheet named in Vietnamese; the busy flag turns a second start away and is
// cleared either way; the saves go on when the owner has gone, and nothing runs for it then.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

#include <QCoreApplication>
#include <QThread>

#include "app/src/async/provider_container.h"
#include "app/src/data/exports/export_sink.h"
#include "app/src/data/store_providers.h"
#include "app/src/editor/common/export_job.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/failing_sink.h"
#include "app/tests/support/log_recorder.h"
#include "core/src/game/sheets/sheet_size_error.h"

namespace quorvel {
namespace export_job_test {

using namespace Qt::StringLiterals;
using test::LogRecorder;
using test::waitUntil;

// Records the names it is given, in order; refuses the one named as a full disk does.
class RecordingSink : public ExportSink {
 public:
  using ExportSink::save;
  Future<QString> save(const QString& name, QByteArray bytes) override {
    names << name;
    contents << bytes;
    if (name == refuse) return failedFuture<QString>(test::noSpaceLeft());
    return readyFuture(u"exports/"_s + name);
  }
  QStringList names;
  QList<QByteArray> contents;
  QString refuse;
};

// What an owner of the job sees.
class Owner : public QObject {
 public:
  bool busy = false;
  int refreshes = 0;
  int prepares = 0;
  QStringList notices;
  std::optional<ExportSaved<int>> saved;
  bool builtOnUiThread = false;
};

enum class Fault { none, prepare, build, oversizeSheet, oversizePart };

ExportJob<int> jobFor(Owner& owner, Fault fault = Fault::none) {
  return ExportJob<int>{
      .busy = &owner.busy,
      .refresh = [&owner] { ++owner.refreshes; },
      .notice = [&owner](const QString& text) { owner.notices << text; },
      .prepare =
          [&owner, fault] {
            ++owner.prepares;
            if (fault == Fault::prepare) throw std::runtime_error("no copy");
            QThread* ui = QCoreApplication::instance()->thread();
            bool* onUi = &owner.builtOnUiThread;
            return [fault, ui, onUi] {
              *onUi = QThread::currentThread() == ui;
              if (fault == Fault::build) throw std::runtime_error("too big");
              if (fault == Fault::oversizeSheet) throw SheetSizeError::spriteSheet(98512, 8224);
              if (fault == Fault::oversizePart) throw SheetSizeError::partSheet(16400, 40);
              return ExportBuild<int>{
                  {{u"a.png"_s, QByteArray("A")}, {u"b.json"_s, std::string("{}")}, {u"c.txt"_s, Bytes{'c'}}}, 3};
            };
          },
      .done = [&owner](const ExportSaved<int>& saved) { owner.saved = saved; },
  };
}

class ExportJobTest : public ::testing::Test {
 protected:
  std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
  ProviderContainer container{
      std::vector<ProviderOverride>{exportSinkProvider.overrideWithValue(std::static_pointer_cast<ExportSink>(sink))}};
};

TEST_F(ExportJobTest, EachOutcomeReachesTheOwnerWithTheBusyFlagCleared) {
  struct Case {
    const char* name;
    Fault fault;
    QString refuse;
    QStringList saves;
    QStringList notices;
    QString logged = {};
  };
  // The engine words an oversize sheet in English; the notice names its size in Vietnamese and the
  // engine's text goes to the log.
  const Case cases[] = {
      {"every file saved in order", Fault::none, {}, {u"a.png"_s, u"b.json"_s, u"c.txt"_s}, {}},
      {"a refused save stops the rest",
       Fault::none,
       u"b.json"_s,
       {u"a.png"_s, u"b.json"_s},
       {u"Xuất thất bại: No space left on device"_s}},
      {"a failed build saves nothing", Fault::build, {}, {}, {u"Xuất thất bại: too big"_s}},
      {"a failed copy saves nothing", Fault::prepare, {}, {}, {u"Xuất thất bại: no copy"_s}},
      {"an oversize sprite sheet",
       Fault::oversizeSheet,
       {},
       {},
       {u"Xuất thất bại: sprite sheet sẽ có kích thước 98512 × 8224 px, vượt giới hạn 16384 px mỗi cạnh"_s},
       u"Sheet 98512x8224 exceeds 16384 px"_s},
      {"an oversize part sheet",
       Fault::oversizePart,
       {},
       {},
       {u"Xuất thất bại: sprite sheet của một bộ phận sẽ có kích thước 16400 × 40 px, vượt giới hạn 16384 px mỗi cạnh"_s},
       u"Part sheet 16400x40 exceeds 16384"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sink->names.clear();
    sink->refuse = c.refuse;
    Owner owner;
    const LogRecorder log;
    runExport(&owner, container, jobFor(owner, c.fault));
    EXPECT_TRUE(owner.busy);
    EXPECT_EQ(owner.refreshes, 1) << "the busy flag is shown at once";
    ASSERT_TRUE(waitUntil([&] { return !owner.busy; }));
    EXPECT_EQ(sink->names, c.saves);
    EXPECT_EQ(owner.notices, c.notices);
    EXPECT_FALSE(owner.builtOnUiThread);
    if (!c.logged.isEmpty()) {
      ASSERT_EQ(log.messages().size(), 1);
      EXPECT_TRUE(log.messages().front().contains(c.logged)) << log.messages().front().toStdString();
    }
    if (c.notices.isEmpty()) {
      ASSERT_TRUE(owner.saved);
      EXPECT_EQ(owner.saved->paths, QStringList({u"exports/a.png"_s, u"exports/b.json"_s, u"exports/c.txt"_s}));
      EXPECT_EQ(owner.saved->extra, 3);
      EXPECT_EQ(sink->contents.mid(sink->contents.size() - 3), QList<QByteArray>({"A", "{}", "c"}));
      EXPECT_EQ(owner.refreshes, 1) << "after a success, done shows what it needs";
    } else {
      EXPECT_FALSE(owner.saved);
      EXPECT_EQ(owner.refreshes, 2) << "the cleared flag is shown after a failure";
    }
  }
}

TEST_F(ExportJobTest, ASecondStartWhileBusyIsIgnored) {
  Owner owner;
  runExport(&owner, container, jobFor(owner));
  runExport(&owner, container, jobFor(owner));
  ASSERT_TRUE(waitUntil([&] { return !owner.busy; }));
  test::drainEvents();
  EXPECT_EQ(owner.prepares, 1);
  EXPECT_EQ(sink->names.size(), 3);
  // Once finished, it starts again.
  runExport(&owner, container, jobFor(owner));
  ASSERT_TRUE(waitUntil([&] { return sink->names.size() == 6; }));
}

TEST_F(ExportJobTest, TheSavesGoOnAfterTheOwnerHasGone) {
  auto* owner = new Owner;
  runExport(owner, container,
            ExportJob<>{
                .notice = [](const QString&) { ADD_FAILURE() << "no notice for an owner that has gone"; },
                .prepare = [] { return [] {
                                  return ExportBuild<>{{{u"late.png"_s, QByteArray("L")}}};
                                }; },
                .done = [](const ExportSaved<>&) { ADD_FAILURE() << "nothing runs for an owner that has gone"; },
            });
  delete owner;
  ASSERT_TRUE(waitUntil([&] { return sink->names.size() == 1; }));
  test::drainEvents();
  EXPECT_EQ(sink->names, QStringList({u"late.png"_s}));
}

}  // namespace export_job_test
}  // namespace quorvel
