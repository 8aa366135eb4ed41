#pragma once

#include <QDateTime>
#include <QString>

namespace quorvel {

// How long before now the time was, in short Vietnamese ("vừa xong", "5 phút trước", "hôm qua", ...);
// past a month, the date of time as "dd/MM/yyyy". A time after now counts as just now.
QString relativeTime(const QDateTime& time, const QDateTime& now);

}  // namespace quorvel
