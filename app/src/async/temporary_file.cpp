#include "app/src/async/temporary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include "app/src/async/atomic_file.h"

namespace quorvel {

namespace {

const QString kPrefix = QStringLiteral(".quorvel-");
const QString kSuffix = QStringLiteral(".tmp");
constexpr int kDigits = 16;
// 64 random bits make a clash all but impossible; a few more tries cover a planted name.
constexpr int kAttempts = 8;

QString randomName() {
  const quint64 value = QRandomGenerator::system()->generate64();
  return kPrefix + QStringLiteral("%1").arg(value, kDigits, 16, QLatin1Char('0')) + kSuffix;
}

}  // namespace

TemporaryFile::Created TemporaryFile::createIn(const QString& folder, const QString& forFile) {
  int error = 0;
  QString path;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    path = folder + QLatin1Char('/') + randomName();
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) return {fd, path};
    error = errno;
    if (error != EEXIST) break;
  }
  throw FileSystemError::fromErrno("create temporary file", path, error, FileSystemError::Act::write, forFile);
}

bool TemporaryFile::isTemporaryName(QStringView fileName) {
  static const QRegularExpression pattern(QStringLiteral("^\\.quorvel-[0-9a-f]{16}\\.tmp$"));
  return pattern.match(fileName.toString()).hasMatch();
}

int TemporaryFile::removeStale(const QString& root, const QDateTime& before) {
  int removed = 0;
  try {
    // Without FollowSymlinks the walk never enters a linked folder, so nothing outside root is removed.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      if (!isTemporaryName(it.fileName())) continue;
      struct stat info {};
      const QByteArray name = QFile::encodeName(path);
      if (::lstat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
      const qint64 changed = qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1'000'000;
      if (changed >= before.toMSecsSinceEpoch()) continue;
      if (::unlink(name.constData()) == 0) ++removed;
    }
  } catch (...) {
    // A sweep that cannot finish leaves the rest for the next start.
  }
  return removed;
}

}  // namespace quorvel
