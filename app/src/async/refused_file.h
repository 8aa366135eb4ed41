#pragma once
// A store never writes over a file its reader refused (cut off, too large, not what it reads): before
// the store writes a new file in its place, the refused one is kept aside under a name beside it that
// no store reads, so nothing it held is lost and the user can still find it.

#include <functional>

#include <QString>

namespace quorvel {

class RefusedFile {
 public:
  RefusedFile() = delete;

  // Tries this many names before giving up.
  static constexpr int kMaxAsideNames = 1000;

  // The name the file at path is moved to: "p1.json" becomes "p1.unreadable.json", then
  // "p1.unreadable-2.json" and so on for the later tries (number from 1).
  static QString asidePath(const QString& path, int number);
  // Moves the file at path to the first of its aside names that no file takes, never over another
  // file. Returns the new path, or an empty one when nothing is at path. FileSystemError (a write of
  // path) when it cannot be moved.
  static QString setAside(const QString& path);
  // Keeps the file at path aside and runs write, which must put the new file at path by renaming it
  // over (AtomicFile::write), never by writing into the file there. The refused file is first linked
  // under its aside name and stays at path until the new one replaces it, so whenever the process
  // stops one of the two is at path. On a file system without hard links it is moved aside instead
  // (by a plain rename, once its aside name is seen free, where there is no exclusive rename either).
  // When write fails before its file took the place, the refused file stays (or goes back) at path
  // with nothing aside; the failure passes through. movedTo, when given, is set to the aside path
  // (empty when nothing was at path) before write runs.
  static void replace(const QString& path, const std::function<void()>& write, QString* movedTo = nullptr);
};

}  // namespace quorvel
