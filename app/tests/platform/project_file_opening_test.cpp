// Project files handed in one after another open in that order, whatever each takes to decode: the store
// creates them, and the frame goes to their editors, in the order their bytes arrived.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include <QWidget>

#include "app/src/async/provider_container.h"
#include "app/src/data/projects/local_project_repository.h"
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
std::shared_ptr<const Bytes> projectFile(int side) {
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
  return std::make_shared<const Bytes>(Qvl::encode(doc));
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
            [this](const QString& text) { notices << text; }};
  }
  // The editor's location of the stored project of that name.
  QString editorOf(const QString& name) {
    for (const ProjectSummary& summary : test::await(repository->list())) {
      if (summary.name() == name) return Locations::editor(summary.id());
    }
    return {};
  }
};

TEST_F(ProjectFileOpening, FilesOpenInTheOrderTheirBytesArrivedWhateverTheirDecodeTakes) {
  struct File {
    QString name;
    int side;
  };
  struct Case {
    const char* what;
    std::vector<File> files;
  };
  const Case cases[] = {
      {"a large file, then a small one", {{"Lớn", 512}, {"Nhỏ", 8}}},
      {"small, large, small", {{"Đầu", 8}, {"Giữa", 512}, {"Cuối", 16}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gone.clear();
    notices.clear();
    std::vector<Future<std::exception_ptr>> opened;
    for (const File& file : c.files) {
      const QString fileName = file.name + QStringLiteral(".qvl");
      opened.push_back(importAndOpenProjectFile(container, fileName, readyFuture(projectFile(file.side)), frame()));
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

}  // namespace project_file_opening_test
}  // namespace quorvel
