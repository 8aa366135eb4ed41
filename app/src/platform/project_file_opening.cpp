#include "app/src/platform/project_file_opening.h"

#include <memory>
#include <utility>

#include "app/src/async/background.h"
#include "app/src/async/exception_boundary.h"
#include "app/src/async/future_from.h"
#include "app/src/async/held_result.h"
#include "app/src/async/provider_container.h"
#include "app/src/async/serial_queue.h"
#include "app/src/data/import/project_import.h"
#include "app/src/data/projects/opened_project_notifier.h"
#include "app/src/data/projects/project_repository.h"
#include "app/src/data/projects/projects_notifier.h"
#include "app/src/data/store_providers.h"
#include "app/src/routing/locations.h"
#include "core/src/base/errors.h"

namespace quorvel {

namespace {

// The imports of one container, one after another in the order the files were handed in: a small file
// that is read or decoded sooner never overtakes, in the store or on screen, a large one handed in before
// it.
const Provider<std::shared_ptr<SerialQueue>> projectImportQueueProvider(
    "projectImportQueueProvider", [](Ref&) { return std::make_shared<SerialQueue>(); });

bool refusedByDecoder(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const FormatDecodeException&) {
    return true;
  } catch (...) {
    // Any other failure says its own cause.
  }
  return false;
}

// Lets go of the kept bytes on a worker and completes once they are freed. Unmapping a large file's bytes
// holds up the UI thread's own page faults while it runs, so it is done before the editor is built and
// painted rather than beside it.
Future<void> letGoOfKept(const std::shared_ptr<std::shared_ptr<const Bytes>>& kept) {
  std::shared_ptr<const Bytes> bytes = std::exchange(*kept, nullptr);
  if (!bytes) return readyFuture();
  return runInBackground<void>([bytes = std::move(bytes)]() mutable { bytes.reset(); });
}

}  // namespace

QString projectFileFailureReason(const std::exception_ptr& error) {
  return refusedByDecoder(error) ? QStringLiteral("tệp .qvl hỏng hoặc không đúng định dạng") : failureText(error);
}

QString projectFileFailureText(const QString& name, const std::exception_ptr& error) {
  const QString separator = refusedByDecoder(error) ? QStringLiteral(" — ") : QStringLiteral(": ");
  return QStringLiteral("Không mở được ") + name + separator + projectFileFailureReason(error);
}

Future<std::exception_ptr> importAndOpenProjectFile(ProviderContainer& container, const QString& name,
                                                    std::function<Future<Bytes>()> read, ProjectFileFrame frame) {
  ProviderContainer* store = &container;
  const auto tell = [frame](std::optional<ProjectFileStage> stage) {
    if (frame.widget && frame.progress) frame.progress(stage);
  };
  // Set when the bytes could not be read: that failure may go to frame.unread.
  const auto unread = std::make_shared<bool>(false);
  // The bytes read, kept until they are stored and then freed on a worker before the editor is built:
  // freeing a large file's bytes takes longer than a frame.
  const auto kept = std::make_shared<std::shared_ptr<const Bytes>>();
  const Future<OpenedProject> imported = futureFrom([&] {
    std::shared_ptr<ProjectRepository> repository = container.read(projectRepositoryProvider);
    std::shared_ptr<SerialQueue> queue = container.read(projectImportQueueProvider);
    // With nothing ahead of it, the file is read as soon as the event loop comes round.
    const bool behind = !queue->idle().isFinished();
    tell(behind ? ProjectFileStage::waiting : ProjectFileStage::reading);
    // The turn is taken now, before a byte is read: a file handed in later waits, however soon it is read.
    return queue->enqueue<OpenedProject>([repository, read = std::move(read), name, tell, unread, kept, behind] {
      if (behind) tell(ProjectFileStage::reading);
      Promise<OpenedProject> stored;
      // The repository is held until the import has finished: the store's own continuations run on it.
      futureFrom(read).whenDone([repository, name, tell, unread, kept, stored](const Future<Bytes>& bytes) mutable {
        if (bytes.hasError()) {
          *unread = true;
          return stored.reject(bytes.error());
        }
        tell(ProjectFileStage::decoding);
        // The bytes as read, held rather than copied: a copy of a large file takes longer than a frame.
        futureFrom([&] {
          *kept = heldResult(bytes);
          return importQvl(*repository, *kept, name, [tell] { tell(ProjectFileStage::storing); });
        }).whenDone([repository, stored](const Future<OpenedProject>& done) mutable { stored.settleFrom(done); });
      });
      return stored.future();
    });
  });
  Promise<std::exception_ptr> opened;
  imported
      .then([kept](const OpenedProject& project) { return letGoOfKept(kept).then([project] { return project; }); })
      .then([store, name, frame, tell](const OpenedProject& project) -> Future<bool> {
        // The container outlives every frame: the list is read again even when the frame has gone.
        store->invalidate(projectsProvider);
        if (!frame.widget) return readyFuture(false);
        const QString id = project.summary.id();
        // The editor takes the document decoded here, rather than reading and decoding the file again.
        store->read(openedProjectProvider)->set(project);
        if (!frame.shown) tell(std::nullopt);
        frame.go(Locations::editor(id));
        return frame.shown ? frame.shown(id) : readyFuture(true);
      })
      .then([name, frame, tell](bool shown) {
        if (!frame.widget) return;
        if (frame.shown) tell(std::nullopt);
        if (shown) frame.notice(QStringLiteral("Đã mở ") + name);
      })
      .whenDone([name, frame, opened, tell, unread, kept](const Future<void>& done) mutable {
        kept->reset();
        // Settled first: its continuations run later, and a notice that fails cannot leave the caller
        // waiting.
        opened.resolve(done.hasError() ? done.error() : nullptr);
        if (!done.hasError() || !frame.widget) return;
        tell(std::nullopt);
        if (*unread && frame.unread) return frame.unread(done.error());
        frame.notice(projectFileFailureText(name, done.error()));
      });
  return opened.future();
}

}  // namespace quorvel
