#pragma once

#include <optional>
#include <vector>

#include "app/src/async/future.h"
#include "app/src/data/kept_store_file.h"
#include "core/src/model/palette.h"

namespace quorvel {

// The user's own palettes. load never fails (an empty list instead); a failed save reaches its caller.
class PaletteStore {
 public:
  virtual ~PaletteStore() = default;
  virtual Future<std::vector<PalettePtr>> load() = 0;
  // Completes when the stored list has been replaced by this one.
  virtual Future<void> save(std::vector<PalettePtr> palettes) = 0;
  // The stored file the loads asked for so far found but could not read, while it is still in its place
  // (keptAs empty): answered in turn after them, so asked right after a load it tells what that load
  // refused. Nothing when there is none, or once a save has moved it aside.
  virtual Future<std::optional<KeptStoreFile>> unreadFile() { return readyFuture(std::optional<KeptStoreFile>()); }
  // The stored file a load found but could not read, once a save has moved it aside to keep it (and
  // written the new file in its place); nothing before, and when there is none.
  virtual std::optional<KeptStoreFile> keptFile() const { return std::nullopt; }
};

}  // namespace quorvel
