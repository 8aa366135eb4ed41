#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "app/src/async/serial_queue.h"
#include "app/src/data/projects/project_repository.h"
#include "app/src/data/projects/project_workers.h"
#include "app/src/data/store_providers.h"

namespace quorvel {

namespace detail {
struct ProjectStoreState;
}

// The projects of the user on disk under the storage root R: the index R/library.json and, per project,
// R/projects/<id>.qvl (the document), .png (its thumbnail) and .json (its summary). The list is read from
// disk once, by the first operation, and served from memory afterwards. Every operation runs after the
// previous one has finished, in call order; files are read, and documents encoded and decoded, on
// background workers, and every file is replaced atomically. Ids read from disk name files only when ProjectIds::isValid accepts
// them, so nothing on disk can make the store touch a path outside R.
class LocalProjectRepository : public ProjectRepository {
 public:
  // Nothing is read or created on disk until the first operation.
  explicit LocalProjectRepository(QString root, Clock clock = [] { return QDateTime::currentDateTime(); });
  ~LocalProjectRepository() override;

  Future<std::vector<ProjectSummary>> list() override;
  // The document (or the request's blank one) is copied when the call is made, so edits made while the
  // call waits in the queue are not stored. A document handed over with the only reference to it (the
  // editor's save snapshot) is stored as it is: nothing else can change it.
  Future<ProjectSummary> create(const NewProjectSpec& spec, std::shared_ptr<PixelDocument> document) override;
  Future<std::shared_ptr<PixelDocument>> decodeFile(std::shared_ptr<const Bytes> file) override;
  // The file's bytes are written as they are, with the thumbnail of the document's first frame: nothing
  // is encoded.
  Future<ProjectSummary> createFromFile(const NewProjectSpec& spec, std::shared_ptr<PixelDocument> document,
                                        std::shared_ptr<const Bytes> file) override;
  Future<OpenedProject> open(const QString& id, Progress progress) override;
  // The document is copied when the call is made (see create).
  Future<ProjectSummary> save(const QString& id, std::shared_ptr<PixelDocument> document) override;
  Future<void> whenIdle() override { return queue_.idle(); }
  bool indexUpdateFailed() const override;

  // Called on the worker thread each time a project is encoded or decoded there (decodeFile included), and
  // each time files are written there; for tests.
  void setWorkerObserver(WorkerObserver observer);

 private:
  // Creates a project from the document (or a blank one of the size NewProjectSpec asks), its files
  // written by write.
  using ProjectWrite =
      std::function<Future<WrittenProject>(PixelDocumentPtr snapshot, ProjectTargets targets, WorkerObserver observer)>;
  Future<ProjectSummary> createWith(const NewProjectSpec& spec, std::shared_ptr<PixelDocument> document,
                                    ProjectWrite write);

  // Shared with the queued steps and continuations, which may outlive a call.
  std::shared_ptr<detail::ProjectStoreState> state_;
  SerialQueue queue_;
};

}  // namespace quorvel
