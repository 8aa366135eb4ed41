/*
 * Brings the bytes of a project file into the repository as a new project. Decoding comes first,
 * and its continuation fills a spec from the document and asks the store to create the project.
 * The last step pairs the store's summary with the document already decoded, so nothing is read
 * twice.
 */
#include "app/src/data/import/project_import.h"

#include <algorithm>
#include <utility>

#include "app/src/data/projects/new_project_spec.h"
#include "app/src/data/projects/project_repository.h"
#include "core/src/model/document.h"
#include "core/src/io/qvl.h"

namespace quorvel {

QString projectNameForFile(const QString& fileNameOrPath) {
  // With no separator both searches give -1, so the cut keeps the whole text; "C:\art/Cat.QVL" is
  // cut at the later one and ends as "Cat".
  const qsizetype cut =
      std::max(fileNameOrPath.lastIndexOf(QLatin1Char('/')), fileNameOrPath.lastIndexOf(QLatin1Char('\\')));
  QString name = fileNameOrPath.mid(cut + 1);
  if (name.endsWith(QLatin1String(".qvl"), Qt::CaseInsensitive)) name.chop(4);
  name = name.trimmed();
  return name.isEmpty() ? QStringLiteral("Dự án nhập") : name;
}

Future<OpenedProject> importQvl(ProjectRepository& repository, std::shared_ptr<const Bytes> bytes,
                                const QString& fileName, std::function<void()> decoded) {
  ProjectRepository* store = &repository;
  // A file that does not decode, and a store that refuses before returning its future, fail only the
  // returned future (then turns a throw into its failure).
  return repository.decodeFile(bytes).then(
      [store, bytes, name = projectNameForFile(fileName), decoded](const std::shared_ptr<PixelDocument>& document) {
        // Called before the store is asked to create anything, so it does not mean the project
        // exists yet.
        if (decoded) decoded();
        NewProjectSpec spec;
        spec.name = name;
        // One frame gives a sprite, two or more an animation.
        spec.kind = document->frameCount() > 1 ? ProjectKind::animation : ProjectKind::sprite;
        spec.width = document->width;
        spec.height = document->height;
        spec.palette = document->palette;
        spec.indexed = document->colorMode == ColorMode::indexed;
        return store->createFromFile(spec, document, bytes).then([document](const ProjectSummary& summary) {
          return OpenedProject{summary, document};
        });
      });
}

}  // namespace quorvel
