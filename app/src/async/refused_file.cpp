#include "app/src/async/refused_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <QFile>

#include "app/src/async/atomic_file.h"

namespace quorvel {

namespace {

// rename that fails with EEXIST instead of replacing a file already at to.
int moveWithoutReplacing(const QByteArray& from, const QByteArray& to) {
#ifdef __linux__
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
  // Without an exclusive rename (another system, a file system that lacks it) a hard link refuses a
  // taken name just the same.
  if (::link(from.constData(), to.constData()) != 0) return -1;
  if (::unlink(from.constData()) != 0) {
    const int error = errno;
    ::unlink(to.constData());
    errno = error;
    return -1;
  }
  return 0;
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

QString RefusedFile::setAside(const QString& path) {
  const QByteArray from = QFile::encodeName(path);
  for (int number = 1; number <= kMaxAsideNames; ++number) {
    const QString aside = asidePath(path, number);
    if (moveWithoutReplacing(from, QFile::encodeName(aside)) == 0) {
      qWarning("Quorvel moved %s, which it could not read, aside to %s", qPrintable(path), qPrintable(aside));
      return aside;
    }
    if (errno == ENOENT) return {};
    if (errno != EEXIST) throw FileSystemError::ofFileItself("set aside", path, errno);
  }
  throw FileSystemError::fromErrno("set aside", path, EEXIST, FileSystemError::Act::write);
}

void RefusedFile::replace(const QString& path, const std::function<void()>& write, QString* movedTo) {
  const QString aside = setAside(path);
  if (movedTo) *movedTo = aside;
  try {
    write();
  } catch (...) {
    if (!aside.isEmpty()) moveWithoutReplacing(QFile::encodeName(aside), QFile::encodeName(path));
    throw;
  }
}

}  // namespace quorvel
