/*
 * Tests the candidate folders afresh at each call, so one deleted since it was remembered is
 * passed over.
 */
#include "app/src/platform/dialog_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quorvel {

namespace {

bool isFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

}  // namespace

DialogFolder::DialogFolder(QString documentsFolder) : documents_(std::move(documentsFolder)) {}

QString DialogFolder::start() const {
  // Empty until the first remember(), which isFolder rejects.
  if (isFolder(last_)) return last_;
  if (isFolder(documents_)) return documents_;
  return QDir::homePath();
}

void DialogFolder::remember(const QString& chosenFilePath) {
  if (chosenFilePath.isEmpty()) return;
  // Choosing /a/b/pic.png leaves /a/b; the path is worked out as text, so a file not yet written
  // works too.
  last_ = QFileInfo(chosenFilePath).absolutePath();
}

const Provider<std::shared_ptr<DialogFolder>> dialogFolderProvider("dialogFolderProvider", [](Ref&) {
  return std::make_shared<DialogFolder>(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
});

}  // namespace quorvel
