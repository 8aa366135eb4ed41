#pragma once
// Where the open and save dialogs start. Qt's own dialog, which Linux shows when no platform theme
// supplies a native one, would start in the process's working directory; ours start in the folder of the
// last file chosen in one of them during this run, else in the user's documents folder.

#include <memory>

#include <QString>

#include "app/src/async/provider.h"

namespace quorvel {

class DialogFolder {
 public:
  explicit DialogFolder(QString documentsFolder);

  // The last chosen file's folder while it exists, else the documents folder while it exists, else the
  // home folder (a new account may have no documents folder until the application writes its first file).
  QString start() const;
  // Remembers the folder of a file the user chose in a dialog.
  void remember(const QString& chosenFilePath);

 private:
  QString documents_;
  QString last_;
};

// One per container, so the last folder is remembered for the run. Default: over the documents folder
// that the system names for the user.
extern const Provider<std::shared_ptr<DialogFolder>> dialogFolderProvider;

}  // namespace quorvel
