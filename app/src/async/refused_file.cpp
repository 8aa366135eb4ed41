#include "app/src/async/refused_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <QFile>

#include "app/src/async/atomic_file.h"
#include "app/src/async/file_layer.h"

namespace quorvel {

namespace {

FileLayer& layer() { return FileLayer::current(); }

// The errors of a file system, or a file, that takes no second link: such a file is moved aside.
bool takesNoLink(int error) {
  return error == EPERM || error == EMLINK || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS;
}

// 0 when nothing is at path, not even a dangling link; otherwise -1 with errno EEXIST for a file there,
// or the error that kept the look from telling.
int nothingAt(const QByteArray& path) {
  struct stat info {};
  if (::lstat(path.constData(), &info) == 0) {
    errno = EEXIST;
    return -1;
  }
  return errno == ENOENT ? 0 : -1;
}

// rename that fails with EEXIST instead of replacing a file already at to.
int moveWithoutReplacing(const QByteArray& from, const QByteArray& to) {
  if (layer().renameNoReplace(from.constData(), to.constData()) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // Without an exclusive rename (another system, a file system that lacks it) a hard link refuses a
  // taken name just the same.
  if (layer().link(from.constData(), to.constData()) == 0) {
    if (layer().unlink(from.constData()) != 0) {
      const int error = errno;
      layer().unlink(to.constData());
      errno = error;
      return -1;
    }
    return 0;
  }
  if (!takesNoLink(errno)) return -1;
  // Neither (a FAT file system mounted through FUSE): a plain rename once the name is seen free. One
  // Quorvel writes in the folder and nothing else makes aside names, so the chance that another program
  // takes the name between the look and the move is accepted. The rename's own failure is the one told:
  // the link's refusal says nothing about the file.
  if (nothingAt(to) != 0) return -1;
  return layer().rename(from.constData(), to.constData());
}

int linkWithoutReplacing(const QByteArray& from, const QByteArray& to) {
  return layer().link(from.constData(), to.constData());
}

bool sameFile(const QByteArray& first, const QByteArray& second) {
  struct stat a {};
  struct stat b {};
  return ::lstat(first.constData(), &a) == 0 && ::lstat(second.constData(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

enum class Keeping { move, link };

struct Kept {
  QString aside;  // empty: nothing was at path
  bool linked = false;
};

// Puts the file at path under the first of its aside names that no other file takes, by a link or a
// move. A link met under an aside name is kept as it is: a replacement cut off before its new file
// took the place left it. A file that takes no link is moved instead.
Kept putAside(const QString& path, Keeping keeping) {
  const QByteArray from = QFile::encodeName(path);
  for (int number = 1; number <= RefusedFile::kMaxAsideNames; ++number) {
    const QString aside = RefusedFile::asidePath(path, number);
    const QByteArray to = QFile::encodeName(aside);
    const bool link = keeping == Keeping::link;
    if ((link ? linkWithoutReplacing(from, to) : moveWithoutReplacing(from, to)) == 0) {
      qWarning("Quorvel kept %s, which it could not read, aside as %s", qPrintable(path), qPrintable(aside));
      return {aside, link};
    }
    const int error = errno;
    if (error == ENOENT) return {};
    if (link && takesNoLink(error)) return putAside(path, Keeping::move);
    if (error == EEXIST && link && sameFile(from, to)) return {aside, true};
    if (error != EEXIST) throw FileSystemError::ofFileItself("set aside", path, error);
  }
  throw FileSystemError::fromErrno("set aside", path, EEXIST, FileSystemError::Act::write);
}

}  // namespace

QString RefusedFile::asidePath(const QString& path, int number) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  const QString name = path.mid(slash + 1);
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  const QString stem = dot > 0 ? name.left(dot) : name;
  const QString extension = dot > 0 ? name.mid(dot) : QString();
  const QString mark = number > 1 ? QStringLiteral(".unreadable-%1").arg(number) : QStringLiteral(".unreadable");
  return path.left(slash + 1) + stem + mark + extension;
}

QString RefusedFile::setAside(const QString& path) { return putAside(path, Keeping::move).aside; }

void RefusedFile::replace(const QString& path, const std::function<void()>& write, QString* movedTo) {
  const Kept kept = putAside(path, Keeping::link);
  if (movedTo) *movedTo = kept.aside;
  try {
    write();
  } catch (...) {
    if (!kept.aside.isEmpty()) {
      const QByteArray at = QFile::encodeName(path);
      const QByteArray aside = QFile::encodeName(kept.aside);
      if (!kept.linked) {
        // Back in its place, unless the write left a file there.
        moveWithoutReplacing(aside, at);
      } else if (sameFile(at, aside)) {
        // Still in its place: the second name is not needed.
        layer().unlink(aside.constData());
      }
    }
    throw;
  }
}

}  // namespace quorvel
