// The open and save dialogs as a user meets them: the kind's file-type filter, the chosen file read whole,
// cancelling with Escape, and the save dialog's suggested name and confirm text. The dialogs are found
// among the top-level windows and driven there, as the offscreen platform shows Qt's own dialog.
#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QRegularExpression>
#include <QToolButton>
#include <QTreeView>

#include "app/src/async/atomic_file.h"
#include "app/src/async/provider_container.h"
#include "app/src/platform/dialog_folder.h"
#include "app/src/platform/file_dialogs.h"
#include "core/src/io/palette_io.h"
#include "app/src/platform/file_picker_providers.h"
#include "app/tests/support/storage_fixture.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/real_file_dialog.h"

namespace quorvel {
namespace file_dialogs_test {

using test::choose;
using test::nameField;
using test::pressKey;
using test::shownFileDialog;

QByteArray asQByteArray(const Bytes& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

TEST(FileTypeGroups, KindsAndTheProjectGroup) {
  const struct {
    FileTypeGroup group;
    QString filter;
    QStringList typeIdentifiers;
  } cases[] = {
      {PickKinds::group(PickKind::image), "Ảnh (*.png *.jpg *.jpeg *.gif *.webp *.heic *.bmp)", {"public.image"}},
      {PickKinds::group(PickKind::palette), "Bảng màu (*.hex *.gpl *.pal *.png *.txt)",
       {"public.data", "public.plain-text", "public.png"}},
      {projectFileGroup(), "Dự án Quorvel (*.qvl)", {"com.brenlow.quorvel.qvl", "public.data"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.group.nameFilter(), c.filter);
    EXPECT_EQ(c.group.typeIdentifiers, c.typeIdentifiers);
  }
  EXPECT_EQ(PickKinds::text(PickKind::image), "PickKind.image");
  EXPECT_EQ(PickKinds::text(PickKind::palette), "PickKind.palette");
}

TEST(FileTypeGroups, TheFileASaveWritesHasOneOfTheGroupsExtensions) {
  const struct {
    FileTypeGroup group;
    QString path;
    QString written;
  } cases[] = {
      {projectFileGroup(), "/a/A.QVL", "/a/A.QVL"},
      {projectFileGroup(), "/a/b", "/a/b.qvl"},
      {projectFileGroup(), "/a/giu.png", "/a/giu.png.qvl"},
      {projectFileGroup(), "/a/a.qvl.bak", "/a/a.qvl.bak.qvl"},
      {projectFileGroup(), "/a/qvl", "/a/qvl.qvl"},
      {PickKinds::group(PickKind::image), "/a/b.JPG", "/a/b.JPG"},
      {PickKinds::group(PickKind::image), "/a/b.qvl", "/a/b.qvl.png"},
      {FileTypeGroup{"Mọi tệp", {}, {}}, "/a/b", "/a/b"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.group.withExtension(c.path), c.written) << c.path.toStdString();
}

class FileDialogsTest : public test::StorageTest {
 protected:
  // The dialogs start in the temporary documents folder.
  ProviderContainer container{
      {dialogFolderProvider.overrideWithValue(std::make_shared<DialogFolder>(documents.path()))}};

  void SetUp() override { QDir().mkpath(root); }
  void TearDown() override {
    if (QFileDialog* left = shownFileDialog()) left->reject();
    test::drainEvents();
  }
  QString fileWith(const QString& name, const QByteArray& bytes) {
    writeFile(name, bytes);
    return root + QLatin1Char('/') + name;
  }
};

TEST_F(FileDialogsTest, OpenDialogsShowTheirFilterAndReadTheChosenFileWhole) {
  using Open = std::function<Future<std::optional<PickedFile>>()>;
  const struct {
    Open open;
    QString filter;
    QString file;
  } cases[] = {
      {[&] { return container.read(filePickerProvider)(PickKind::image); },
       "Ảnh (*.png *.jpg *.jpeg *.gif *.webp *.heic *.bmp)", "Ảnh mèo.png"},
      {[&] { return container.read(filePickerProvider)(PickKind::palette); }, "Bảng màu (*.hex *.gpl *.pal *.png *.txt)",
       "c.gpl"},
      // The project opener answers with the chosen file's name at once and reads it when asked.
      {[&] {
         return container.read(qvlOpenerProvider)().then([](const std::optional<PendingFile>& chosen) {
           if (!chosen) return readyFuture(std::optional<PickedFile>());
           return chosen->read().then([name = chosen->name](const Bytes& bytes) {
             return std::optional<PickedFile>(PickedFile{bytes, name});
           });
         });
       },
       "Dự án Quorvel (*.qvl)", "knight.qvl"},
  };
  for (const auto& c : cases) {
    // Several read chunks, with bytes that are not text, up to the limit of the reader that takes the file.
    QByteArray content(int(std::min<qint64>(3 << 20, FileDialogs::maxBytesFor(c.file))), '\0');
    for (qsizetype i = 0; i < content.size(); ++i) content[i] = char(i * 7 + 1);
    const QString path = fileWith("picks/" + c.file, content);

    const auto future = c.open();
    QFileDialog* dialog = shownFileDialog();
    ASSERT_NE(dialog, nullptr) << c.file.toStdString();
    EXPECT_EQ(dialog->nameFilters(), QStringList{c.filter});
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_FALSE(future.isFinished()) << "the call returns while the dialog is up";
    if (c.file == "Ảnh mèo.png") {
      dialog->setDirectory(root + "/picks");
      test::drainEvents();
      EXPECT_TRUE(dialog->grab().save(QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/file_dialog_image.png")));
    }
    choose(dialog, path);

    const std::optional<PickedFile> picked = test::await(future);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->name, c.file);
    EXPECT_TRUE(asQByteArray(picked->bytes) == content);
    test::drainEvents();
    EXPECT_EQ(shownFileDialog(), nullptr);
  }
}

TEST_F(FileDialogsTest, EscapeCancelsWithNothingAndReadsNoFile) {
  const QString path = fileWith("gone.png", "png?");
  const auto future = container.read(filePickerProvider)(PickKind::image);
  QFileDialog* dialog = shownFileDialog();
  ASSERT_NE(dialog, nullptr);
  nameField(dialog)->setText(path);
  ASSERT_TRUE(QFile::remove(path));  // reading it now would fail the future
  pressKey(dialog, Qt::Key_Escape);
  EXPECT_EQ(test::await(future), std::nullopt);
}

TEST_F(FileDialogsTest, TheDialogBelongsToTheWindowAndClosingThatWindowSettlesWithNothing) {
  auto* window = new QWidget;
  window->resize(400, 300);
  window->show();
  QApplication::setActiveWindow(window);
  ASSERT_EQ(QApplication::activeWindow(), window);
  const auto future = container.read(filePickerProvider)(PickKind::palette);
  QFileDialog* dialog = shownFileDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->parentWidget(), window);
  pressKey(dialog, Qt::Key_Escape);
  EXPECT_EQ(test::await(future), std::nullopt);
  // The keyboard is the window's again, so its shortcuts work without a click.
  EXPECT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == window; }));

  // Right after a dialog closed no window may be active yet: the next one still belongs to the window.
  QApplication::setActiveWindow(nullptr);
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  const auto next = container.read(filePickerProvider)(PickKind::palette);
  dialog = shownFileDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->parentWidget(), window);
  if (dialog->parentWidget() != window) pressKey(dialog, Qt::Key_Escape);
  delete window;  // takes the dialog with it before the user chose anything
  EXPECT_EQ(test::await(next), std::nullopt);
}

TEST_F(FileDialogsTest, SaveDialogSuggestsTheNameAndConfirmsWithLuu) {
  const auto future = container.read(saveLocatorProvider)("Mèo_ con_1.qvl");
  QFileDialog* dialog = shownFileDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(dialog->labelText(QFileDialog::Accept), "Lưu");
  EXPECT_EQ(dialog->nameFilters(), QStringList{"Dự án Quorvel (*.qvl)"});
  ASSERT_NE(nameField(dialog), nullptr);
  EXPECT_EQ(nameField(dialog)->text(), "Mèo_ con_1.qvl");
  const QString target = root + "/Mèo_ con_1.qvl";
  choose(dialog, target);
  EXPECT_EQ(test::await(future), std::optional<QString>(target));
  EXPECT_FALSE(QFile::exists(target)) << "the locator only chooses; the caller writes";

  // A name typed without the extension gets it from the dialog, so its overwrite question covers the
  // file that will really be written.
  const auto bare = container.read(saveLocatorProvider)("a.qvl");
  ASSERT_NE(shownFileDialog(), nullptr);
  EXPECT_EQ(shownFileDialog()->defaultSuffix(), "qvl");
  choose(shownFileDialog(), root + "/bare");
  EXPECT_EQ(test::await(bare), std::optional<QString>(root + "/bare.qvl"));

  const auto cancelled = container.read(saveLocatorProvider)("a.qvl");
  ASSERT_NE(shownFileDialog(), nullptr);
  pressKey(shownFileDialog(), Qt::Key_Escape);
  EXPECT_EQ(test::await(cancelled), std::nullopt);
}

// What Qt's own dialog says while it runs, each through the real dialog: the question before a file is
// replaced, with its buttons (about the file that will be written when the typed name has another
// extension), the warning that a typed file has gone, and the accept button while a folder is typed. An
// answer of "Không" or "OK" leaves the dialog open with nothing chosen.
TEST_F(FileDialogsTest, WhatTheDialogSaysWhileItRunsIsVietnamese) {
  using Open = std::function<Future<std::optional<PickedFile>>()>;
  const Open openImage = [&] { return container.read(filePickerProvider)(PickKind::image); };
  const Open openPalette = [&] { return container.read(filePickerProvider)(PickKind::palette); };
  const Open saveProject = [&] {
    return container.read(saveLocatorProvider)("a.qvl").then([](const std::optional<QString>& path) {
      return path ? std::optional<PickedFile>(PickedFile{{}, *path}) : std::nullopt;
    });
  };
  const QStringList replaceQuestion{"Có", "Không"};
  const struct {
    const char* name;
    Open open;
    QString typed;       // under the root
    bool goneBeforeReturn;  // the typed file is removed before Return is pressed
    bool pressReturn;
    QStringList shown;  // the message box's text and buttons, or else the accept button's text
  } cases[] = {
      {"replacing a project", saveProject, "co.qvl", false, true,
       QStringList{"co.qvl đã có.\nBạn có muốn thay thế tệp này không?"} + replaceQuestion},
      {"replacing the file a name with another extension is saved as", saveProject, "giu.png", false, true,
       QStringList{"giu.png.qvl đã có.\nBạn có muốn thay thế tệp này không?"} + replaceQuestion},
      {"a typed file gone", openImage, "mat.png", true, true,
       {"mat.png\nKhông tìm thấy tệp.\nHãy kiểm tra lại tên tệp.", "OK"}},
      {"a folder typed in the save dialog", saveProject, "thu_muc", false, false, {"Mở"}},
      {"a folder typed in an open dialog", openPalette, "thu_muc", false, false, {"Mở"}},
  };
  writeFile("co.qvl", "cũ");
  writeFile("giu.png.qvl", "cũ");
  ASSERT_TRUE(QDir().mkpath(root + "/thu_muc"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = root + "/" + c.typed;
    if (c.goneBeforeReturn) writeFile(c.typed, "png?");
    const auto future = c.open();
    QFileDialog* dialog = shownFileDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(nameField(dialog), nullptr);
    nameField(dialog)->setText(path);
    QStringList shown;
    if (c.pressReturn) {
      if (c.goneBeforeReturn) {
        ASSERT_TRUE(QFile::remove(path));
      }
      test::MessageBoxAnswer answer(QMessageBox::No);
      pressKey(dialog, Qt::Key_Return);
      EXPECT_TRUE(answer.asked());
      shown = QStringList{answer.text()} + answer.buttons();
    } else {
      shown = {dialog->labelText(QFileDialog::Accept)};
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(shownFileDialog(), dialog) << "the dialog stays open";
    if (QFileDialog* left = shownFileDialog()) left->reject();
    const std::optional<PickedFile> chosen = test::await(future);
    EXPECT_EQ(chosen ? chosen->name : QString(), QString()) << "nothing is chosen";
  }
  EXPECT_EQ(readFile("co.qvl"), "cũ");
  EXPECT_EQ(readFile("giu.png.qvl"), "cũ");
  EXPECT_EQ(filesIn(), (QStringList{"co.qvl", "giu.png.qvl", "thu_muc"}));
}

// Qt's own dialog, as Linux shows it without a platform theme: every label, title, column and tooltip
// in Vietnamese, starting in the documents folder.
TEST_F(FileDialogsTest, DialogsSpeakVietnameseAndStartInTheDocumentsFolder) {
  using Open = std::function<void()>;
  const struct {
    const char* name;
    Open open;
    QString title;
    QString accept;
    QStringList rows;  // the list's name, size and type columns
  } cases[] = {
      {"image picker", [&] { container.read(filePickerProvider)(PickKind::image); }, "Mở tệp", "Mở",
       {"Quorvel||Thư mục", "mèo.png|2 KB|Tệp PNG"}},
      {"palette picker", [&] { container.read(filePickerProvider)(PickKind::palette); }, "Mở tệp", "Mở",
       {"Quorvel||Thư mục", "mèo.png|2 KB|Tệp PNG"}},
      {"project opener", [&] { container.read(qvlOpenerProvider)(); }, "Mở tệp", "Mở", {"Quorvel||Thư mục"}},
      {"project save", [&] { container.read(saveLocatorProvider)("a.qvl"); }, "Lưu tệp", "Lưu", {"Quorvel||Thư mục"}},
  };
  QDir().mkpath(root);
  QFile picture(documents.path() + "/mèo.png");
  ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
  picture.write(QByteArray(2048, 'x'));
  picture.close();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.open();
    QFileDialog* dialog = shownFileDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), c.title);
    EXPECT_EQ(dialog->labelText(QFileDialog::LookIn), "Tìm trong:");
    EXPECT_EQ(dialog->labelText(QFileDialog::FileName), "Tên tệp:");
    EXPECT_EQ(dialog->labelText(QFileDialog::FileType), "Loại tệp:");
    EXPECT_EQ(dialog->labelText(QFileDialog::Accept), c.accept);
    EXPECT_EQ(dialog->labelText(QFileDialog::Reject), "Huỷ");
    EXPECT_EQ(dialog->directory().absolutePath(), QDir(documents.path()).absolutePath());

    // What Qt draws besides the labels: the side list, the file list's columns, the tool buttons' tips,
    // the menus.
    auto* places = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
    ASSERT_NE(places, nullptr);
    ASSERT_GT(places->model()->rowCount(), 0);
    EXPECT_EQ(places->model()->index(0, 0).data().toString(), "Máy tính");
    auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(list, nullptr);
    QStringList columns;
    for (int i = 0; i < list->model()->columnCount(list->rootIndex()); ++i) {
      columns << list->model()->headerData(i, Qt::Horizontal).toString();
    }
    EXPECT_EQ(columns, (QStringList{"Tên", "Kích thước", "Loại", "Ngày sửa"}));
    QStringList headerMenu;
    for (QAction* action : list->header()->actions()) headerMenu << action->text();
    EXPECT_EQ(headerMenu, (QStringList{"Hiện cột Kích thước", "Hiện cột Loại", "Hiện cột Ngày sửa"}));
    for (const char* button : {"backButton", "forwardButton", "toParentButton", "newFolderButton", "listModeButton",
                               "detailModeButton"}) {
      auto* tool = dialog->findChild<QToolButton*>(QLatin1String(button));
      ASSERT_NE(tool, nullptr) << button;
      EXPECT_FALSE(tool->toolTip().isEmpty()) << button;
      for (const char* english : {"Back", "Forward", "Parent", "Folder", "View"}) {
        EXPECT_FALSE(tool->toolTip().contains(QLatin1String(english))) << button << ": " << tool->toolTip().toStdString();
      }
    }
    // A folder and a 2 KiB picture in the documents folder, as the list shows them once it has read them
    // (the project dialogs show only project files, and folders).
    ASSERT_TRUE(test::waitUntil([&] { return list->model()->rowCount(list->rootIndex()) == c.rows.size(); }));
    const QModelIndex folder = list->rootIndex();
    QStringList rows;
    for (int row = 0; row < c.rows.size(); ++row) {
      QStringList cells;
      for (int column = 0; column < 3; ++column) cells << list->model()->index(row, column, folder).data().toString();
      rows << cells.join(QLatin1Char('|'));
      const QString date = list->model()->index(row, 3, folder).data().toString();
      EXPECT_TRUE(QRegularExpression("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$").match(date).hasMatch()) << date.toStdString();
    }
    rows.sort();
    EXPECT_EQ(rows, c.rows);

    for (const char* item : {"qt_rename_action", "qt_delete_action", "qt_show_hidden_action", "qt_new_folder_action"}) {
      auto* action = dialog->findChild<QAction*>(QLatin1String(item));
      ASSERT_NE(action, nullptr) << item;
      EXPECT_FALSE(action->text().contains(QLatin1Char('&'))) << item << ": " << action->text().toStdString();
    }
    dialog->reject();
    test::drainEvents();
  }
}

