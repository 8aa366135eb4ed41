/*
 * Keeps the pairs in a vector for order and their positions in a map for lookup.
 */
#include "app/src/commands/key_bindings.h"

namespace quorvel {

void KeyBindings::put(const KeyChord& chord, EditorCommand command) {
  // The size, read before the append, is the new pair's index.
  const auto [at, added] = index_.try_emplace(chord, entries_.size());
  if (added) {
    entries_.emplace_back(chord, command);
  } else {
    entries_[at->second].second = command;
  }
}

std::optional<EditorCommand> KeyBindings::find(const KeyChord& chord) const {
  const auto at = index_.find(chord);
  if (at == index_.end()) return std::nullopt;
  return entries_[at->second].second;
}

}  // namespace quorvel
