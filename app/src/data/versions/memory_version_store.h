#pragma once

#include <map>
#include <utility>

#include "app/src/data/versions/version_store.h"
#include "core/src/io/bytes.h"

namespace quorvel {

// Versions in memory only, numbered "v0", "v1"... across all projects: what the version-store provider
// gives when no file store is installed, and a fake for tests.
class MemoryVersionStore : public VersionStore {
 public:
  Future<std::vector<DocVersion>> list(const QString& projectId) override;
  Future<DocVersion> add(const QString& projectId, const PixelDocument& document, const QDateTime& time,
                         const QString& label, bool milestone) override;
  // StateError "Version <id> not found" for an id the project does not have.
  Future<PixelDocumentPtr> load(const QString& projectId, const QString& versionId) override;
  Future<int> prune(const QString& projectId, const QDateTime& now) override;

 private:
  // Per project, in order of adding: the version and its encoded project file.
  std::map<QString, std::vector<std::pair<DocVersion, Bytes>>> versions_;
  std::int64_t counter_ = 0;
};

}  // namespace quorvel
