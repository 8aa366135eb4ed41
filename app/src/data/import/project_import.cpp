#include "app/src/data/import/project_import.h"

#include <algorithm>
#include <exception>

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
  std::shared_ptr<PixelDocument> document;
  try {
    document = Qvl::decode(bytes);
  } catch (...) {
    return failedFuture<ProjectSummary>(std::current_exception());
  }
  NewProjectSpec spec;
  spec.name = projectNameForFile(fileName);
  spec.kind = document->frameCount() > 1 ? ProjectKind::animation : ProjectKind::sprite;
  spec.width = document->width;
  spec.height = document->height;
  spec.palette = document->palette;
  spec.indexed = document->colorMode == ColorMode::indexed;
  try {
    return repository.create(spec, std::move(document));
  } catch (...) {
    // A store that refuses before returning its future still fails only the import.
    return failedFuture<ProjectSummary>(std::current_exception());
  }
}

}  // namespace quorvel
