/*
 * Joins the rows of all areas into one array indexed by command and runs commands through it. The
 * first lookup builds the array and checks it for doubled and missing rows; later lookups only
 * index it. Nudge rows call back into this class, which picks the part or the pixels by the
 * current tool.
 */
#include "app/src/editor/screen/command_table.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/screen/command_target.h"

namespace quorvel {

namespace {

std::array<CommandRow, kEditorCommandCount> assemble() {
  // The optional tells an unfilled slot from a filled one; a plain row could not, since its
  // command field has no value that means none.
  std::array<std::optional<CommandRow>, kEditorCommandCount> placed;
  for (auto* area : {&toolCommandRows, &selectionCommandRows, &viewCommandRows, &frameCommandRows,
                     &colorCommandRows, &layerCommandRows}) {
    for (CommandRow& row : area()) {
      auto& slot = placed[EditorCommands::index(row.command)];
      if (slot) throw std::logic_error("Two rows for " + EditorCommands::name(row.command).toStdString());
      slot = std::move(row);
    }
  }
  std::array<CommandRow, kEditorCommandCount> rows;
  for (int i = 0; i < kEditorCommandCount; ++i) {
    if (!placed[i]) throw std::logic_error("No row for " + EditorCommands::name(EditorCommands::values()[i]).toStdString());
    rows[i] = std::move(*placed[i]);
  }
  return rows;
}

}  // namespace

const std::array<CommandRow, kEditorCommandCount>& CommandTable::rows() {
  // If assemble throws, the static stays uninitialised, so the next call builds the table again
  // and fails the same way.
  static const std::array<CommandRow, kEditorCommandCount> table = assemble();
  return table;
}

const CommandRow& CommandTable::row(EditorCommand command) { return rows()[EditorCommands::index(command)]; }

void CommandTable::run(CommandTarget& target, EditorCommand command) {
  target.editor().clearNotice();
  const CommandRow& r = row(command);
  if (r.enabled && !r.enabled(target)) return;
  r.action(target);
}

void CommandTable::nudge(CommandTarget& target, int dx, int dy) {
  EditorController& controller = target.editor();
  if (controller.tool() == EditorTool::partMove) {
    controller.nudgePart(dx, dy);
  } else {
    controller.nudge(dx, dy);
  }
}

}  // namespace quorvel
