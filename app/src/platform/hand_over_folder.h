#pragma once
// The folders a tablet host hands documents over in. The host puts each document as a copy into a
// folder of its own; once the document is imported that folder is removed. The removal is guarded:
// a path the host reports is outside input, and removing whatever folder it names could destroy the
// user's files.

#include <QString>

#include "app/src/async/provider.h"

namespace quorvel {

// The application's own inbox and temporary folder, the only places hand-over folders may lie in.
struct HandOverFolders {
  QString inbox;
  QString temporary;
};

// Defaults: "Inbox" in the application's data folder, and "quorvel" in the system's temporary folder
// (the system folder itself is shared with every other program).
extern const Provider<HandOverFolders> handOverFoldersProvider;

// Removes the folder that holds filePath, with everything in it, when that folder, with every symbolic
// link resolved, lies strictly inside the inbox or the temporary folder (resolved the same way).
// Symbolic links inside it are removed, never followed. Returns true when the folder was removed;
// false when it was refused, did not exist or could not be removed entirely.
bool removeHandOverFolder(const QString& filePath, const HandOverFolders& folders);

}  // namespace quorvel
