/*
 * Looks up a tab's strings in kColorTabTable, whose rows must stay in the order of the
 * enumeration, and converts them to QString.
 */
#include "app/src/editor/commands/color_tab.h"

#include "design/src/qv_string.h"

namespace quorvel {

QString ColorTabs::name(ColorTab tab) { return qvString(kColorTabTable.name(tab)); }
QString ColorTabs::text(ColorTab tab) { return qvString(kColorTabTable.text(tab)); }
QString ColorTabs::label(ColorTab tab) { return qvString(kColorTabTable.label(tab)); }

}  // namespace quorvel