// The next dialog starts where the last chosen file was, in this run; a folder that has gone since is
// not offered.
TEST_F(FileDialogsTest, TheNextDialogStartsInTheLastFolderUsed) {
  const QString path = fileWith("art/cats/c.gpl", "#ff0000");
  auto picked = container.read(filePickerProvider)(PickKind::palette);
  ASSERT_NE(shownFileDialog(), nullptr);
  choose(shownFileDialog(), path);
  ASSERT_TRUE(test::await(picked));

  auto saved = container.read(saveLocatorProvider)("b.qvl");
  ASSERT_NE(shownFileDialog(), nullptr);
  EXPECT_EQ(shownFileDialog()->directory().absolutePath(), root + "/art/cats");
  choose(shownFileDialog(), root + "/b.qvl");
  EXPECT_EQ(test::await(saved), std::optional<QString>(root + "/b.qvl"));

  auto next = container.read(qvlOpenerProvider)();
  ASSERT_NE(shownFileDialog(), nullptr);
  EXPECT_EQ(shownFileDialog()->directory().absolutePath(), root);
  pressKey(shownFileDialog(), Qt::Key_Escape);
  EXPECT_EQ(test::await(next), std::nullopt);

  // Cancelling remembers nothing; a remembered folder that has been removed gives way to the documents.
  ASSERT_TRUE(QDir(root).removeRecursively());
  auto after = container.read(qvlOpenerProvider)();
  ASSERT_NE(shownFileDialog(), nullptr);
  EXPECT_EQ(shownFileDialog()->directory().absolutePath(), QDir(documents.path()).absolutePath());
  pressKey(shownFileDialog(), Qt::Key_Escape);
  test::await(after);
}

