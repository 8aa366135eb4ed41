#include "app/src/data/projects/local_project_repository.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <set>

#include <QFile>

#include "app/src/async/future_from.h"
#include "app/src/async/shown_file_failure.h"
#include "app/src/data/projects/project_errors.h"
#include "app/src/data/projects/project_files.h"
#include "app/src/data/projects/project_ids.h"
#include "app/src/data/projects/project_index.h"
#include "app/src/data/projects/project_library_loader.h"
#include "app/src/data/projects/project_names.h"
#include "app/src/data/stored_json.h"
#include "core/src/base/errors.h"

namespace quorvel {

namespace detail {

struct ProjectStoreState {
  ProjectFiles files;
  Clock clock;
  WorkerObserver observer;
  // None until the first load succeeds; afterwards changed only by create (append) and save (replace).
  std::optional<std::vector<ProjectSummary>> summaries;
  // The first load while it runs, so that every operation waiting for it shares one disk read.
  std::optional<Future<void>> pendingLoad;
  // The index on disk could not be brought up to date with what was read.
  bool indexUpdateFailed = false;
  // Files there at the first load that their readers refused, not yet moved aside: none is written over.
  std::set<QString> refusedFiles;
};

}  // namespace detail

namespace {

using State = detail::ProjectStoreState;
using StatePtr = std::shared_ptr<State>;

// The size of a document, taken on the UI thread when a call is made.
struct Shape {
  int width = 0;
  int height = 0;
  int frames = 0;
};

// The write of a small file, which first moves aside a refused file there.
PendingWrite pendingWrite(const State& state, const QString& path, std::string text) {
  return {path, std::move(text), state.refusedFiles.count(path) > 0};
}

// Replaces the files on a worker. A refused file the worker replaced is aside from then on, also when a
// later file of the same call fails.
Future<void> writeSmallFiles(const StatePtr& state, std::vector<PendingWrite> writes) {
  // Per write, in order: its path when it replaces a refused file, else nothing.
  std::vector<QString> refused;
  for (const PendingWrite& write : writes) refused.push_back(write.setAsideFirst ? write.path : QString());
  auto written = std::make_shared<std::atomic<std::size_t>>(0);
  Promise<void> done;
  writeInBackground(std::move(writes), state->observer, written)
      .whenDone([state, refused, written, done](const Future<void>& result) mutable {
        for (std::size_t i = 0; i < std::min(written->load(), refused.size()); ++i) {
          state->refusedFiles.erase(refused[i]);
        }
        done.settleFrom(result);
      });
  return done.future();
}

// Replaces the project's summary file and then the index on a worker, with texts made here from the
// list as it is now; the operation holds the queue until both are written.
Future<ProjectSummary> writeSummaryAndIndex(const StatePtr& state, const ProjectSummary& summary) {
  std::vector<PendingWrite> writes;
  writes.push_back(pendingWrite(*state, state->files.summaryPath(summary.id()), StoredJson::compact(summary.toJson())));
  writes.push_back(pendingWrite(*state, state->files.indexPath(), ProjectIndex::format(*state->summaries)));
  return writeSmallFiles(state, std::move(writes)).then([state, summary] {
    state->indexUpdateFailed = false;
    return summary;
  });
}

// Completes when the list is in memory; a failed load is tried again by the next operation.
Future<void> ensureLoaded(const StatePtr& state) {
  if (state->summaries) return readyFuture();
  if (state->pendingLoad) return *state->pendingLoad;
  Promise<void> done;
  state->pendingLoad = done.future();
  ProjectLibraryLoader::load(state->files, state->observer)
      .whenDone([state, done](const Future<LoadedLibrary>& loaded) mutable {
        state->pendingLoad.reset();
        if (loaded.hasError()) return done.reject(loaded.error());
        state->summaries = loaded.result().summaries;
        state->refusedFiles.insert(loaded.result().refusedFiles.begin(), loaded.result().refusedFiles.end());
        if (!loaded.result().indexOutdated) return done.resolve();
        // The index is brought up to date before the next operation writes it again. A rewrite that
        // fails (a full disk, a read-only folder) blocks nothing: the list is what could be read, and
        // the next create or save writes the index again.
        futureFrom([&] {
          return writeSmallFiles(
              state, {pendingWrite(*state, state->files.indexPath(), ProjectIndex::format(*state->summaries))});
        }).whenDone([state, done](const Future<void>& written) mutable {
          state->indexUpdateFailed = written.hasError();
          done.resolve();
        });
      });
  return done.future();
}

std::optional<std::size_t> positionOf(const State& state, const QString& id) {
  const auto& list = *state.summaries;
  const auto found = std::find_if(list.begin(), list.end(), [&](const ProjectSummary& s) { return s.id() == id; });
  if (found == list.end()) return std::nullopt;
  return std::size_t(found - list.begin());
}

// The outcome of an operation on the project id, a file-system failure named by the project's name as
// the list holds it when the operation ends (the operation itself reads the list).
Future<ProjectSummary> namedByProject(const StatePtr& state, const QString& id,
                                      const Future<ProjectSummary>& operation) {
  Promise<ProjectSummary> named;
  operation.whenDone([state, id, named](const Future<ProjectSummary>& done) mutable {
    const std::optional<std::size_t> position = state->summaries ? positionOf(*state, id) : std::nullopt;
    if (!done.hasError() || !position) return named.settleFrom(done);
    named.reject(showingFileAs(done.error(), ProjectNames::shownAs((*state->summaries)[*position].name())));
  });
  return named.future();
}

// The document as a queued call stores it: its own copy, unless the caller handed over the only reference.
PixelDocumentPtr callersCopy(PixelDocumentPtr document) {
  if (document.use_count() == 1) return document;
  return document->snapshot();
}

ProjectTargets targetsOf(const State& state, const QString& id) {
  return {state.files.projectPath(id), state.files.thumbnailPath(id), state.files.root()};
}

// Encodes on a worker, which then replaces the project file and the thumbnail.
Future<WrittenProject> encodeAndWrite(const StatePtr& state, const QString& id, PixelDocumentPtr snapshot) {
  return encodeAndWriteInBackground(std::move(snapshot), targetsOf(*state, id), state->observer);
}

// The summary with the sizes the decoded document and its file really have, also in the cached list:
// the index is a file anyone can edit, the document is what the editor will show. Written to disk with
// the next create or save.
ProjectSummary refreshed(State& state, const ProjectSummary& summary, const PixelDocument& document, qint64 fileSize) {
  ProjectSummary::Changes sizes;
  sizes.width = document.width;
  sizes.height = document.height;
  sizes.frameCount = document.frameCount();
  sizes.fileSize = fileSize;
  const ProjectSummary updated = summary.copyWith(sizes);
  if (const auto position = positionOf(state, summary.id())) (*state.summaries)[*position] = updated;
  return updated;
}

void report(const ProjectRepository::Progress& progress, OpenStage stage, double fraction, std::optional<int> frame,
            int frames) {
  if (progress) progress(stage, fraction, frame, frames);
}

}  // namespace

LocalProjectRepository::LocalProjectRepository(QString root, Clock clock)
    : state_(std::make_shared<State>(State{ProjectFiles(std::move(root)), std::move(clock), {}, {}, {}, false, {}})) {}

LocalProjectRepository::~LocalProjectRepository() = default;

bool LocalProjectRepository::indexUpdateFailed() const { return state_->indexUpdateFailed; }

void LocalProjectRepository::setWorkerObserver(WorkerObserver observer) { state_->observer = std::move(observer); }

Future<std::vector<ProjectSummary>> LocalProjectRepository::list() {
  using Result = std::vector<ProjectSummary>;
  return queue_.enqueue<Result>([state = state_] {
    return ensureLoaded(state).then([state] {
      Result sorted = *state->summaries;
      std::stable_sort(sorted.begin(), sorted.end(),
                       [](const ProjectSummary& a, const ProjectSummary& b) { return a.updatedAt() > b.updatedAt(); });
      return sorted;
    });
  });
}

Future<ProjectSummary> LocalProjectRepository::create(const NewProjectSpec& spec, std::shared_ptr<PixelDocument> document) {
  return createWith(spec, std::move(document), encodeAndWriteInBackground);
}

Future<std::shared_ptr<PixelDocument>> LocalProjectRepository::decodeFile(std::shared_ptr<const Bytes> file) {
  // Not queued: a file brought in is decoded while the store saves; only its creation takes a turn. The
  // worker sees only a view: the bytes stay held here, on the UI thread, until the document is back.
  const ByteView view = file ? ByteView(*file) : ByteView();
  return decodeInBackground(view, state_->observer).then([file](const PixelDocumentPtr& document) { return document; });
}

Future<ProjectSummary> LocalProjectRepository::createFromFile(const NewProjectSpec& spec,
                                                              std::shared_ptr<PixelDocument> document,
                                                              std::shared_ptr<const Bytes> file) {
  if (!file) return create(spec, std::move(document));
  const ByteView view(*file);
  // The bytes are held by the operation's outcome, let go on the UI thread once it has finished.
  return createWith(spec, std::move(document),
                    [view](PixelDocumentPtr snapshot, ProjectTargets targets, WorkerObserver observer) {
                      return writeFileInBackground(std::move(snapshot), view, std::move(targets), std::move(observer));
                    })
      .then([file](const ProjectSummary& summary) { return summary; });
}

Future<ProjectSummary> LocalProjectRepository::createWith(const NewProjectSpec& spec,
                                                          std::shared_ptr<PixelDocument> document, ProjectWrite write) {
  // Copied now: a later stroke on the caller's document must not reach the file half-done.
  const Future<ProjectSummary> created = futureFrom([&] {
    // Refused before anything is written: the summary's reader would not give this tile size back.
    if (spec.tileSize < 1 || spec.tileSize > PixelDocument::kMaxSide) {
      throw RangeError::range(spec.tileSize, 1, PixelDocument::kMaxSide, "tileSize");
    }
    PixelDocumentPtr snapshot = document ? callersCopy(std::move(document)) : spec.toDocument();
    const Shape shape{snapshot->width, snapshot->height, snapshot->frameCount()};
    return queue_.enqueue<ProjectSummary>([state = state_, spec, snapshot, shape, write]() mutable {
      return ensureLoaded(state).then([state, spec, snapshot = std::move(snapshot), shape, write]() mutable {
        const QDateTime now = state->clock();
        const QString id = ProjectIds::generate(now);
        return write(std::move(snapshot), targetsOf(*state, id), state->observer)
            .then([state, spec, shape, id, now](const WrittenProject& written) {
              ProjectSummary::Fields fields;
              fields.id = id;
              fields.name = spec.name.trimmed();
              fields.kind = spec.kind;
              fields.tag = spec.effectiveTag();
              fields.width = shape.width;
              fields.height = shape.height;
              fields.frameCount = shape.frames;
              fields.createdAt = now;
              fields.updatedAt = now;
              fields.fileSize = written.fileSize;
              fields.tileSize = spec.tileSize;
              fields.thumbnail = written.thumbnail;
              const ProjectSummary summary(std::move(fields));
              state->summaries->push_back(summary);
              return writeSummaryAndIndex(state, summary);
            });
      });
    });
  });
  // The user knows each file of the project by the project's name.
  return showingFileAs(created, ProjectNames::shownAs(spec.name.trimmed()));
}

Future<OpenedProject> LocalProjectRepository::open(const QString& id, Progress progress) {
  return queue_.enqueue<OpenedProject>([state = state_, id, progress] {
    return ensureLoaded(state).then([state, id, progress]() -> Future<OpenedProject> {
      const auto position = positionOf(*state, id);
      if (!position) throw ProjectNotFoundException(id);
      const ProjectSummary summary = (*state->summaries)[*position];
      const QString path = state->files.projectPath(id);
      if (!QFile::exists(path)) throw ProjectNotFoundException(id);
      report(progress, OpenStage::read, 0.0, std::nullopt, summary.frameCount());
      const std::function<void()> whenRead = [progress, frames = summary.frameCount()] {
        report(progress, OpenStage::decode, 0.25, std::nullopt, frames);
      };
      return showingFileAs(readAndDecodeInBackground(id, path, state->observer, whenRead),
                           ProjectNames::shownAs(summary.name()))
          .then([state, summary, progress](const ReadProject& read) {
            const int n = read.document->frameCount();
            report(progress, OpenStage::layers, 0.75, n, n);
            report(progress, OpenStage::preview, 0.9, n, n);
            report(progress, OpenStage::preview, 1.0, n, n);
            return OpenedProject{refreshed(*state, summary, *read.document, read.fileSize), read.document};
          });
    });
  });
}

Future<ProjectSummary> LocalProjectRepository::save(const QString& id, std::shared_ptr<PixelDocument> document) {
  // Copied now, for the same reason as in create.
  const Future<ProjectSummary> saved = futureFrom([&] {
    if (!document) throw ArgumentError("No document to save");
    PixelDocumentPtr snapshot = callersCopy(std::move(document));
    const Shape shape{snapshot->width, snapshot->height, snapshot->frameCount()};
    return queue_.enqueue<ProjectSummary>([state = state_, id, snapshot, shape]() mutable {
      return ensureLoaded(state).then([state, id, snapshot = std::move(snapshot), shape]() mutable {
        if (!positionOf(*state, id)) throw ProjectNotFoundException(id);
        return encodeAndWrite(state, id, std::move(snapshot)).then([state, id, shape](const WrittenProject& written) {
          // Nothing else runs while this operation holds the queue, so the entry is still there.
          const std::size_t position = *positionOf(*state, id);
          ProjectSummary& entry = (*state->summaries)[position];
          entry = entry.copyWith({.width = shape.width,
                                  .height = shape.height,
                                  .frameCount = shape.frames,
                                  .updatedAt = state->clock(),
                                  .fileSize = written.fileSize,
                                  .thumbnail = written.thumbnail});
          return writeSummaryAndIndex(state, entry);
        });
      });
    });
  });
  return namedByProject(state_, id, saved);
}

}  // namespace quorvel
