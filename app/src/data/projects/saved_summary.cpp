/*
 * Reads one project's summary file and sorts the outcome into three cases: no file, a summary
 * taken, or a file refused. read first tries the strict way, parsing the file and checking its id;
 * when that fails it logs a warning and lets nameStillReadable search the raw start of the same
 * file for a name. Running out of memory is passed on by both, so it is not mistaken for a bad
 * file.
 */
#include "app/src/data/projects/saved_summary.h"

#include <exception>
#include <new>
#include <string_view>

#include "app/src/async/regular_file.h"
#include "app/src/data/json_prefix.h"
#include "app/src/data/stored_json.h"
#include "core/src/base/errors.h"
#include "core/src/util/json.h"

namespace quorvel {

namespace {

std::optional<QString> nameStillReadable(const QString& path, const QString& id) {
  Bytes start;
  try {
    start = RegularFile::readFirst(path, ProjectFiles::kMaxSummaryBytes);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
    return std::nullopt;
  }
  const std::string_view text(reinterpret_cast<const char*>(start.data()), start.size());
  const std::optional<std::string> ownId = JsonPrefix::textMember(text, "id");
  // A missing id is let through, since a damaged file may have lost it; only an id that was read
  // and differs drops the name.
  if (ownId && QString::fromStdString(*ownId) != id) return std::nullopt;
  const std::optional<std::string> name = JsonPrefix::textMember(text, "name");
  if (!name) return std::nullopt;
  const QString trimmed = QString::fromStdString(*name).trimmed();
  if (trimmed.isEmpty() || trimmed.size() > SavedSummary::kMaxRecoveredNameLength) return std::nullopt;
  return trimmed;
}

}  // namespace

SavedSummary SavedSummary::read(const ProjectFiles& files, const QString& id) {
  const QString path = files.summaryPath(id);
  SavedSummary saved;
  try {
    const std::optional<Json> stored = StoredJson::readExisting(path, ProjectFiles::kMaxSummaryBytes);
    if (!stored) return saved;  // no file: nothing refused
    ProjectSummary summary = ProjectSummary::fromJson(*stored);
    // Another project's summary, copied here: listed under its name, this project would pass for that one.
    if (summary.id() != id) throw FormatError("Summary of another project", summary.id().toStdString());
    // Set only after the id check, whose throw lands in a handler below, so a refused file leaves
    // summary empty.
    saved.summary = std::move(summary);
    return saved;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& error) {
    qWarning("Quorvel cannot read the summary %s and will move it aside before writing a new one: %s", qPrintable(path),
             error.what());
  } catch (...) {
    qWarning("Quorvel cannot read the summary %s and will move it aside before writing a new one", qPrintable(path));
  }
  saved.refused = true;
  saved.recoveredName = nameStillReadable(path, id);
  return saved;
}

}  // namespace quorvel
