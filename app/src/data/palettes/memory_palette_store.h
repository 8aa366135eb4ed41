#pragma once

#include "app/src/data/palettes/palette_store.h"

namespace quorvel {

// The user's palettes in memory only: what the palette-store provider gives when no file store is
// installed, and a fake for tests.
class MemoryPaletteStore : public PaletteStore {
 public:
  explicit MemoryPaletteStore(std::vector<PalettePtr> palettes = {}) : palettes_(std::move(palettes)) {}

  Future<std::vector<PalettePtr>> load() override { return readyFuture(palettes_); }
  Future<void> save(std::vector<PalettePtr> palettes) override {
    palettes_ = std::move(palettes);
    return readyFuture();
  }

  const std::vector<PalettePtr>& palettes() const { return palettes_; }

 private:
  std::vector<PalettePtr> palettes_;
};

}  // namespace quorvel
