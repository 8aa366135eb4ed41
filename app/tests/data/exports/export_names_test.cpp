// Safe export names, slugs, and the two export sinks.
#include <gtest/gtest.h>

#include "app/src/data/exports/export_archive.h"
#include "app/src/data/exports/export_names.h"
#include "app/src/data/exports/local_export_sink.h"
#include "app/src/data/exports/memory_export_sink.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/failing_disk.h"
#include "app/tests/support/storage_fixture.h"

namespace quorvel {
namespace export_names_test {

using test::await;

// Whatever lies between letters and digits shrinks to a single underscore, and none is kept at
// either end: the space, dash and space in the second case give one "_". A literal "__" shrinks
// too. Text with nothing usable gives "x", so a slug is not empty. The "e" with a separate
// combining accent gives "e_x", because the accent counts as a separator and is not joined to its
// letter first.
TEST(FileNamesTest, SlugsFoldVietnameseLetters) {
  const std::pair<QString, const char*> cases[] = {
      {QStringLiteral("Nhân vật mới"), "nhan_vat_moi"},
      {QStringLiteral("Hiệp sĩ — bộ đầy đủ"), "hiep_si_bo_day_du"},
      {QStringLiteral("ĐẢO 2"), "dao_2"},
      {QStringLiteral("--Ngục tối 16--"), "nguc_toi_16"},
      {QStringLiteral("a__b"), "a_b"},
      {QStringLiteral("!!!"), "x"},
      {QString(), "x"},
      {QStringLiteral("e\u0301x"), "e_x"},
      {QStringLiteral("Ừ Ỳ Ỹ ĩ"), "u_y_y_i"},
      {QStringLiteral("cat\U0001F408dog"), "cat_dog"},
      {QStringLiteral("ÀÁẠẢÃÂẦẤẬẨẪĂẰẮẶẲẴ"), "aaaaaaaaaaaaaaaaa"},
      {QStringLiteral("../../etc/passwd"), "etc_passwd"},
      {QStringLiteral("àáạảãâầấậẩẫăằắặẳẵèéẹẻẽêềếệểễìíịỉĩòóọỏõôồốộổỗơờớợởỡùúụủũưừứựửữỳýỵỷỹđ"),
       "aaaaaaaaaaaaaaaaaeeeeeeeeeeeiiiiiooooooooooooooooouuuuuuuuuuuyyyyyd"},
      {QStringLiteral("ÈÉẸẺẼÊỀẾỆỂỄ ÒÓỌỎÕÔỒỐỘỔỖƠỜỚỢỞỠ"), "eeeeeeeeeee_ooooooooooooooooo"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(FileNames::slug(text), expected) << text.toStdString();
}

// Unlike a slug, a safe name swaps each forbidden character for its own underscore, so the six
// after "b" in the backslash case give six underscores. Accents and inner dots stay, and outer
// spaces go. Blank names, "." and ".." become "export", while "../../../etc/passwd" may keep its
// dots because without slashes it is one plain name.
TEST(ExportNamesTest, SafeNamesStayOneFileName) {
  // The NUL case passes its length, 5, explicitly; otherwise the string would end at the NUL and
  // the "x" after it would not be tested.
  const std::pair<QString, const char*> cases[] = {
      {"a/b:c", "a_b_c"},
      {"  sheet.png  ", "sheet.png"},
      {"line\nbreak.txt", "line_break.txt"},
      {".", "export"},
      {"..", "export"},
      {"   ", "export"},
      {"", "export"},
      {"../../../etc/passwd", ".._.._.._etc_passwd"},
      {"a\\b*?\"<>|", "a_b______"},
      {QString::fromLatin1("nul\0x", 5), "nul_x"},
      {"tên ảnh.png", "tên ảnh.png"},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(ExportNames::safe(name), QString::fromUtf8(expected)) << name.toStdString();
}

// Every entry of an export archive: its folders stay, each part is a safe file name, and whatever the
// name, the archive reads back (the reader refuses "..", absolute names and backslashes).
TEST(ExportNamesTest, ArchiveEntriesKeepTheirFoldersAndNeverLeaveThem) {
  // Only "/" separates folders. An empty or ".." part becomes "export", so "/etc/passwd" gains a
  // leading "export" folder, while a backslash is just a character replaced within its part.
  const std::pair<QString, const char*> cases[] = {
      {"hiep_si_parts/head.png", "hiep_si_parts/head.png"},
      {"ios/AppIcon.appiconset/Icon-20.png", "ios/AppIcon.appiconset/Icon-20.png"},
      {"../../x.png", "export/export/x.png"},
      {".._.._x.png", ".._.._x.png"},
      {"/etc/passwd", "export/etc/passwd"},
      {"a//b.png", "a/export/b.png"},
      {"frames/..\\x.png", "frames/.._x.png"},
      {"c:/x.png", "c_/x.png"},
      {"tên ảnh/ảnh 1.png", "tên ảnh/ảnh 1.png"},
  };
  std::vector<ExportFile> files;
  for (const auto& [name, expected] : cases) {
    EXPECT_EQ(ExportNames::archiveEntry(name), QString::fromUtf8(expected)) << name.toStdString();
    // The raw name goes in here, so the names read back below are clean only if building the
    // archive cleans them without the caller's help.
    files.push_back(textFile(name.toStdString(), "x"));
  }
  const Bytes archive = ExportArchive::zip(files);
  const std::vector<ZipEntry> entries = Zip::decode(archive);
  // Stops the test on a wrong count, since the loop below indexes both lists by position and also
  // relies on entries keeping their input order.
  ASSERT_EQ(entries.size(), std::size(cases));
  for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i].name, cases[i].second);
}

TEST(MemoryExportSinkTest, KeepsCleanedNamesAndReplaces) {
  MemoryExportSink sink;
  // The returned path carries the "exports/" prefix, but the sink's map is keyed by the bare
  // cleaned name.
  EXPECT_EQ(await(sink.save("x?.png", QByteArray("one"))), "exports/x_.png");
  EXPECT_EQ(await(sink.save("x?.png", Bytes{'t', 'w', 'o'})), "exports/x_.png");
  ASSERT_EQ(sink.files().size(), 1u);
  EXPECT_EQ(sink.files().at("x_.png"), "two");
}

class ExportFolder : public test::StorageTest {};

TEST_F(ExportFolder, WritesIntoExportsAndReplacesWithoutLeavingTemporaryFiles) {
  LocalExportSink sink(root);
  const QString path = await(sink.save("../map?.tmj", QByteArray("{}")));
  EXPECT_EQ(path, root + "/exports/.._map_.tmj");
  EXPECT_EQ(readFile("exports/.._map_.tmj"), "{}");
  // Overlapping saves of one name: the target ends with one complete export.
  Future<QString> first = sink.save("tiles.png", QByteArray(100000, 'a'));
  // Started before the first save is awaited. The later call must win, and the very different
  // sizes would reveal a leftover tail of the longer content.
  Future<QString> second = sink.save("tiles.png", QByteArray(50, 'b'));
  await(first);
  await(second);
  EXPECT_EQ(readFile("exports/tiles.png"), QByteArray(50, 'b'));
  EXPECT_EQ(filesIn("exports"), (QStringList{".._map_.tmj", "tiles.png"}));
  EXPECT_EQ(filesIn(), QStringList{"exports"}) << "nothing written outside the exports folder";
}

TEST_F(ExportFolder, AFailedWriteReachesTheCallerAndKeepsThePreviousFile) {
  LocalExportSink sink(root);
  await(sink.save("a.png", QByteArray("old")));
  {
    test::FailingDisk full;  // the temporary file cannot be written
    // Declared after the disk it uses, so it is destroyed first.
    ScopedFileLayer layer(full);
    Future<QString> failed = sink.save("a.png", QByteArray("new"));
    // Waits without rethrowing the error, and inside this block so that the save finishes while
    // the failing disk is still in place.
    test::waitFor(failed);
    EXPECT_TRUE(failed.hasError());
  }
  EXPECT_EQ(readFile("exports/a.png"), "old");
  EXPECT_EQ(filesIn("exports"), QStringList{"a.png"}) << "no temporary file left";
}

}  // namespace export_names_test
}  // namespace quorvel
