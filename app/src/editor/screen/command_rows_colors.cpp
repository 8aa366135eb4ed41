// Colours: stepping, swapping, the quick colours and adding to the palette.
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/screen/command_table.h"
#include "app/src/editor/screen/command_target.h"

namespace quorvel {

namespace {

// Palette entry 0 to 7; a palette with fewer entries leaves the command without effect.
CommandRow quickColor(EditorCommand command, int entry) {
  return {command,
          [entry](CommandTarget& t) {
            const PalettePtr& palette = t.editor().document().palette;
            return palette && entry < static_cast<int>(palette->colors().size());
          },
          [entry](CommandTarget& t) { t.editor().pickPaletteIndex(entry); }};
}

}  // namespace

std::vector<CommandRow> colorCommandRows() {
  using C = EditorCommand;
  std::vector<CommandRow> rows = {
      {C::prevColor, {}, [](CommandTarget& t) { t.editor().stepColor(-1); }},
      {C::nextColor, {}, [](CommandTarget& t) { t.editor().stepColor(1); }},
      {C::swapColors, {}, [](CommandTarget& t) { t.editor().swapColors(); }},
      {C::addColor, {}, [](CommandTarget& t) { t.editor().addPrimaryToPalette(); }},
  };
  const int first = EditorCommands::index(C::quickColor1);
  for (int entry = 0; entry < 8; ++entry) rows.push_back(quickColor(EditorCommands::values()[first + entry], entry));
  return rows;
}

}  // namespace quorvel
