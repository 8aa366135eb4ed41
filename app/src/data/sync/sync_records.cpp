/*
 * Joins the records' fields into Vietnamese display lines, built anew on each call.
 */
#include "app/src/data/sync/sync_records.h"

namespace quorvel {

QString RemoteSession::description() const {
  return QStringLiteral("Đang mở trên ") + device + QStringLiteral(" · khung ") + QString::number(frame) +
         QStringLiteral(" · ") + tool;
}

QString ConflictVersion::meta() const {
  return time + QStringLiteral(" · ") + QString::number(frames) + QStringLiteral(" khung · ") + change;
}

QString SyncConflict::title() const {
  // The count is taken from the list, so two versions read "2 bản khác nhau".
  return project + QStringLiteral(" có ") + QString::number(versions.size()) + QStringLiteral(" bản khác nhau");
}

}  // namespace quorvel
