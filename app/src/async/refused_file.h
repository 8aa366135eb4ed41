#pragma once
// A store never writes over a file its reader refused (cut off, too large, not what it reads): before
// the store writes a new file in its place, the refused one is moved aside under a name beside it that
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
  // Sets the file at path aside, then runs write, which puts the new file at path. When write fails the
  // refused file goes back to path (unless write left a file there), so a failed write loses nothing
  // and moves nothing; the failure passes through. aside, when given, is set to where the file went
  // (empty when nothing was at path) before write runs.
  static void replace(const QString& path, const std::function<void()>& write, QString* aside = nullptr);
};

}  // namespace quorvel
