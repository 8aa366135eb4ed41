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
  // The stored file a load found but could not read, once a save has moved it aside to keep it (and
  // written the new file in its place); nothing before, and when there is none.
  virtual std::optional<KeptStoreFile> keptFile() const { return std::nullopt; }
};

}  // namespace quorvel
