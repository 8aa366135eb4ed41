/*
 * Looks up the name, text and label of a save status in kSaveStatusTable and converts each to a
 * QString.
 */
#include "app/src/editor/controller/save_status.h"

#include "design/src/qv_string.h"

namespace quorvel {

QString SaveStatuses::name(SaveStatus status) { return qvString(kSaveStatusTable.name(status)); }
QString SaveStatuses::text(SaveStatus status) { return qvString(kSaveStatusTable.text(status)); }
QString SaveStatuses::label(SaveStatus status) { return qvString(kSaveStatusTable.label(status)); }

}  // namespace quorvel
