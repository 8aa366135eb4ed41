/*
 * Reads a flag's starting state from its table row's extra.
 */
#include "app/src/commands/editor_flag.h"

namespace quorvel {

bool EditorFlags::defaultOn(EditorFlag flag) { return kEditorFlagTable.extra(flag); }

}  // namespace quorvel
