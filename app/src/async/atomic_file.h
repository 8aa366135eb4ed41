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

// A failed file-system operation. what() is the technical text for logs: the operation, the full path and
// the system's reason. The details (reading or writing, the file the user knows, why) are what the user is
// shown, in Vietnamese, by fileFailureText.
class FileSystemError : public std::runtime_error {
 public:
  enum class Act { read, write };
  // Why, when the system gave no error number of its own.
  // linkedFolder: a folder on the way is a link, which writes never follow out of the storage root.
  // lockedFile: the file itself refuses to be replaced or moved (immutable, or another user's in a
  // sticky folder) while its folder takes writes; systemError() keeps the system's number.
  enum class Cause { system, notRegularFile, tooLarge, notLocal, notFolder, linkedFolder, lockedFile };

  FileSystemError(const std::string& text, Act act, const QString& file, Cause cause, int error = 0)
      : std::runtime_error(text), act_(act), file_(file), cause_(cause), error_(error) {}
  // "<operation> failed for '<path>': <the system's text for error>". file is the file the user knows
  // (the target of a write through a temporary file); path, the one the operation failed on.
  static FileSystemError fromErrno(const char* operation, const QString& path, int error, Act act = Act::read,
                                   const QString& file = QString());
  // A write that failed replacing or moving the file at path itself (a rename onto it or away from it).
  // A refusal (EPERM, EACCES) while the folder takes writes is the file's own: Cause::lockedFile, so the
  // user is not told that the folder refuses writes.
  static FileSystemError ofFileItself(const char* operation, const QString& path, int error,
                                      const QString& file = QString());

  Act act() const { return act_; }
  // The file's path as the user knows it; may be empty.
  const QString& file() const { return file_; }
  // What the user knows the file as when its own name means nothing to them (a store's file named by
  // an id): "dự án “Mèo”". Empty when the file's name is what to show.
  const QString& shownAs() const { return shownAs_; }
  // A file refused for its size (Cause::tooLarge), by a reader or a writer that takes at most limit bytes.
  static FileSystemError tooLarge(const std::string& text, Act act, const QString& file, qint64 limit);

  // A copy whose user text names the file as name; what() keeps the path for the logs.
  FileSystemError showingAs(const QString& name) const;
  Cause cause() const { return cause_; }
  // The system's error number (errno) for Cause::system, 0 when unknown.
  int systemError() const { return error_; }
  // For Cause::tooLarge: the most bytes the file may have; 0 when unknown.
  qint64 limit() const { return limit_; }
  // The write failed after its new file took the target's place (syncing the folder): the target holds
  // the new content, only its survival of a crash is in doubt.
  bool targetReplaced() const { return targetReplaced_; }
  void setTargetReplaced() { targetReplaced_ = true; }

 private:
  Act act_;
  QString file_;
  Cause cause_;
  int error_;
  bool targetReplaced_ = false;
  QString shownAs_;
  qint64 limit_ = 0;
};

class AtomicFile {
 public:
  AtomicFile() = delete;

  // Writes bytes to a temporary file of its own in the target's folder, then renames it over target.
  // Nothing already in the folder is removed or written through, so any number of writers, in this
  // process or another, never meet at a temporary name. On failure raises FileSystemError; the target
  // keeps its previous content and the temporary file is removed, so a full disk is not kept full by
  // the write that failed. Only a failure to sync the folder comes after the rename: then the target
  // holds the new bytes and the error says so (targetReplaced).
  static void write(const QString& target, QByteArrayView bytes);

  // Creates the folder with any missing parents; FileSystemError when it cannot exist as a folder.
  static void ensureFolder(const QString& path);

  // Creates folder, which lies inside root, with any missing parents below root, and checks that no
  // folder from root down to it is a link: writes never leave root through a linked folder.
  // FileSystemError "Linked folder refused: ..." (naming the link) for a link, or when a folder cannot exist. Root itself
  // may be a link (a user's choice of where the whole folder lives).
  static void ensureFolderInside(const QString& root, const QString& folder);
  // The same check without creating anything: FileSystemError also when a folder is missing.
  static void requireFolderInside(const QString& root, const QString& folder);

 private:
  static void checkFolderInside(const QString& root, const QString& folder, bool create);
};

}  // namespace quorvel
