#pragma once

#include <memory>

#include <QString>

#include "app/src/async/serial_queue.h"
#include "app/src/data/guarded_store_file.h"
#include "app/src/data/palettes/palette_store.h"

namespace quorvel {

// The user's palettes in R/palettes.json (R the storage root): a compact JSON list of
// {"name", "colors"}. Saves run one at a time in call order, each through a temporary file of its own.
class LocalPaletteStore : public PaletteStore {
 public:
  // A palette file larger than this is not ours: it loads as no palettes, and no save writes one.
  static constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

  explicit LocalPaletteStore(QString root);

  // The whole file or nothing: any unreadable part gives an empty list, and then the first save moves
  // the file aside (palettes.unreadable.json, then -2, -3…) and writes the new file.
  Future<std::vector<PalettePtr>> load() override;
  // FileSystemError (Cause::tooLarge) for palettes whose file would be larger than kMaxFileBytes,
  // before the old file is touched.
  Future<void> save(std::vector<PalettePtr> palettes) override;
  Future<std::optional<KeptStoreFile>> unreadFile() override;
  std::optional<KeptStoreFile> keptFile() const override;

  QString filePath() const { return root_ + QStringLiteral("/palettes.json"); }

 private:
  QString root_;
  std::shared_ptr<GuardedStoreFile> file_;
  SerialQueue queue_;
};

}  // namespace quorvel
