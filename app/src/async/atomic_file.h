#pragma once
// Replacing files so that a reader finds either the old or the new content, never a mix: the bytes go
// to a temporary file beside the target, are flushed and fsynced, the temporary file is renamed over the
// target with POSIX rename, and the folder is fsynced so the rename itself survives a crash.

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

  // Writes bytes to temporary (a path in the target's folder), then renames it over target. Whatever is
  // at the temporary name beforehand (a leftover, a planted link) is removed, and the temporary file is
  // created anew without following links, so the bytes land nowhere but beside the target. On failure
  // raises FileSystemError; the target keeps its previous content and the temporary file is removed, so
  // a full disk is not kept full by the write that failed.
  static void write(const QString& target, const QString& temporary, QByteArrayView bytes);

  // Creates the folder with any missing parents; FileSystemError when it cannot exist as a folder.
  static void ensureFolder(const QString& path);
};

}  // namespace quorvel
