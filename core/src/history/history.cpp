/*
 * Runs document edits and turns what they changed into steps on an undo and a redo list. The edit
 * methods follow one path: capture the state before, run the action, compare with the state after,
 * and push a command only when something differs. Undo and redo move a command from one list to
 * the other around its call, and a new push empties the redo list.
 */
#include "core/src/history/history.h"

#include <unordered_map>
#include <utility>

#include "core/src/model/document.h"
#include "core/src/base/errors.h"
#include "core/src/history/history_commands.h"

namespace quorvel {

namespace {
[[noreturn]] void refuseStructureChange() { throw StateError("editFrames cannot change document structure"); }
}  // namespace

void History::push(HistoryCommandPtr command) {
  if (!command) throw ArgumentError("No command given");
  undoStack_.push_back(std::move(command));
  // The list grows by one command per push, so dropping one brings 41 back to 40.
  if (undoStack_.size() > kLimit) undoStack_.erase(undoStack_.begin());
  redoStack_.clear();
}

bool History::undo(PixelDocument& document) {
  if (undoStack_.empty()) return false;
  HistoryCommandPtr command = std::move(undoStack_.back());
  undoStack_.pop_back();
  command->undo(document);
  redoStack_.push_back(std::move(command));
  return true;
}

bool History::redo(PixelDocument& document) {
  if (redoStack_.empty()) return false;
  HistoryCommandPtr command = std::move(redoStack_.back());
  redoStack_.pop_back();
  command->redo(document);
  // Appended directly, because push would clear the remaining redo commands. The limit still
  // holds: undo and redo only move commands between the lists, and push leaves at most 40 in the
  // two together.
  undoStack_.push_back(std::move(command));
  return true;
}

bool History::recordCel(PixelDocument& document, int frame, int layer, const PixelBuffer& before,
                        const std::string& label) {
  const PixelBufferPtr& current = document.buffer(frame, layer);
  std::optional<PixelPatch> patch = PixelPatch::diff(before, *current);
  if (!patch) return false;
  // Reached only when pixels differ, so recording an unchanged cel does not advance the revision
  // here.
  current->touch();
  std::vector<CelPatchRecord> records;
  records.push_back({frame, layer, std::move(*patch)});
  push(std::make_shared<const CelsCommand>(label, std::move(records)));
  return true;
}

bool History::editCel(PixelDocument& document, int frame, int layer, const std::string& label,
                      const std::function<void(PixelBuffer&)>& action) {
  // Held strongly: the action may not drop the buffer from under itself.
  PixelBufferPtr buffer = document.editableBuffer(frame, layer);
  // If the action raises, this copy is simply dropped: nothing is recorded and the pixels it
  // already wrote stay.
  PixelBufferPtr before = buffer->copy();
  action(*buffer);
  return recordCel(document, frame, layer, *before, label);
}

bool History::editFrames(PixelDocument& document, const std::string& label, const std::function<void()>& action,
                         const std::optional<std::vector<int>>& frames) {
  std::vector<int> frameList;
  if (frames) {
    frameList = *frames;
    // An index out of range has to fail here, before any buffer is copied or the action has run.
    for (int f : frameList) document.checkFrameIndex(f);
  } else {
    for (int f = 0; f < document.frameCount(); ++f) frameList.push_back(f);
  }
  const int width = document.width;
  const int height = document.height;
  const int leafCount = document.layerCount();
  const int frameCount = document.frameCount();
  const PalettePtr palette = document.palette;
  const SwatchesPtr swatches = document.swatches;

  // One copy per distinct buffer: linked cels share a copy, as they share the buffer.
  std::unordered_map<PixelBufferPtr, PixelBufferPtr> copyOf;
  std::vector<std::vector<PixelBufferPtr>> copies;
  copies.reserve(frameList.size());
  for (int f : frameList) {
    std::vector<PixelBufferPtr> row;
    row.reserve(static_cast<std::size_t>(leafCount));
    for (int leaf = 0; leaf < leafCount; ++leaf) {
      const PixelBufferPtr& buffer = document.buffer(f, leaf);
      // A buffer seen for the first time gets a null entry, which the next line fills; a linked
      // cel finds the finished copy.
      PixelBufferPtr& copy = copyOf[buffer];
      if (!copy) copy = buffer->copy();
      row.push_back(copy);
    }
    copies.push_back(std::move(row));
  }
  // The map's keys are strong references to the document's own buffers. They are released before
  // the action runs, while the copies live on in the rows.
  copyOf.clear();

  action();

  // Checked before the loops below, which index the document with the old leaf and frame numbers.
  if (document.width != width || document.height != height || document.layerCount() != leafCount ||
      document.frameCount() != frameCount) {
    refuseStructureChange();
  }
  // A separate pass, so that a resized cel raises this method's StateError before any buffer is
  // touched, instead of an ArgumentError from the diff halfway through.
  for (std::size_t i = 0; i < frameList.size(); ++i) {
    for (int leaf = 0; leaf < leafCount; ++leaf) {
      const PixelBuffer& before = *copies[i][static_cast<std::size_t>(leaf)];
      const PixelBufferPtr& current = document.buffer(frameList[i], leaf);
      if (current->width() != before.width() || current->height() != before.height()) refuseStructureChange();
    }
  }
  std::vector<CelPatchRecord> records;
  for (std::size_t i = 0; i < frameList.size(); ++i) {
    for (int leaf = 0; leaf < leafCount; ++leaf) {
      const PixelBufferPtr& current = document.buffer(frameList[i], leaf);
      // Cels that still share a buffer each get a record with an equal patch. Undo then writes the
      // same pixels twice, with the same result.
      std::optional<PixelPatch> patch = PixelPatch::diff(*copies[i][static_cast<std::size_t>(leaf)], *current);
      if (!patch) continue;
      current->touch();
      records.push_back({frameList[i], leaf, std::move(*patch)});
    }
  }
  // The palette is compared by value, so an equal palette in a new object is no change. Swatches
  // are compared by pointer, so a new object counts even with equal contents.
  const bool paletteChanged = !(*document.palette == *palette);
  const bool swatchesChanged = document.swatches != swatches;
  if (records.empty() && !paletteChanged && !swatchesChanged) return false;
  // Null tells the command that the palette or swatches did not change and must be left alone.
  push(std::make_shared<const CelsCommand>(label, std::move(records), paletteChanged ? palette : nullptr,
                                           paletteChanged ? document.palette : nullptr,
                                           swatchesChanged ? swatches : nullptr,
                                           swatchesChanged ? document.swatches : nullptr));
  return true;
}

bool History::editStructure(PixelDocument& document, const std::string& label, const std::function<void()>& action) {
  StructureSnapshot before = StructureSnapshot::of(document);
  // Holds the buffers that exist before the action, with their revisions. Buffers the action
  // creates are not listed, so it may paint into those freely.
  std::vector<std::pair<PixelBufferPtr, std::int64_t>> revisions;
  for (const PixelBufferPtr& buffer : document.uniqueBuffers()) revisions.emplace_back(buffer, buffer->revision());
  try {
    action();
  } catch (...) {
    before.applyTo(document);
    throw;
  }
  for (const auto& [buffer, revision] : revisions) {
    if (buffer->revision() != revision) {
      // This puts back the structure only; pixels written by the action keep their new values.
      before.applyTo(document);
      throw StateError("editStructure: \"" + label + "\" changed pixels in place");
    }
  }
  StructureSnapshot after = StructureSnapshot::of(document);
  if (after.sameAs(before)) return false;
  push(std::make_shared<const StructureCommand>(label, std::move(before), std::move(after)));
  return true;
}

// Unlike editStructure, this does not roll back: if the action raises, its changes stay and no
// step is recorded.
bool History::editMeta(PixelDocument& document, const std::string& label, const std::function<void()>& action) {
  DocumentMeta before = DocumentMeta::of(document);
  action();
  DocumentMeta after = DocumentMeta::of(document);
  if (after.sameAs(before)) return false;
  push(std::make_shared<const MetaCommand>(label, std::move(before), std::move(after)));
  return true;
}

}  // namespace quorvel
