#include "app/src/data/import/project_import.h"

#include <algorithm>

#include "app/src/async/exception_boundary.h"
#include "app/src/data/projects/new_project_spec.h"
#include "app/src/data/projects/project_repository.h"
#include "core/src/model/document.h"
#include "core/src/io/qvl.h"

namespace quorvel {

QString projectNameForFile(const QString& fileNameOrPath) {
  const qsizetype cut =
      std::max(fileNameOrPath.lastIndexOf(QLatin1Char('/')), fileNameOrPath.lastIndexOf(QLatin1Char('\\')));
  QString name = fileNameOrPath.mid(cut + 1);
  if (name.endsWith(QLatin1String(".qvl"), Qt::CaseInsensitive)) name.chop(4);
  name = name.trimmed();
  return name.isEmpty() ? QStringLiteral("Dự án nhập") : name;
}

Future<ProjectSummary> importQvl(ProjectRepository& repository, ByteView bytes, const QString& fileName) {
  // A file that does not decode, and a store that refuses before returning its future, fail only the
  // returned future.
  return futureFrom([&] {
    std::shared_ptr<PixelDocument> document = Qvl::decode(bytes);
    NewProjectSpec spec;
    spec.name = projectNameForFile(fileName);
    spec.kind = document->frameCount() > 1 ? ProjectKind::animation : ProjectKind::sprite;
    spec.width = document->width;
    spec.height = document->height;
    spec.palette = document->palette;
    spec.indexed = document->colorMode == ColorMode::indexed;
    return repository.create(spec, std::move(document));
  });
}

}  // namespace quorvel
