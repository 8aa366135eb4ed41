#pragma once
// What a store holds of a value that a notifier publishes at once and saves after (the settings, the
// user's palettes), so that a failed save can give the controls back what is stored, never an older
// value of its own. Saves of one store finish in the order they started. A failed save gives way to the
// stored value only while nothing has been published since: a later change still to be saved holds
// this one too, and its own outcome decides.

#include <cstdint>
#include <optional>
#include <utility>

namespace quorvel {

template <class T>
class SavedValue {
 public:
  // Counts a value published (a load's or a change's); answers its number for saveFinished.
  std::uint64_t publish() { return ++published_; }
  // What the store holds now: what a load read.
  void setStored(T stored) { stored_ = std::move(stored); }
  const T& stored() const { return stored_; }
  // After the save of the value published as number: a stored value is what the store holds from then
  // on; a failed one answers the stored value to publish again, or nothing when another value was
  // published since.
  std::optional<T> saveFinished(std::uint64_t number, T value, bool failed) {
    if (!failed) {
      stored_ = std::move(value);
      return std::nullopt;
    }
    if (number != published_) return std::nullopt;
    return stored_;
  }

 private:
  T stored_{};
  std::uint64_t published_ = 0;
};

}  // namespace quorvel
