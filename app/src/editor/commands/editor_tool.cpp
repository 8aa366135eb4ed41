/*
 * Answers questions about a tool from its row in kEditorToolTable; shortcut, brush use and icon
 * sit together in the row's extra value.
 */
#include "app/src/editor/commands/editor_tool.h"

#include "design/src/qv_string.h"

namespace quorvel {

QString EditorTools::name(EditorTool tool) { return qvString(kEditorToolTable.name(tool)); }
QString EditorTools::text(EditorTool tool) { return qvString(kEditorToolTable.text(tool)); }
QString EditorTools::label(EditorTool tool) { return qvString(kEditorToolTable.label(tool)); }
QString EditorTools::shortcutText(EditorTool tool) { return qvString(kEditorToolTable.extra(tool).shortcut); }
bool EditorTools::usesBrush(EditorTool tool) { return kEditorToolTable.extra(tool).usesBrush; }

// The result of icon() is passed on by reference, so it must refer to something that outlives the
// call.
const QvIconDataPtr& EditorTools::icon(EditorTool tool) { return kEditorToolTable.extra(tool).icon(); }

}  // namespace quorvel
