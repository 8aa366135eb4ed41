#pragma once
// The editor's command table: one row per EditorCommand, with the rule that says whether the command
// can act now and the action that carries it out. Rows are grouped by area in command_rows_*.cpp. Every
// command starts by clearing the controller's pending notice, also when its rule then keeps it from
// acting; a notice that the action itself sets stays.

#include <array>
#include <functional>
#include <vector>

#include "app/src/commands/editor_command.h"

namespace quorvel {

class CommandTarget;

struct CommandRow {
  EditorCommand command;
  // Empty: always. Asked after the notice is cleared.
  std::function<bool(CommandTarget&)> enabled;
  std::function<void(CommandTarget&)> action;
};

class CommandTable {
 public:
  CommandTable() = delete;

  // Every row, in command order. Built once; a command without exactly one row is a programming error
  // (std::logic_error on first use).
  static const std::array<CommandRow, kEditorCommandCount>& rows();
  static const CommandRow& row(EditorCommand command);
  // Clears the notice, then runs the command's row when its rule allows. The target has a controller.
  static void run(CommandTarget& target, EditorCommand command);
  // Moves by (dx, dy): the active part's offset with the part-move tool, else the selected pixels (or the
  // whole active layer without a selection).
  static void nudge(CommandTarget& target, int dx, int dy);
};

// The rows of each area, in any order.
std::vector<CommandRow> toolCommandRows();
std::vector<CommandRow> selectionCommandRows();
std::vector<CommandRow> viewCommandRows();
std::vector<CommandRow> frameCommandRows();
std::vector<CommandRow> colorCommandRows();
std::vector<CommandRow> layerCommandRows();

}  // namespace quorvel
