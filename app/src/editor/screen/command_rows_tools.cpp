// Tools, inks and the brush.
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/screen/command_table.h"
#include "app/src/editor/screen/command_target.h"
#include "core/src/edit/paint_options.h"

namespace quorvel {

namespace {

// The tool is captured by value because the row ends up in a static table and its action runs long
// after this call has returned; a reference to the parameter would dangle.
CommandRow tool(EditorCommand command, EditorTool value) {
  return {command, {}, [value](CommandTarget& t) { t.editor().setTool(value); }};
}

CommandRow ink(EditorCommand command, Ink value) {
  return {command, {}, [value](CommandTarget& t) { t.editor().setInk(value); }};
}

// The view rows define a helper with the same name and signature; the unnamed namespaces keep the
// two apart when the program is linked.
CommandRow flag(EditorCommand command, EditorFlag value) {
  return {command, {}, [value](CommandTarget& t) { t.editor().toggle(value); }};
}

}  // namespace

std::vector<CommandRow> toolCommandRows() {
  using C = EditorCommand;
  // The braces form an initializer list, from which the vector copies its rows. Whatever an action
  // captures must therefore be copyable, as std::function demands anyway.
  return {
      tool(C::pencil, EditorTool::pencil),
      tool(C::eraser, EditorTool::eraser),
      tool(C::fill, EditorTool::fill),
      tool(C::picker, EditorTool::picker),
      tool(C::line, EditorTool::line),
      tool(C::rect, EditorTool::rect),
      tool(C::ellipse, EditorTool::ellipse),
      tool(C::selectRect, EditorTool::selectRect),
      tool(C::magicWand, EditorTool::magicWand),
      tool(C::move, EditorTool::move),
      tool(C::toolPivot, EditorTool::pivot),
      tool(C::toolPartMove, EditorTool::partMove),
      ink(C::inkNormal, Ink::normal),
      ink(C::inkShade, Ink::shade),
      ink(C::inkAlphaLock, Ink::alphaLock),
      ink(C::inkLight, Ink::light),
      flag(C::dither, EditorFlag::dither),
      flag(C::pixelPerfect, EditorFlag::pixelPerfect),
      // The controller clamps the size to 1..3.
      {C::sizeDown, {}, [](CommandTarget& t) { t.editor().setBrushSize(t.editor().brushSize() - 1); }},
      {C::sizeUp, {}, [](CommandTarget& t) { t.editor().setBrushSize(t.editor().brushSize() + 1); }},
  };
}

}  // namespace quorvel
