#pragma once
// Projects in storage, as every screen that lists, creates, opens or saves one sees them. All operations
// complete on the UI thread.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "app/src/async/future.h"
#include "app/src/data/projects/new_project_spec.h"
#include "app/src/data/projects/open_stage.h"
#include "app/src/data/projects/opened_project.h"
#include "app/src/data/projects/project_summary.h"
#include "core/src/io/bytes.h"

namespace quorvel {

class PixelDocument;

class ProjectRepository {
 public:
  // Progress of open: the stage, the fraction done (0 to 1), and the frame numbers when known.
  using Progress =
      std::function<void(OpenStage stage, double fraction, std::optional<int> frame, std::optional<int> frames)>;

  virtual ~ProjectRepository() = default;

  // Every summary, most recently updated first; file-system errors fail the future.
  virtual Future<std::vector<ProjectSummary>> list() = 0;
  // Creates a project from the request, storing document when given instead of the request's blank
  // document; the new summary carries its thumbnail.
  virtual Future<ProjectSummary> create(const NewProjectSpec& spec, std::shared_ptr<PixelDocument> document) = 0;
  // A project file brought in from outside (dropped, chosen or handed over) is decoded with decodeFile and
  // stored with createFromFile, so that it is decoded once and never encoded again.
  //
  // Decodes the file's bytes on a worker, at once (not behind the operations under way), its cels
  // counted there. Bytes that do not decode fail the future with the decoder's FormatDecodeException. The
  // bytes are read in place: the caller holds them until the future has finished.
  virtual Future<std::shared_ptr<PixelDocument>> decodeFile(std::shared_ptr<const Bytes> file);
  // Creates a project whose file is file, stored as it is: the bytes of a project file that decoded to
  // document (they are not checked again). The document gives the new summary's sizes and thumbnail and
  // is copied when the call is made, as create copies it; the bytes are held until the future has
  // finished. By default the document is stored as create stores it, encoded again.
  virtual Future<ProjectSummary> createFromFile(const NewProjectSpec& spec, std::shared_ptr<PixelDocument> document,
                                                std::shared_ptr<const Bytes> file);
  // Fails with ProjectNotFoundException or ProjectCorruptException.
  virtual Future<OpenedProject> open(const QString& id, Progress progress) = 0;
  // Stores the document under the project; ProjectNotFoundException when no project has the id.
  virtual Future<ProjectSummary> save(const QString& id, std::shared_ptr<PixelDocument> document) = 0;
  // Completes once every operation called before it has finished, its files written; never fails.
  // Quitting waits on it. A repository that finishes each call within it has nothing to wait for.
  virtual Future<void> whenIdle() { return readyFuture(); }
  // True while the index on disk could not be brought up to date with the list (a full disk, a
  // read-only folder): listing and opening work from what was read, and screens say the index could not
  // be updated. The next create or save that writes it clears this.
  virtual bool indexUpdateFailed() const { return false; }
};

}  // namespace quorvel
