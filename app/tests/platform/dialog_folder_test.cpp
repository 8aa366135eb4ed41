// Where the open and save dialogs start: the last folder used in the run, else the documents folder, else
// home; by default the documents folder the system names.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/src/async/provider_container.h"
#include "app/src/platform/dialog_folder.h"

namespace quorvel {
namespace dialog_folder_test {

TEST(DialogFolderTest, StartsInTheLastFolderThenTheDocumentsThenHome) {
  QTemporaryDir temporary;
  const QString documents = temporary.path() + "/Documents";
  const QString last = temporary.path() + "/art";
  struct Case {
    bool documentsExist;
    bool remembered;
    bool lastExists;
    QString expected;
  } cases[] = {
      {true, false, false, documents},
      {true, true, true, last},
      {true, true, false, documents},
      {false, true, true, last},
      {false, false, false, QDir::homePath()},
      {false, true, false, QDir::homePath()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.documentsExist << c.remembered << c.lastExists);
    QDir(documents).removeRecursively();
    QDir(last).removeRecursively();
    for (const auto& [wanted, folder] : {std::pair{c.documentsExist, documents}, std::pair{c.lastExists, last}}) {
      if (wanted) {
        ASSERT_TRUE(QDir().mkpath(folder));
      }
    }
    DialogFolder folder(documents);
    if (c.remembered) folder.remember(last + "/picture.png");
    EXPECT_EQ(folder.start(), c.expected);
  }
}

// Without an override the dialogs start in the documents folder that the system names for the user.
TEST(DialogFolderTest, TheDefaultIsTheSystemsDocumentsFolder) {
  QTemporaryDir home;
  // The system's documents folder lies in the home folder; the test's own home is restored afterwards.
  struct HomeSwap {
    QByteArray saved = qgetenv("HOME");
    explicit HomeSwap(const QString& path) { qputenv("HOME", QFile::encodeName(path)); }
    ~HomeSwap() { qputenv("HOME", saved); }
  } swap(home.path());
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  EXPECT_TRUE(documents.startsWith(home.path())) << documents.toStdString();
  ASSERT_TRUE(QDir().mkpath(documents));
  ProviderContainer container;
  EXPECT_EQ(container.read(dialogFolderProvider)->start(), documents);
}

}  // namespace dialog_folder_test
}  // namespace quorvel
