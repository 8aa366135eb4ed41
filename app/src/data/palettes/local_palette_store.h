#pragma once

#include <memory>

#include <QString>

#include "app/src/async/serial_queue.h"
#include "app/src/data/palettes/palette_store.h"

namespace quorvel {

// The user's palettes in R/palettes.json (R the storage root): a compact JSON list of
// {"name", "colors"}. Saves run one at a time in call order, each through its own temporary file
// palettes.json.<n>.tmp, n counting the saves of this store from 0.
class LocalPaletteStore : public PaletteStore {
 public:
  // A palette file larger than this is not ours: it loads as no palettes.
  static constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

  explicit LocalPaletteStore(QString root);

  // The whole file or nothing: any unreadable part gives an empty list.
  Future<std::vector<PalettePtr>> load() override;
  Future<void> save(std::vector<PalettePtr> palettes) override;

  QString filePath() const { return root_ + QStringLiteral("/palettes.json"); }

 private:
  QString root_;
  SerialQueue queue_;
  // Shared with queued writes, which may outlive a call's stack frame.
  std::shared_ptr<int> counter_ = std::make_shared<int>(0);
};

}  // namespace quorvel
