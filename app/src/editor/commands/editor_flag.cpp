/*
 * Reads a flag's strings and its starting state from kEditorFlagTable; the extra value of a row is
 * the on/off default itself.
 */
#include "app/src/editor/commands/editor_flag.h"

#include "design/src/qv_string.h"

namespace quorvel {

QString EditorFlags::name(EditorFlag flag) { return qvString(kEditorFlagTable.name(flag)); }
QString EditorFlags::text(EditorFlag flag) { return qvString(kEditorFlagTable.text(flag)); }
QString EditorFlags::label(EditorFlag flag) { return qvString(kEditorFlagTable.label(flag)); }
bool EditorFlags::defaultOn(EditorFlag flag) { return kEditorFlagTable.extra(flag); }

}  // namespace quorvel
