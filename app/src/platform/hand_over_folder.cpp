#include "app/src/platform/hand_over_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quorvel {

namespace {

// True when the resolved folder lies below the resolved root (never the root itself).
bool liesInside(const QString& canonicalFolder, const QString& root) {
  if (root.isEmpty()) return false;
  const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
  if (canonicalRoot.isEmpty()) return false;  // the root does not exist, so nothing lies in it
  const QString prefix = canonicalRoot.endsWith(QLatin1Char('/')) ? canonicalRoot : canonicalRoot + QLatin1Char('/');
  return canonicalFolder.size() > prefix.size() && canonicalFolder.startsWith(prefix);
}

}  // namespace

const Provider<HandOverFolders> handOverFoldersProvider("handOverFoldersProvider", [](Ref&) {
  return HandOverFolders{
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Inbox"),
      QDir::tempPath() + QStringLiteral("/quorvel"),
  };
});

bool removeHandOverFolder(const QString& filePath, const HandOverFolders& folders) {
  if (filePath.isEmpty()) return false;
  const QString folder = QFileInfo(filePath).absolutePath();
  const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
  if (canonicalFolder.isEmpty()) return false;
  if (!liesInside(canonicalFolder, folders.inbox) && !liesInside(canonicalFolder, folders.temporary)) return false;
  // Remove the resolved folder: the one that was checked, not whatever the reported path leads to later.
  return QDir(canonicalFolder).removeRecursively();
}

}  // namespace quorvel
