#pragma once

#include <string>
#include <vector>

#include "app/src/async/notifier.h"
#include "app/src/async/saved_value.h"
#include "core/src/model/palette.h"

namespace quorvel {

// Every palette the user can pick: the built-in ones first, then the user's own from the palette store.
// Changes are published at once and then the user palettes (never the built-in ones) are saved. When
// saves fail the list goes back to what the store holds by the rule of SavedValue (the newest change
// decides), before each failed change reaches its caller. Between reading
// the current list and publishing the new one there is no waiting point, so two adds started together
// never take the same name.
class PaletteLibrary : public AsyncNotifier<std::vector<PalettePtr>> {
 public:
  // Once loaded, stores the palette renamed to uniqueName of its name after the user palettes.
  // Fails with the load's error when loading failed. Answers the stored palette.
  Future<PalettePtr> add(PalettePtr palette);
  // Once loaded, puts the palette, renamed to name, in the place of the first user palette called
  // name; adds it (under a unique version of its own name) when there is none. Answers the stored palette.
  Future<PalettePtr> replace(std::string name, PalettePtr palette);

  // True when a built-in palette has the same name.
  static bool isBuiltIn(const Palette& palette);
  // The name itself when no palette of the current list has it, else the name, a space and the first
  // n = 2, 3, ... that makes it unused.
  std::string uniqueName(const std::string& name) const;

 protected:
  Future<std::vector<PalettePtr>> build(Ref& ref) override;

 private:
  // The current palettes whose names are not built-in names, in list order.
  std::vector<PalettePtr> userPalettes() const;
  Future<PalettePtr> addNow(const PalettePtr& palette);
  Future<void> store(std::vector<PalettePtr> user);

  // The user palettes as the store holds them, and the lists published by a build or a change.
  SavedValue<std::vector<PalettePtr>> saved_;
};

extern const NotifierProvider<PaletteLibrary> paletteLibraryProvider;

}  // namespace quorvel
