#pragma once
// The undo and redo history of one document: the 40 most recent labelled steps. Callers name a change
// and either hand over a copy of a cel's buffer taken before painting, or run the change inside one of
// the record methods; the history compares the document before and after and keeps only what changed.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/src/model/pixel_buffer.h"
#include "core/src/model/points.h"

namespace quorvel {

class PixelDocument;

// What one step changes in the document, as the step tells it: a caller redraws what a step touched
// without knowing the kinds of step.
struct StepChange {
  enum class Kind {
    cels,       // pixels of cels, possibly with the palette and swatches
    structure,  // anything structural: tree, frames, cels, size, palette, colour mode
    meta,       // frame metadata, the playback mode or the colour variants; no pixels
  };
  // One patched cel and the rectangle, in the cel's buffer, that holds every pixel the step changes.
  struct Cel {
    int frame = 0;
    int layer = 0;
    PixelBounds area;
    friend bool operator==(const Cel&, const Cel&) = default;
  };

  Kind kind = Kind::structure;
  std::vector<Cel> cels;  // cels steps only, in the order they were recorded
};

// One undoable step. Immutable once pushed; the values it references are shared with the document.
class HistoryCommand {
 public:
  virtual ~HistoryCommand() = default;
  virtual const std::string& label() const = 0;
  virtual void undo(PixelDocument& document) const = 0;
  virtual void redo(PixelDocument& document) const = 0;
  virtual StepChange change() const = 0;
};
using HistoryCommandPtr = std::shared_ptr<const HistoryCommand>;

// A history belongs to one document, which every call passes in; it holds no document itself. The editor
// subclasses it and overrides push: every record method reaches push through the object.
class History {
 public:
  // The most commands undoStack holds after a push; the oldest is dropped first.
  static constexpr std::size_t kLimit = 40;

  History() = default;
  virtual ~History() = default;
  History(const History&) = delete;
  History& operator=(const History&) = delete;

  // The only way in: appends, drops the oldest beyond the limit, and empties the redo list.
  virtual void push(HistoryCommandPtr command);
  // False when there is nothing to undo. A command whose undo raises is already off the undo list and is
  // not put on the redo list.
  bool undo(PixelDocument& document);
  // False when there is nothing to redo; a redone command goes back without a limit check.
  bool redo(PixelDocument& document);
  bool canUndo() const { return !undoStack_.empty(); }
  bool canRedo() const { return !redoStack_.empty(); }
  // Oldest first, newest last.
  const std::vector<HistoryCommandPtr>& undoStack() const { return undoStack_; }
  // The most recently undone command last.
  const std::vector<HistoryCommandPtr>& redoStack() const { return redoStack_; }

  // Each record method answers whether it pushed a step; false means the document did not change and
  // both lists are as they were.

  // Records the change the caller already made to the cel's buffer, given a copy taken before it. Only
  // the rectangle of changed pixels is kept. A before buffer of another size: ArgumentError
  // "Size mismatch: WxH", nothing recorded.
  bool recordCel(PixelDocument& document, int frame, int layer, const PixelBuffer& before, const std::string& label);
  // Runs an action on the cel's buffer and records it. A locked layer: LayerLockedException before the
  // action runs.
  bool editCel(PixelDocument& document, int frame, int layer, const std::string& label,
               const std::function<void(PixelBuffer&)>& action);
  // Runs an action that changes pixels of every leaf's cel in the listed frames (default all), and
  // possibly the palette or swatches, and records it. Frame indexes are checked before the action. An
  // action that changes the canvas size, the leaf count or the frame count (or a cel buffer's size):
  // StateError "editFrames cannot change document structure", the change stays and nothing is recorded.
  bool editFrames(PixelDocument& document, const std::string& label, const std::function<void()>& action,
                  const std::optional<std::vector<int>>& frames = std::nullopt);
  // Runs an action that changes the structure (tree, frames, cels, size, palette, colour mode) and
  // records it without storing pixels. An action that raises, or writes into an existing buffer
  // (StateError "editStructure: "<label>" changed pixels in place"), has the structure put back first.
  bool editStructure(PixelDocument& document, const std::string& label, const std::function<void()>& action);
  // Runs an action that changes frame metadata, the playback mode or the colour variants, and records it.
  bool editMeta(PixelDocument& document, const std::string& label, const std::function<void()>& action);

 private:
  std::vector<HistoryCommandPtr> undoStack_;
  std::vector<HistoryCommandPtr> redoStack_;
};

}  // namespace quorvel
