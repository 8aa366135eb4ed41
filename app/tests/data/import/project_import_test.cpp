// Importing project files: names from file names, real .qvl files read from a temporary documents folder
// and handed to a recording store, and broken files that leave the store untouched.
#include <gtest/gtest.h>

#include <QFile>

#include "app/src/data/import/project_import.h"
#include "app/src/data/projects/project_repository.h"
#include "core/src/model/document.h"
#include "core/src/base/errors.h"
#include "core/src/io/qvl.h"
#include "app/tests/support/storage_fixture.h"
#include "app/tests/support/event_loop.h"

namespace quorvel {
namespace project_import_test {

// The bytes as the importer takes them: held for it, not copied.
std::shared_ptr<const Bytes> held(Bytes bytes) { return std::make_shared<const Bytes>(std::move(bytes)); }

// A store that records each create (with the file it is to keep, when created from one) and answers with
// a summary of the request, or with a set failure.
class RecordingRepository : public ProjectRepository {
 public:
  // One accepted request. The file stays null when create() was called directly, which tells the
  // two ways of creating apart.
  struct Created {
    NewProjectSpec spec;
    std::shared_ptr<PixelDocument> document;
    std::shared_ptr<const Bytes> file;
  };
  std::vector<Created> created;
  // While this is set, both ways of creating fail with it and record nothing.
  std::exception_ptr failure;

