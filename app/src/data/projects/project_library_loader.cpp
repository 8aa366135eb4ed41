#include "app/src/data/projects/project_library_loader.h"

#include <algorithm>
#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/src/async/atomic_file.h"
#include "app/src/async/background.h"
#include "app/src/async/regular_file.h"
#include "app/src/data/projects/project_ids.h"
#include "app/src/data/projects/project_index.h"
#include "app/src/data/projects/saved_summary.h"
#include "app/src/data/stored_json.h"
#include "core/src/io/qvl.h"
#include "core/src/util/json.h"

namespace quorvel {

namespace {

// The ids of the project files in R/projects, in the order the folder listing gives them. A name that
// does not make a valid id is skipped: it could not be named safely later.
std::vector<QString> scanIds(const ProjectFiles& files) {
  static const QString kExtension = QStringLiteral(".qvl");
  const QFileInfoList entries =
      QDir(files.projectsFolder()).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted);
  std::vector<QString> ids;
  for (const QFileInfo& entry : entries) {
    const QString name = entry.fileName();
    if (!name.endsWith(kExtension, Qt::CaseSensitive)) continue;
    const QString id = name.chopped(kExtension.size());
    if (ProjectIds::isValid(id)) ids.push_back(id);
  }
  return ids;
}

// The summary of a project file that cannot be read: its saved summary when there is a readable one,
// else one named after what can still be read of a refused summary, or after its id.
ProjectSummary damagedSummary(const QString& id, const SavedSummary& saved, const QDateTime& modified, qint64 size) {
  if (saved.summary) {
    ProjectSummary::Changes actualSize;
    actualSize.fileSize = size;
    return saved.summary->copyWith(actualSize);
  }
  ProjectSummary::Fields fields;
  fields.id = id;
  fields.name = saved.recoveredName.value_or(id);
  fields.width = 1;
  fields.height = 1;
  fields.createdAt = modified;
  fields.updatedAt = modified;
  fields.fileSize = size;
  return ProjectSummary(std::move(fields));
}

// The summary of a project file found on disk, from the decoded document and the saved summary file
// when there is a readable one (else the name a refused one still gives). A project file that cannot be
// read or decoded is listed all the same, from its summary file or under its id: left out, it would
// vanish from the gallery while still on disk. Opening it then shows why it cannot be opened. Runs on a
// worker.
ProjectSummary summaryFromFile(const ProjectFiles& files, const QString& id, const SavedSummary& savedFile,
                               const WorkerObserver& observer) {
  const QString path = files.projectPath(id);
  const QFileInfo info(path);
  const QDateTime modified = info.lastModified().isValid() ? info.lastModified() : QDateTime::fromSecsSinceEpoch(0);
  Bytes bytes;
  try {
    bytes = RegularFile::read(path, ProjectFiles::kMaxProjectBytes);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
    return damagedSummary(id, savedFile, modified, info.size());
  }
  const qint64 size = qint64(bytes.size());
  if (observer) observer("decode");
  PixelDocumentPtr decoded;
  try {
    decoded = Qvl::decode(bytes);
  } catch (...) {
    return damagedSummary(id, savedFile, modified, size);
  }
  const PixelDocument& document = *decoded;
  const std::optional<ProjectSummary>& saved = savedFile.summary;
  ProjectSummary::Fields fields;
  fields.id = id;
  fields.name = saved ? saved->name() : savedFile.recoveredName.value_or(id);
  fields.kind = saved ? saved->kind() : (document.frameCount() > 1 ? ProjectKind::animation : ProjectKind::sprite);
  fields.tag = saved ? saved->tag() : QStringLiteral("sprite");
  fields.width = document.width;
  fields.height = document.height;
  fields.frameCount = document.frameCount();
  fields.createdAt = saved ? saved->createdAt() : modified;
  fields.updatedAt = saved ? saved->updatedAt() : modified;
  fields.fileSize = size;
  fields.tileSize = saved ? saved->tileSize() : ProjectSummary::kDefaultTileSize;
  return ProjectSummary(std::move(fields));
}

bool listed(const std::vector<ProjectSummary>& summaries, const QString& id) {
  return std::any_of(summaries.begin(), summaries.end(), [&](const ProjectSummary& s) { return s.id() == id; });
}

// The list, read on a worker: the index, the project files it lists that still exist,
// then those it does not list, each read and decoded in turn (a rebuild of many large projects must not
// hold all their documents at once).
LoadedLibrary readListing(const ProjectFiles& files, const WorkerObserver& observer) {
  if (observer) observer("read");
  try {
    AtomicFile::ensureFolderInside(files.root(), files.projectsFolder());
  } catch (const FileSystemError&) {
    // A folder that cannot be made (a full disk, a read-only folder) or is a link blocks no reading:
    // the list is what can be read, and writes refuse with their own error.
  }
  LoadedLibrary library;
  std::optional<Json> stored;
  try {
    stored = StoredJson::readExisting(files.indexPath(), ProjectFiles::kMaxIndexBytes);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& error) {
    qWarning("Quorvel rebuilds its project list without %s: %s", qPrintable(files.indexPath()), error.what());
    library.refusedFiles.push_back(files.indexPath());
  }
  const std::optional<ProjectIndex::Entries> index = stored ? ProjectIndex::read(*stored) : std::nullopt;
  if (stored && !index) library.refusedFiles.push_back(files.indexPath());

  bool dropped = false;
  std::vector<QString> unlisted;
  if (!index) {
    // Rebuilt from the files alone: every project file is unlisted.
    unlisted = scanIds(files);
  } else {
    dropped = index->skipped > 0;
    for (const ProjectSummary& entry : index->summaries) {
      if (QFile::exists(files.projectPath(entry.id()))) {
        library.summaries.push_back(entry);
        // The index names the project, but its own summary file is still never written over when its
        // reader refuses it: it is the copy a later rebuild reads.
        if (SavedSummary::read(files, entry.id()).refused) library.refusedFiles.push_back(files.summaryPath(entry.id()));
      } else {
        dropped = true;
      }
    }
    for (const QString& id : scanIds(files)) {
      if (!listed(library.summaries, id)) unlisted.push_back(id);
    }
  }
  for (const QString& id : unlisted) {
    const SavedSummary saved = SavedSummary::read(files, id);
    if (saved.refused) library.refusedFiles.push_back(files.summaryPath(id));
    library.summaries.push_back(summaryFromFile(files, id, saved, observer));
  }
  for (ProjectSummary& summary : library.summaries) {
    ProjectSummary::Changes named;
    named.thumbnailFile = files.thumbnailPath(summary.id());
    summary = summary.copyWith(named);
  }
  library.indexOutdated = index && (dropped || !unlisted.empty());
  return library;
}

}  // namespace

Future<LoadedLibrary> ProjectLibraryLoader::load(const ProjectFiles& files, WorkerObserver observer) {
  return runInBackground<LoadedLibrary>([files, observer] { return readListing(files, observer); });
}

}  // namespace quorvel
