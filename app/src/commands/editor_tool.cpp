#include "app/src/commands/editor_tool.h"

#include "design/src/qv_string.h"

namespace quorvel {

QString EditorTools::shortcutText(EditorTool tool) { return qvString(kEditorToolTable.extra(tool).shortcut); }
bool EditorTools::usesBrush(EditorTool tool) { return kEditorToolTable.extra(tool).usesBrush; }

const QvIconDataPtr& EditorTools::icon(EditorTool tool) { return kEditorToolTable.extra(tool).icon(); }

}  // namespace quorvel