  Future<std::vector<ProjectSummary>> list() override { return readyFuture(std::vector<ProjectSummary>{}); }
  Future<ProjectSummary> create(const NewProjectSpec& spec, std::shared_ptr<PixelDocument> document) override {
    // Checked before anything is recorded, so a failed call leaves created as it was;
    // createFromFile relies on this.
    if (failure) return failedFuture<ProjectSummary>(failure);
    created.push_back({spec, document, nullptr});
    ProjectSummary::Fields fields;
    // Counted after the push, so the first project is "p1".
    fields.id = QStringLiteral("p%1").arg(created.size());
    // The summary gets the trimmed name, while the recorded spec keeps the name exactly as the
    // importer passed it.
    fields.name = spec.name.trimmed();
    fields.kind = spec.kind;
    fields.tag = spec.effectiveTag();
    fields.width = document->width;
    fields.height = document->height;
    fields.frameCount = document->frameCount();
    return readyFuture(ProjectSummary(fields));
  }
  Future<ProjectSummary> createFromFile(const NewProjectSpec& spec, std::shared_ptr<PixelDocument> document,
                                        std::shared_ptr<const Bytes> file) override {
    const Future<ProjectSummary> summary = create(spec, std::move(document));
    // create() has just pushed the entry, so back() is this request's. After a failure nothing was
    // pushed and back() would be another request's entry, or invalid on an empty list. Moving the
    // pointer keeps the same bytes object, which a test compares by address.
    if (!failure) created.back().file = std::move(file);
    return summary;
  }
  Future<OpenedProject> open(const QString&, Progress) override {
    // Importing has no need of opening or saving, so a call here ends in an error that the
    // awaiting test would show.
    return failedFuture<OpenedProject>(std::make_exception_ptr(std::logic_error("not used")));
  }
  Future<ProjectSummary> save(const QString&, std::shared_ptr<PixelDocument>) override {
    return failedFuture<ProjectSummary>(std::make_exception_ptr(std::logic_error("not used")));
  }
};

Bytes toBytes(const QByteArray& data) { return Bytes(data.begin(), data.end()); }
QByteArray toQByteArray(const Bytes& bytes) {
  // This constructor makes a deep copy, so the result does not depend on bytes staying alive.
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// Both kinds of slash end a folder, the ending is matched in any letter case and removed once
// ("a.qvl.qvl" becomes "a.qvl"), and outer blanks are trimmed. When nothing is left, as with
// ".qvl" or "folder/", the default name is used. Another ending, as in "notes.txt", stays part of
// the name.
TEST(ProjectImport, ProjectNameForFile) {
  const struct {
    QString input;
    QString expected;
  } cases[] = {
      {"/Users/a/Mèo con.QVL", "Mèo con"},
      {".qvl", "Dự án nhập"},
      {"C:\\art\\tiles.qvl", "tiles"},
      {"notes.txt", "notes.txt"},
      {"dir/  knight walk  .qvl", "knight walk"},
      {"mixed\\slashes/last.Qvl", "last"},
      {"folder/", "Dự án nhập"},
      {"a.qvl.qvl", "a.qvl"},
      {"a/b:c*?.qvl", "b:c*?"},  // not passed through the name rules
  };
  for (const auto& c : cases) EXPECT_EQ(projectNameForFile(c.input), c.expected) << c.input.toStdString();
}

// googletest builds a new fixture for each test, so each one starts with an empty store and no
// failure set.
class ProjectImportFiles : public test::StorageTest {
 protected:
  RecordingRepository repository;

  // Writes the document as a project file under the documents folder and reads the file back.
  Bytes storedFile(const QString& name, const PixelDocument& document) {
    writeFile(name, toQByteArray(Qvl::encode(document)));
    return toBytes(readFile(name));
  }
};

TEST_F(ProjectImportFiles, CreatesANewProjectFromTheFilesDocument) {
  struct Case {
    QString file;
    int frames;
    ColorMode mode;
    PalettePtr palette;
    ProjectKind kind;
    QString name;
  };
  // The expected kind follows from the number of frames: one gives a sprite, and two is the
  // smallest count that gives an animation.
  const Case cases[] = {
      {"in/Hiệp sĩ.qvl", 12, ColorMode::rgb, Palettes::sweetie16(), ProjectKind::animation, "Hiệp sĩ"},
      {"in/tile.QVL", 1, ColorMode::indexed, Palettes::pico8(), ProjectKind::sprite, "tile"},
      {"in/two.qvl", 2, ColorMode::rgb, Palettes::gameBoy4(), ProjectKind::animation, "two"},
  };
  for (const Case& c : cases) {
    DocumentOptions options;
    options.frameCount = c.frames;
    options.colorMode = c.mode;
    options.palette = c.palette;
    PixelDocument source(24, 10, options);
    // The mark goes into the last frame and the layer at index 1, so a decoder that kept just the
    // first frame or layer would lose it.
    source.buffer(c.frames - 1, 1)->set(3, 4, c.palette->colors().front());
    const Bytes bytes = storedFile(c.file, source);
    ASSERT_FALSE(bytes.empty());

    const ProjectSummary summary = test::await(importQvl(repository, held(bytes), root + "/" + c.file)).summary;
    const auto& made = repository.created.back();
    EXPECT_EQ(made.spec.name, c.name);
    EXPECT_EQ(made.spec.kind, c.kind);
    // Width and height differ, so swapping them would show.
    EXPECT_EQ(made.spec.width, 24);
    EXPECT_EQ(made.spec.height, 10);
    EXPECT_EQ(made.spec.indexed, c.mode == ColorMode::indexed);
    EXPECT_EQ(made.spec.palette->colors(), c.palette->colors());
    EXPECT_FALSE(made.spec.tag) << "the kind's default tag";
    ASSERT_TRUE(made.document);
    EXPECT_EQ(made.document->frameCount(), c.frames);
    EXPECT_EQ(made.document->buffer(c.frames - 1, 1)->get(3, 4), c.palette->colors().front()) << "the decoded pixels";
    EXPECT_EQ(summary.frameCount(), c.frames);
    // The importer leaves the tag unset, so this value comes from the spec's effectiveTag(). It is
    // "sprite" for animations as well.
    EXPECT_EQ(summary.tag(), "sprite");
    EXPECT_EQ(summary.kind(), c.kind);
  }
  // back() looks at the newest entry alone; the total shows that each import created one project
  // and no more.
  EXPECT_EQ(repository.created.size(), 3u);
}

TEST_F(ProjectImportFiles, TheCallReturnsAtOnceAndTheStoreIsHandedTheDecodedDocumentWhenItIsBack) {
  DocumentOptions options;
  options.frameCount = 3;
  options.layerNames = std::vector<std::string>{"nền", "nhân vật"};
  PixelDocument source(96, 80, options);
  for (int f = 0; f < 3; ++f) {
    for (int l = 0; l < 2; ++l) {
      // Each buffer gets its own pattern, so mixed-up frames or layers cannot compare equal. For f
      // = 1, l = 1, y = 3 the pixel is x = 23 with colour 0xFF00098F. The largest sum stays below
      // 0x10000, so alpha remains 0xFF.
      for (int y = 0; y < 80; y += 3) source.buffer(f, l)->set((y * 7 + f + l) % 96, y, 0xFF000000u | Color(y * 811 + f * 13 + l));
    }
  }
  const Bytes file = storedFile("in/lớn.qvl", source);

  const std::shared_ptr<const Bytes> bytes = held(file);
  const auto future = importQvl(repository, bytes, "in/lớn.qvl");
  // These two checks have to stand before await(), which lets the import finish.
  EXPECT_TRUE(repository.created.empty()) << "the file is decoded on a worker, after the call has returned";
  EXPECT_FALSE(future.isFinished());
  const OpenedProject opened = test::await(future);
  const ProjectSummary& summary = opened.summary;
  ASSERT_EQ(repository.created.size(), 1u);
  const auto& made = repository.created.front();
  EXPECT_EQ(made.spec.name, "lớn");
  EXPECT_EQ(made.spec.kind, ProjectKind::animation);
  ASSERT_EQ(made.document->frameCount(), 3);
  ASSERT_EQ(made.document->layerCount(), 2);
  EXPECT_EQ(made.document->layers()[1]->name, "nhân vật");
  for (int f = 0; f < 3; ++f) {
    for (int l = 0; l < 2; ++l) {
      // Whole buffers are compared, so a stray pixel outside the pattern is caught too.
      EXPECT_EQ(made.document->buffer(f, l)->pixels(), source.buffer(f, l)->pixels()) << "frame " << f << ", layer " << l;
    }
  }
  // Comparing shared pointers compares addresses: a copy with equal contents would fail. The same
  // holds for the document below.
  EXPECT_EQ(made.file, bytes) << "the store keeps the file as it was read, not copied, never encoded again";
  EXPECT_EQ(opened.document, made.document) << "the editor takes the document the store was given";
  EXPECT_EQ(summary.frameCount(), 3);
}

TEST_F(ProjectImportFiles, BrokenFilesFailWithTheDecodersErrorAndTouchNothing) {
  const Bytes good = storedFile("good.qvl", PixelDocument(8, 8));
  Bytes flipped = good;
  // Flipping all eight bits guarantees that the byte really changes, while the file's length stays
  // right.
  flipped[flipped.size() / 2] ^= 0xFF;  // a checksum or a structure no longer matches
  const std::vector<Bytes> broken = {
      {},
      toBytes("plain text, not a project"),
      Bytes(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2)),
      flipped,
  };
  for (std::size_t i = 0; i < broken.size(); ++i) {
    const auto future = importQvl(repository, held(broken[i]), "x.qvl");
    // Waiting reports just that the future has finished; the failure itself is thrown by result()
    // below.
    ASSERT_TRUE(test::waitFor(future));
    try {
      future.result();
      ADD_FAILURE() << "case " << i << " imported";
    } catch (const FormatDecodeException&) {
    }
  }
  // Looked at once after all the broken files, so a project created by any of them would show.
  EXPECT_TRUE(repository.created.empty());
}

TEST_F(ProjectImportFiles, AStoreFailurePassesThrough) {
  // The file imported here is a good one, so decoding succeeds and the error comes from the store.
  repository.failure = std::make_exception_ptr(std::runtime_error("disk full"));
  const auto future = importQvl(repository, held(storedFile("a.qvl", PixelDocument(4, 4))), "a.qvl");
  ASSERT_TRUE(test::waitFor(future));
  // EXPECT_THROW checks the type alone. The inner handler checks the text and throws again,
  // without which the macro would see no exception.
  EXPECT_THROW(
      {
        try {
          future.result();
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "disk full");
          throw;
        }
      },
      std::runtime_error);
}

}  // namespace project_import_test
}  // namespace quorvel
