#include "app/src/platform/project_file_opening.h"

#include <memory>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/async/serial_queue.h"
#include "app/src/data/import/project_import.h"
#include "app/src/data/projects/project_repository.h"
#include "app/src/data/projects/projects_notifier.h"
#include "app/src/data/store_providers.h"
#include "app/src/routing/locations.h"
#include "core/src/base/errors.h"

namespace quorvel {

namespace {

// The imports of one container, one after another in the order their bytes arrived: a small file that
// decodes sooner never overtakes, in the store or on screen, a large one handed in before it.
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

}  // namespace

QString projectFileFailureReason(const std::exception_ptr& error) {
  return refusedByDecoder(error) ? QStringLiteral("tệp .qvl hỏng hoặc không đúng định dạng") : failureText(error);
}

QString projectFileFailureText(const QString& name, const std::exception_ptr& error) {
  const QString separator = refusedByDecoder(error) ? QStringLiteral(" — ") : QStringLiteral(": ");
  return QStringLiteral("Không mở được ") + name + separator + projectFileFailureReason(error);
}

Future<std::exception_ptr> importAndOpenProjectFile(ProviderContainer& container, const QString& name,
                                                    Future<std::shared_ptr<const Bytes>> bytes,
                                                    ProjectFileFrame frame) {
  ProviderContainer* store = &container;
  // Held until the import has finished: the store's own continuations run on it.
  std::shared_ptr<ProjectRepository> repository;
  const Future<ProjectSummary> imported = futureFrom([&] {
    repository = container.read(projectRepositoryProvider);
    std::shared_ptr<SerialQueue> queue = container.read(projectImportQueueProvider);
    return bytes.then([repository, queue, name](const std::shared_ptr<const Bytes>& read) {
      return queue->enqueue<ProjectSummary>([repository, read, name] { return importQvl(*repository, read, name); });
    });
  });
  Promise<std::exception_ptr> opened;
  imported
      .then([store, name, frame, repository](const ProjectSummary& summary) {
        // The container outlives every frame: the list is read again even when the frame has gone.
        store->invalidate(projectsProvider);
        if (!frame.widget) return;
        frame.go(Locations::editor(summary.id()));
        frame.notice(QStringLiteral("Đã mở ") + name);
      })
      .whenDone([name, frame, opened](const Future<void>& done) mutable {
        // Settled first: its continuations run later, and a notice that fails cannot leave the caller
        // waiting.
        opened.resolve(done.hasError() ? done.error() : nullptr);
        if (done.hasError() && frame.widget) frame.notice(projectFileFailureText(name, done.error()));
      });
  return opened.future();
}

}  // namespace quorvel
