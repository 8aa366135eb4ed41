#include "app/src/data/projects/project_repository.h"

#include <utility>

#include "app/src/data/projects/project_workers.h"

namespace quorvel {

Future<std::shared_ptr<PixelDocument>> ProjectRepository::decodeFile(std::shared_ptr<const Bytes> file) {
  // The worker sees only a view: the bytes stay held here, on the UI thread, until the document is back.
  const ByteView view = file ? ByteView(*file) : ByteView();
  return decodeInBackground(view, {}).then([file](const PixelDocumentPtr& document) { return document; });
}

Future<ProjectSummary> ProjectRepository::createFromFile(const NewProjectSpec& spec,
                                                         std::shared_ptr<PixelDocument> document,
                                                         std::shared_ptr<const Bytes>) {
  return create(spec, std::move(document));
}

}  // namespace quorvel
