#pragma once
// Saved versions of a project: full copies of its document, automatic ones and user milestones.

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>

#include "app/src/async/future.h"
#include "core/src/model/document.h"
#include "core/src/model/pixel_buffer.h"
#include "core/src/util/json_fwd.h"

namespace quorvel {

// One saved version (immutable once made).
struct DocVersion {
  QString id;
  QString label;
  QDateTime at;
  bool milestone = false;
  // False when the milestone flag could not be read back (an entry rebuilt without the version's own
  // entry file, or one whose mark is not a boolean): such a version may be a milestone, so it is never
  // pruned.
  bool milestoneKnown = true;
  // Pixels with alpha above 0 in the flattened frame 0.
  std::int64_t pixels = 0;
  // The flattened frame 0 at full canvas size; not part of the JSON.
  PixelBufferPtr thumbnail;

  // "v" and up to 20 digits: the microseconds of any representable time fit.
  static constexpr int kMaxIdLength = 21;

  // {"id", "label", "at" (UTC ISO-8601), "milestone", "pixels"} in that order; "milestone" is null when the
  // flag is unknown.
  Json toJson() const;
  // An entry of a version index, without its thumbnail; "at" comes back as local time. TypeError or
  // FormatError for a missing or mistyped key, an id isValidId refuses, or a pixel count that is no
  // finite number within 2^53. A "milestone" that is not a boolean (missing, null, "yes", 1) leaves the
  // flag unknown, so pruning keeps the version.
  static DocVersion fromJson(const Json& entry);
  // "v" followed by decimal digits: an id that may become part of a file name.
  static bool isValidId(const QString& id);
  // The version as failure texts name it, by its label and its local time as the history shows them:
  // phiên bản “Mốc 1” (09:07 ngày 28/05/2026), or phiên bản lúc 09:07 ngày 28/05/2026 without a label.
  static QString shownAs(const QString& label, const QDateTime& at);
  // The index of a project's versions as failure texts name it.
  static inline const QString kListShownAs = QStringLiteral("danh sách phiên bản");
};

class VersionStore {
 public:
  // A version older than this (and not a milestone) is removed by pruning; exactly this old stays.
  static constexpr std::int64_t kKeepMicros = 2'592'000'000'000;  // 30 days

  virtual ~VersionStore() = default;

  // The project's versions, most recently added first, each with its thumbnail.
  virtual Future<std::vector<DocVersion>> list(const QString& projectId) = 0;
  virtual Future<DocVersion> add(const QString& projectId, const PixelDocument& document, const QDateTime& time,
                                 const QString& label, bool milestone) = 0;
  virtual Future<PixelDocumentPtr> load(const QString& projectId, const QString& versionId) = 0;
  // Removes the expired versions; answers how many.
  virtual Future<int> prune(const QString& projectId, const QDateTime& now) = 0;
  // Completes once every operation called before it has finished, its files written; never fails.
  // Quitting waits on it. A store that finishes each call within it has nothing to wait for.
  virtual Future<void> whenIdle() { return readyFuture(); }

  // The version of the document's flattened frame 0 under the given id, time, label and flag.
  static DocVersion describe(const QString& id, const PixelDocument& document, const QDateTime& time,
                             const QString& label, bool milestone);
  // True when the version is known to be no milestone and now is more than 30 days after it.
  static bool expired(const DocVersion& version, const QDateTime& now);
};

}  // namespace quorvel
