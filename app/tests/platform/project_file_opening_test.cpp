// Project files handed in one after another open in that order, whatever each takes to read or decode:
// the store creates them, and the frame goes to their editors, in the order they were handed in. Each
// file tells the frame how far it has come until it is through.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <random>
#include <string>
#include <vector>

#include <QWidget>

#include "app/src/async/atomic_file.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/projects/local_project_repository.h"
#include "app/src/data/projects/opened_project_notifier.h"
#include "app/src/data/store_providers.h"
#include "app/src/platform/project_file_opening.h"
#include "app/src/routing/locations.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/storage_fixture.h"
#include "core/src/io/qvl.h"
#include "core/src/model/document.h"

namespace quorvel {
namespace project_file_opening_test {

// A project file of side x side with two layers of many-colour noise over two frames: the larger the
// side, the longer its decode.
Bytes projectFile(int side) {
  PixelDocument doc(side, side, DocumentOptions{.frameCount = 2, .layerNames = std::vector<std::string>{"a", "b"}});
  std::mt19937 rng(static_cast<unsigned>(side));
  for (int f = 0; f < 2; ++f) {
    for (int l = 0; l < 2; ++l) {
      PixelBuffer& cel = *doc.buffer(f, l);
      for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) cel.set(x, y, 0xFF000000u | (rng() & 0xFFFFFFu));
      }
    }
  }
  return Qvl::encode(doc);
}

// A read whose bytes are at hand.
std::function<Future<Bytes>()> readNow(Bytes bytes) {
  return [bytes = std::move(bytes)] { return readyFuture(bytes); };
}

class ProjectFileOpening : public test::StorageTest {
 protected:
  std::shared_ptr<LocalProjectRepository> repository = std::make_shared<LocalProjectRepository>(root);
  ProviderContainer container{{projectRepositoryProvider.overrideWithValue(repository)}};
  QWidget frameWidget;
  QStringList gone;
  QStringList notices;

  ProjectFileFrame frame() {
    return {&frameWidget, [this](const QString& location) { gone << location; },
            [this](const QString& text) { notices << text; }, {}, {}, {}};
  }
  // The editor's location of the stored project of that name.
  QString editorOf(const QString& name) {
    for (const ProjectSummary& summary : test::await(repository->list())) {
      if (summary.name() == name) return Locations::editor(summary.id());
    }
    return {};
  }
};

