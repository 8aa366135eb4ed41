#pragma once
// An insertion-ordered map from key chord to editor command.

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "app/src/commands/editor_command.h"
#include "app/src/commands/key_chord.h"

namespace quorvel {

class KeyBindings {
 public:
  // Adds the chord, or gives an equal chord already bound the new command in its old place.
  void put(const KeyChord& chord, EditorCommand command);
  // The command bound to the chord, or none.
  std::optional<EditorCommand> find(const KeyChord& chord) const;

  // In insertion order.
  const std::vector<std::pair<KeyChord, EditorCommand>>& entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }

 private:
  std::vector<std::pair<KeyChord, EditorCommand>> entries_;
  std::map<KeyChord, std::size_t> index_;  // chord to its place in entries_
};

}  // namespace quorvel
