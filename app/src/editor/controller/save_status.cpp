#include "app/src/editor/controller/save_status.h"

namespace quorvel {

QString SaveStatuses::name(SaveStatus status) {
  switch (status) {
    case SaveStatus::demo: return QStringLiteral("demo");
    case SaveStatus::saved: return QStringLiteral("saved");
    case SaveStatus::dirty: return QStringLiteral("dirty");
    case SaveStatus::saving: return QStringLiteral("saving");
    case SaveStatus::error: return QStringLiteral("error");
  }
  return QStringLiteral("demo");
}

QString SaveStatuses::text(SaveStatus status) { return QStringLiteral("SaveStatus.") + name(status); }

QString SaveStatuses::label(SaveStatus status) {
  switch (status) {
    case SaveStatus::demo: return QStringLiteral("Bản minh hoạ — chưa lưu");
    case SaveStatus::saved: return QStringLiteral("Đã lưu trên máy");
    case SaveStatus::dirty: return QStringLiteral("Có thay đổi chưa lưu");
    case SaveStatus::saving: return QStringLiteral("Đang lưu…");
    case SaveStatus::error: return QStringLiteral("Lưu thất bại");
  }
  return QStringLiteral("Bản minh hoạ — chưa lưu");
}

}  // namespace quorvel
