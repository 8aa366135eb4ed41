#pragma once
// The temporary files of atomic writes. Each is created exclusively (O_EXCL, never through a link,
// never over anything already there) under a name of its own, ".quorvel-<16 hex digits>.tmp", in the
// target's folder. The name does not grow with the target's, so a target whose name fills the file
// system's limit still gets one, and a user's own "<name>.tmp" is never touched. A write killed midway
// leaves its file behind; removeStale clears those at the next start.

#include <QDateTime>
#include <QString>
#include <QStringView>

namespace quorvel {

class TemporaryFile {
 public:
  TemporaryFile() = delete;

  // A new, empty, writable file in folder: its open descriptor (the caller closes it) and its path.
  // FileSystemError (a write of forFile, the file the user knows, when given) when no file can be
  // created there.
  struct Created {
    int fd;
    QString path;
  };
  static Created createIn(const QString& folder, const QString& forFile = QString());

  // True for the names createIn gives, and only for them.
  static bool isTemporaryName(QStringView fileName);

  // Removes the temporary files under root, in every subfolder (links to folders are never followed),
  // that were last changed before `before`: what writes killed in an earlier run left behind. Only
  // regular files are removed. Returns how many; never throws.
  static int removeStale(const QString& root, const QDateTime& before);
};

}  // namespace quorvel
