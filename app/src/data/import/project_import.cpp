#include "app/src/data/import/project_import.h"

#include <algorithm>
#include <utility>

#include "app/src/async/background.h"
#include "app/src/data/projects/new_project_spec.h"
#include "app/src/data/projects/project_repository.h"
#include "core/src/model/document.h"
#include "core/src/io/qvl.h"

namespace quorvel {

namespace {

// The decoded document, handed from the worker to the UI thread in a holder, so that the store is given
// the only reference and need not copy it.
struct DecodedDocument {
  std::shared_ptr<PixelDocument> document;
};

}  // namespace

QString projectNameForFile(const QString& fileNameOrPath) {
  const qsizetype cut =
      std::max(fileNameOrPath.lastIndexOf(QLatin1Char('/')), fileNameOrPath.lastIndexOf(QLatin1Char('\\')));
  QString name = fileNameOrPath.mid(cut + 1);
  if (name.endsWith(QLatin1String(".qvl"), Qt::CaseInsensitive)) name.chop(4);
  name = name.trimmed();
  return name.isEmpty() ? QStringLiteral("Dự án nhập") : name;
}

Future<ProjectSummary> importQvl(ProjectRepository& repository, std::shared_ptr<const Bytes> bytes,
                                 const QString& fileName, std::function<void()> decoded) {
  // The worker sees only a view: the bytes stay held here, on the UI thread, until the document is back.
  const ByteView view = bytes ? ByteView(*bytes) : ByteView();
  ProjectRepository* store = &repository;
  // A file that does not decode, and a store that refuses before returning its future, fail only the
  // returned future (then turns a throw into its failure).
  return runInBackground<std::shared_ptr<DecodedDocument>>(
             [view] {
               PixelDocumentPtr document = Qvl::decode(view);
               document->countOpaquePixels();
               return std::make_shared<DecodedDocument>(DecodedDocument{std::move(document)});
             })
      .then([store, bytes, name = projectNameForFile(fileName), decoded](const std::shared_ptr<DecodedDocument>& done) {
        if (decoded) decoded();
        std::shared_ptr<PixelDocument> document = std::move(done->document);
        NewProjectSpec spec;
        spec.name = name;
        spec.kind = document->frameCount() > 1 ? ProjectKind::animation : ProjectKind::sprite;
        spec.width = document->width;
        spec.height = document->height;
        spec.palette = document->palette;
        spec.indexed = document->colorMode == ColorMode::indexed;
        return store->create(spec, std::move(document));
      });
}

}  // namespace quorvel