TEST_F(ProjectFileOpening, FilesOpenInTheOrderHandedInWhateverTheirReadOrDecodeTakes) {
  struct File {
    QString name;
    int side;
    // Its read is held until every file has been handed in, and the held reads end last one first.
    bool slowRead = false;
  };
  struct Case {
    const char* what;
    std::vector<File> files;
  };
  const Case cases[] = {
      {"a large file, then a small one", {{"Lớn", 512}, {"Nhỏ", 8}}},
      {"small, large, small", {{"Đầu", 8}, {"Giữa", 512}, {"Cuối", 16}}},
      {"a large file read slowly, then a small one", {{"Chậm", 512, true}, {"Nhanh", 8}}},
      {"two slow reads around a quick one", {{"Một", 8, true}, {"Hai", 64}, {"Ba", 16, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gone.clear();
    notices.clear();
    std::vector<Future<std::exception_ptr>> opened;
    std::vector<std::pair<Promise<Bytes>, Bytes>> held;
    for (const File& file : c.files) {
      const QString fileName = file.name + QStringLiteral(".qvl");
      std::function<Future<Bytes>()> read = readNow(projectFile(file.side));
      if (file.slowRead) {
        held.emplace_back(Promise<Bytes>(), projectFile(file.side));
        read = [promise = held.back().first] { return promise.future(); };
      }
      opened.push_back(importAndOpenProjectFile(container, fileName, read, frame()));
    }
    test::drainEvents();
    if (!held.empty()) {
      EXPECT_TRUE(gone.isEmpty()) << "a file handed in later waits for the first one's read";
    }
    for (auto h = held.rbegin(); h != held.rend(); ++h) {
      h->first.resolve(h->second);
      test::drainEvents();
    }
    for (const Future<std::exception_ptr>& one : opened) EXPECT_EQ(test::await(one), nullptr);

    QStringList expectedGone;
    QStringList expectedNotices;
    for (const File& file : c.files) {
      expectedGone << editorOf(file.name);
      expectedNotices << QStringLiteral("Đã mở ") + file.name + QStringLiteral(".qvl");
    }
    EXPECT_EQ(gone.join(u'\n').toStdString(), expectedGone.join(u'\n').toStdString());
    EXPECT_EQ(notices.join(u'\n').toStdString(), expectedNotices.join(u'\n').toStdString());
  }
}

// The frame hears each stage from the moment the file is handed in, and that the file is through just
// before its editor or its failure is told. A failure to read goes to the frame's own word for it when it
// has one.
TEST_F(ProjectFileOpening, EachFileTellsItsStagesUntilItIsThrough) {
  const auto unreadable = [] {
    return failedFuture<Bytes>(std::make_exception_ptr(
        FileSystemError::fromErrno("open", QStringLiteral("/inbox/x.qvl"), ENOENT)));
  };
  struct Case {
    const char* what;
    std::function<Future<Bytes>()> read;
    bool hearsUnread;
    QStringList told;  // stages, "through", then "go" and the notices in the order they came
    int unread;
    // Handed in while another file's read is under way.
    bool behindAnother = false;
  };
  const QString notFound = projectFileFailureText(QStringLiteral("x.qvl"), unreadable().error());
  const Case cases[] = {
      {"a good file", readNow(projectFile(4)), false,
       {"reading", "decoding", "storing", "through", "go", "Đã mở x.qvl"}, 0},
      {"a damaged file", readNow(Bytes{1, 2, 3}), false,
       {"reading", "decoding", "through", "Không mở được x.qvl — tệp .qvl hỏng hoặc không đúng định dạng"},
       0},
      {"a file that cannot be read", unreadable, false, {"reading", "through", notFound}, 0},
      {"a file that cannot be read, told to the frame", unreadable, true, {"reading", "through"}, 1},
      {"a good file behind another", readNow(projectFile(4)), false,
       {"waiting", "reading", "decoding", "storing", "through", "go", "Đã mở x.qvl"}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QStringList told;
    int unread = 0;
    ProjectFileFrame heard{&frameWidget, [&](const QString&) { told << QStringLiteral("go"); },
                           [&](const QString& text) { told << text; },
                           [&](std::optional<ProjectFileStage> stage) {
                             told << (stage ? ProjectFileStages::name(*stage) : QStringLiteral("through"));
                           },
                           c.hearsUnread ? std::function<void(std::exception_ptr)>([&](std::exception_ptr) { ++unread; })
                                         : nullptr,
                           {}};
    Promise<Bytes> ahead;
    std::optional<Future<std::exception_ptr>> first;
    if (c.behindAnother) {
      first = importAndOpenProjectFile(container, QStringLiteral("trước.qvl"), [ahead] { return ahead.future(); }, frame());
      test::drainEvents();
    }
    const Future<std::exception_ptr> opened = importAndOpenProjectFile(container, QStringLiteral("x.qvl"), c.read, heard);
    // Told at once, before anything is read: as being read, or waiting behind the file ahead of it.
    EXPECT_EQ(told, c.told.mid(0, 1));
    if (first) {
      test::drainEvents();
      EXPECT_EQ(told, c.told.mid(0, 1)) << "it waits while the file ahead is read";
      ahead.resolve(projectFile(8));
      EXPECT_EQ(test::await(*first), nullptr);
    }
    test::await(opened);
    EXPECT_EQ(told.join(u'\n').toStdString(), c.told.join(u'\n').toStdString());
    EXPECT_EQ(unread, c.unread);
  }
}

// A frame that says when the editor shows the new project hears that the file is through, and shows
// "Đã mở", only then; when another page came first the file is through without it. The editor is handed
// the document the import decoded.
TEST_F(ProjectFileOpening, AFileIsToldOpenedOnceTheEditorShowsIt) {
  struct Case {
    const char* what;
    bool shown;
    QStringList told;  // after "go"
  };
  const Case cases[] = {
      {"the editor shows it", true, {"through", "Đã mở x.qvl"}},
      {"another page came first", false, {"through"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QStringList told;
    std::optional<Promise<bool>> shows;
    QString asked;
    ProjectFileFrame heard{&frameWidget, [&](const QString&) { told << QStringLiteral("go"); },
                           [&](const QString& text) { told << text; },
                           [&](std::optional<ProjectFileStage> stage) {
                             if (!stage) told << QStringLiteral("through");
                           },
                           {},
                           [&](const QString& projectId) {
                             asked = projectId;
                             shows.emplace();
                             return shows->future();
                           }};
    const Future<std::exception_ptr> opened = importAndOpenProjectFile(container, QStringLiteral("x.qvl"), readNow(projectFile(4)), heard);
    ASSERT_TRUE(test::waitUntil([&] { return shows.has_value(); }));
    test::drainEvents();
    EXPECT_EQ(told, QStringList{QStringLiteral("go")}) << "still being opened until the editor shows it";
    EXPECT_FALSE(opened.isFinished());
    const std::optional<OpenedProject>& handed = container.read(openedProjectProvider)->state();
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->summary.id(), asked);
    ASSERT_TRUE(handed->document);
    EXPECT_EQ(handed->document->layerCount(), 2);
    shows->resolve(c.shown);
    EXPECT_EQ(test::await(opened), nullptr);
    EXPECT_EQ(told, QStringList{QStringLiteral("go")} + c.told);
  }
}

}  // namespace project_file_opening_test
}  // namespace quorvel
