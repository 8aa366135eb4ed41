// Display toggles, zoom, the hidden interface, the colour wheel and the all-tools sheet.
#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/screen/command_table.h"
#include "app/src/editor/screen/command_target.h"

namespace quorvel {

namespace {

CommandRow flag(EditorCommand command, EditorFlag value) {
  return {command, {}, [value](CommandTarget& t) { t.editor().toggle(value); }};
}

}  // namespace

std::vector<CommandRow> viewCommandRows() {
  using C = EditorCommand;
  return {
      flag(C::symmetryX, EditorFlag::symmetryX),
      flag(C::symmetryY, EditorFlag::symmetryY),
      flag(C::grid, EditorFlag::grid),
      flag(C::tiled, EditorFlag::tiled),
      flag(C::hideUi, EditorFlag::uiHidden),
      {C::zoomIn, {}, [](CommandTarget& t) { t.canvasView().zoomStep(1); }},
      {C::zoomOut, {}, [](CommandTarget& t) { t.canvasView().zoomStep(-1); }},
      {C::colorWheel, {}, [](CommandTarget& t) { t.toggleColorWheel(); }},
      // Never stacks a second sheet over one that already covers the editor.
      {C::allTools, [](CommandTarget& t) { return t.canOpenAllTools(); }, [](CommandTarget& t) { t.openAllTools(); }},
  };
}

}  // namespace quorvel
