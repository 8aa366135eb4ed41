// Selection, clipboard, history, frame transforms and nudges.
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/screen/command_table.h"
#include "app/src/editor/screen/command_target.h"

namespace quorvel {

namespace {

CommandRow transform(EditorCommand command, FrameTransform value) {
  return {command, {}, [value](CommandTarget& t) { t.editor().transformFrame(value); }};
}

CommandRow nudge(EditorCommand command, int dx, int dy) {
  return {command, {}, [dx, dy](CommandTarget& t) { CommandTable::nudge(t, dx, dy); }};
}

}  // namespace

std::vector<CommandRow> selectionCommandRows() {
  using C = EditorCommand;
  return {
      {C::selectAll, {}, [](CommandTarget& t) { t.editor().selectAll(); }},
      {C::invertSelection, {}, [](CommandTarget& t) { t.editor().invertSelection(); }},
      // Drops a floating selection and clears the selection; never touches a ring.
      {C::drop, {}, [](CommandTarget& t) { t.editor().deselect(); }},
      // Escape closes an open ring first and keeps the selection; the next one clears it.
      {C::deselect, {},
       [](CommandTarget& t) {
         if (t.ringOpen()) {
           t.closeRings();
         } else {
           t.editor().deselect();
         }
       }},
      transform(C::flipH, FrameTransform::flipH),
      transform(C::flipV, FrameTransform::flipV),
      transform(C::rotate90, FrameTransform::rotate90),
      transform(C::outline, FrameTransform::outline),
      nudge(C::nudgeLeft, -1, 0),
      nudge(C::nudgeRight, 1, 0),
      nudge(C::nudgeUp, 0, -1),
      nudge(C::nudgeDown, 0, 1),
      nudge(C::nudgeLeft8, -8, 0),
      nudge(C::nudgeRight8, 8, 0),
      nudge(C::nudgeUp8, 0, -8),
      nudge(C::nudgeDown8, 0, 8),
      {C::undo, {}, [](CommandTarget& t) { t.editor().undo(); }},
      {C::redo, {}, [](CommandTarget& t) { t.editor().redo(); }},
      {C::copy, {}, [](CommandTarget& t) { t.editor().copySelection(); }},
      {C::cut, {}, [](CommandTarget& t) { t.editor().cutSelection(); }},
      {C::paste, {}, [](CommandTarget& t) { t.editor().paste(); }},
      {C::deleteSelection, {}, [](CommandTarget& t) { t.editor().deleteSelection(); }},
      // Started, not waited for: a failure shows as the save status and the notice.
      {C::save, {}, [](CommandTarget& t) { t.editor().save(); }},
  };
}

}  // namespace quorvel