TEST_F(FileDialogsTest, ReadingRefusesMissingAndOversizedFiles) {
  EXPECT_TRUE(FileDialogs::readFile(fileWith("empty.txt", {})).bytes.empty());
  EXPECT_THROW(FileDialogs::readFile(root + "/missing.png"), FileSystemError);

  // A sparse file: its size is refused before a byte of it is read.
  const QString huge = fileWith("huge.png", {});
  QFile file(huge);
  ASSERT_TRUE(file.resize(FileDialogs::kMaxFileBytes + 1));
  try {
    FileDialogs::readFile(huge);
    ADD_FAILURE() << "read an oversized file";
  } catch (const FileSystemError& e) {
    const std::string expected = "larger than " + std::to_string(FileDialogs::kMaxFileBytes) + " bytes";
    EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
  }
}

TEST_F(FileDialogsTest, EachFileIsReadWithTheLimitOfTheReaderItsNameSendsItTo) {
  struct Case {
    const char* name;
    qint64 limit;
  };
  const Case cases[] = {
      {"sea.txt", PaletteIO::kMaxFileBytes}, {"sea.GPL", PaletteIO::kMaxFileBytes},
      {"sea.hex", PaletteIO::kMaxFileBytes}, {"sea.pal", PaletteIO::kMaxFileBytes},
      {"sea.png", FileDialogs::kMaxFileBytes}, {"art.qvl", FileDialogs::kMaxFileBytes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FileDialogs::maxBytesFor(QString::fromLatin1(c.name)), c.limit);
    if (c.limit != PaletteIO::kMaxFileBytes) continue;
    // A sparse file one byte over the palette reader's limit is refused before it is read.
    const QString path = fileWith(c.name, {});
    QFile file(path);
    ASSERT_TRUE(file.resize(c.limit + 1));
    EXPECT_THROW(FileDialogs::readFile(path), FileSystemError);
    ASSERT_TRUE(file.resize(c.limit));
    EXPECT_EQ(qint64(FileDialogs::readFile(path).bytes.size()), c.limit);
  }
}

TEST_F(FileDialogsTest, FilesThatAreNotRegularAreRefusedAtOnceWithoutReading) {
  // Picked in the dialog, dropped or passed at launch, each would have blocked the open (a FIFO) or been
  // read to the limit (a link to /dev/zero).
  const QString fifo = root + "/pipe.qvl";
  ASSERT_TRUE(QDir().mkpath(root));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString zero = root + "/zero.qvl";
  ASSERT_TRUE(QFile::link("/dev/zero", zero));
  const QString folder = root + "/folder.qvl";
  ASSERT_TRUE(QDir().mkpath(folder));
  for (const QString& path : {fifo, zero, folder}) {
    SCOPED_TRACE(path.toStdString());
    try {
      FileDialogs::readFile(path);
      ADD_FAILURE() << "read";
    } catch (const FileSystemError& e) {
      EXPECT_NE(std::string(e.what()).find("Not a regular file"), std::string::npos) << e.what();
    }
  }
}

}  // namespace file_dialogs_test
}  // namespace quorvel
