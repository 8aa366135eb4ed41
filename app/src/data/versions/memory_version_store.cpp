/*
 * Keeps each project's versions in a list, pairing each description with the document encoded as
 * bytes. Entries are appended by add, read back newest first by list, decoded again by load and
 * erased by prune, which leaves the choice to the base class's expired. A project that was never
 * added to has no map entry: list and prune answer empty and 0, while load fails.
 */
#include "app/src/data/versions/memory_version_store.h"

#include <algorithm>

#include "app/src/async/future_from.h"
#include "core/src/base/errors.h"
#include "core/src/io/qvl.h"

namespace quorvel {

Future<std::vector<DocVersion>> MemoryVersionStore::list(const QString& projectId) {
  std::vector<DocVersion> out;
  const auto found = versions_.find(projectId);
  if (found != versions_.end()) {
    for (auto it = found->second.rbegin(); it != found->second.rend(); ++it) out.push_back(it->first);
  }
  return readyFuture(std::move(out));
}

Future<DocVersion> MemoryVersionStore::add(const QString& projectId, const PixelDocument& document,
                                           const QDateTime& time, const QString& label, bool milestone) {
  return futureFrom([&] {
    // The number is taken before the describing and encoding, so if either throws it is not
    // reused: after a failed "v3" comes "v4".
    const std::int64_t n = counter_++;
    DocVersion version = describe(QStringLiteral("v%1").arg(n), document, time, label, milestone);
    versions_[projectId].emplace_back(version, Qvl::encode(document));
    return version;
  });
}

Future<PixelDocumentPtr> MemoryVersionStore::load(const QString& projectId, const QString& versionId) {
  return futureFrom([&]() -> PixelDocumentPtr {
    const auto found = versions_.find(projectId);
    if (found != versions_.end()) {
      for (const auto& [version, bytes] : found->second) {
        if (version.id == versionId) return Qvl::decode(bytes);
      }
    }
    throw StateError("Version " + versionId.toStdString() + " not found");
  });
}

Future<int> MemoryVersionStore::prune(const QString& projectId, const QDateTime& now) {
  const auto found = versions_.find(projectId);
  if (found == versions_.end()) return readyFuture(0);
  auto& list = found->second;
  // Taken before erasing, since the answer is the difference: 5 entries with 2 expired gives 5 - 3
  // = 2.
  const auto before = list.size();
  std::erase_if(list, [&](const auto& entry) { return expired(entry.first, now); });
  return readyFuture(int(before - list.size()));
}

}  // namespace quorvel
