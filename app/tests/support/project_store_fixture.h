#pragma once
// A project store over a temporary documents folder, with a clock the test sets, and documents whose
// first pixel carries a marker colour so that a test can tell which save a file holds.

#include <memory>

#include <QDateTime>
#include <QDirIterator>
#include <QMap>

#include "app/src/data/projects/local_project_repository.h"
#include "app/src/data/projects/new_project_spec.h"
#include "core/src/model/document.h"
#include "app/tests/support/storage_fixture.h"

namespace quorvel::test {

// 2026-05-28T20:26:40.123Z, as local time like the application's clock gives it.
inline const QDateTime kCreatedAt = QDateTime::fromMSecsSinceEpoch(1'780'000'000'123, Qt::UTC).toLocalTime();

// A document whose pixel (0, 0) of frame 0, bottom layer, is marker; every frame gets a few pixels.
inline PixelDocumentPtr markedDocument(int width, int height, int frames, Color marker) {
  auto document = std::make_shared<PixelDocument>(width, height, DocumentOptions{.frameCount = frames});
  for (int f = 0; f < frames; ++f) document->buffer(f, 1)->set(f % width, height - 1, 0xFF102030u);
  document->buffer(0, 0)->set(0, 0, marker);
  return document;
}

inline Color markerOf(const PixelDocument& document) { return document.buffer(0, 0)->get(0, 0); }

inline NewProjectSpec specNamed(const QString& name, ProjectKind kind = ProjectKind::sprite) {
  NewProjectSpec spec;
  spec.name = name;
  spec.kind = kind;
  spec.width = 32;
  spec.height = 32;
  return spec;
}

class ProjectStoreTest : public StorageTest {
 protected:
  QDateTime now = kCreatedAt;

  // A repository over the root, as the application builds one at each start.
  std::unique_ptr<LocalProjectRepository> startRepository() {
    return std::make_unique<LocalProjectRepository>(root, [this] { return now; });
  }
  QString projectFile(const QString& id, const QString& extension = QStringLiteral(".qvl")) {
    return QStringLiteral("projects/") + id + extension;
  }
  // Every file under the documents folder outside the storage root, with its content.
  QMap<QString, QByteArray> filesOutsideRoot() {
    QMap<QString, QByteArray> files;
    QDirIterator it(documents.path(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      if (path.startsWith(root + QLatin1Char('/'))) continue;
      QFile file(path);
      files.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return files;
  }
};

}  // namespace quorvel::test
