#pragma once
// Replacing files so that a reader finds either the old or the new content, never a mix: the bytes go
// to a new temporary file beside the target (TemporaryFile), are flushed and fsynced, the temporary file
// is renamed over the target with POSIX rename, and the folder is fsynced so the rename itself survives a
// crash.

#include <stdexcept>
#include <string>

#include <QByteArrayView>
#include <QString>

namespace quorvel {

// A failed file-system operation; the text names the operation, the path and the system's reason.
class FileSystemError : public std::runtime_error {
 public:
  explicit FileSystemError(const std::string& text) : std::runtime_error(text) {}
  // "<operation> failed for '<path>': <the system's text for error>".
  static FileSystemError fromErrno(const char* operation, const QString& path, int error);
};

class AtomicFile {
 public:
  AtomicFile() = delete;

  // Writes bytes to a temporary file of its own in the target's folder, then renames it over target.
  // Nothing already in the folder is removed or written through, so any number of writers, in this
  // process or another, never meet at a temporary name. On failure raises FileSystemError; the target
  // keeps its previous content and the temporary file is removed, so a full disk is not kept full by
  // the write that failed.
  static void write(const QString& target, QByteArrayView bytes);

  // Creates the folder with any missing parents; FileSystemError when it cannot exist as a folder.
  static void ensureFolder(const QString& path);

  // Creates folder, which lies inside root, with any missing parents below root, and checks that no
  // folder from root down to it is a link: writes never leave root through a linked folder.
  // FileSystemError "Linked folder refused: ..." for a link, or when a folder cannot exist. Root itself
  // may be a link (a user's choice of where the whole folder lives).
  static void ensureFolderInside(const QString& root, const QString& folder);
  // The same check without creating anything: FileSystemError also when a folder is missing.
  static void requireFolderInside(const QString& root, const QString& folder);

 private:
  static void checkFolderInside(const QString& root, const QString& folder, bool create);
};

}  // namespace quorvel
