#pragma once
// The one rule by which a value that is published at once and saved after (the settings, the pen
// settings, the user's palettes) goes back when its save fails: the controls end showing what the store
// holds, whatever order the saves of the changes in flight finish in.
//
// The newest change decides. While its save is running or once it has succeeded, the controls show it
// (it holds every change before it too). Once it has failed, they show what the store holds: the value
// of the newest save that succeeded (or of the load), and a save that succeeds later than that failure
// still moves them on to its value. A change published after the failure starts over.

#include <cstdint>
#include <optional>
#include <utility>

namespace quorvel {

template <class T>
class SavedValue {
 public:
  // Counts a value published (a load's or a change's); answers its number for saveFinished.
  std::uint64_t publish() {
    newestFailed_ = false;
    return ++published_;
  }
  // How many values were published so far; 0 before the first.
  std::uint64_t published() const { return published_; }
  // What the store holds now: what a load read.
  void setStored(T stored) { stored_ = std::move(stored); }
  const T& stored() const { return stored_; }

  // After the save of the value published as number: answers the value to publish again so that the
  // controls show what is stored, or nothing when they show the right value already.
  std::optional<T> saveFinished(std::uint64_t number, T value, bool failed) {
    if (failed) {
      if (number != published_) return std::nullopt;  // a newer change is still to decide
      newestFailed_ = true;
      return stored_;
    }
    // A save older than the one stored last finished late: the store holds the newer one.
    if (number < storedNumber_) return std::nullopt;
    stored_ = std::move(value);
    storedNumber_ = number;
    if (newestFailed_) return stored_;
    return std::nullopt;
  }

 private:
  T stored_{};
  std::uint64_t published_ = 0;
  // The number of the value saved last (0: what a load read).
  std::uint64_t storedNumber_ = 0;
  // The newest value's save failed: the controls show the stored value.
  bool newestFailed_ = false;
};

}  // namespace quorvel
