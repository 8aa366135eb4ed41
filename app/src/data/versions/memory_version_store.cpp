#include "app/src/data/versions/memory_version_store.h"

#include <algorithm>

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
  try {
    const std::int64_t n = counter_++;
    DocVersion version = describe(QStringLiteral("v%1").arg(n), document, time, label, milestone);
    versions_[projectId].emplace_back(version, Qvl::encode(document));
    return readyFuture(std::move(version));
  } catch (...) {
    return failedFuture<DocVersion>(std::current_exception());
  }
}

Future<PixelDocumentPtr> MemoryVersionStore::load(const QString& projectId, const QString& versionId) {
  try {
    const auto found = versions_.find(projectId);
    if (found != versions_.end()) {
      for (const auto& [version, bytes] : found->second) {
        if (version.id == versionId) return readyFuture(Qvl::decode(bytes));
      }
    }
    throw StateError("Version " + versionId.toStdString() + " not found");
  } catch (...) {
    return failedFuture<PixelDocumentPtr>(std::current_exception());
  }
}

Future<int> MemoryVersionStore::prune(const QString& projectId, const QDateTime& now) {
  const auto found = versions_.find(projectId);
  if (found == versions_.end()) return readyFuture(0);
  auto& list = found->second;
  const auto before = list.size();
  std::erase_if(list, [&](const auto& entry) { return expired(entry.first, now); });
  return readyFuture(int(before - list.size()));
}

}  // namespace quorvel
