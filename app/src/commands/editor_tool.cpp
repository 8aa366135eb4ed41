/*
 * Answers for a tool from its table row's traits, reaching the shortcut caption through the tool's
 * command.
 */
#include "app/src/commands/editor_tool.h"

#include "app/src/commands/shortcut_table.h"

namespace quorvel {

QString EditorTools::shortcutText(EditorTool tool, KeyNotation notation) { return commandCaption(command(tool), notation); }
EditorCommand EditorTools::command(EditorTool tool) { return kEditorToolTable.extra(tool).command; }
bool EditorTools::usesBrush(EditorTool tool) { return kEditorToolTable.extra(tool).usesBrush; }

// The trait is a function pointer, called on each request.
const QvIconDataPtr& EditorTools::icon(EditorTool tool) { return kEditorToolTable.extra(tool).icon(); }

}  // namespace quorvel
