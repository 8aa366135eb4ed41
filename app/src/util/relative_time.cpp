#include "app/src/util/relative_time.h"

namespace quorvel {

QString relativeTime(const QDateTime& time, const QDateTime& now) {
  const qint64 micros = time.msecsTo(now) * 1000;
  if (micros < 0 || micros / 1'000'000 < 60) return QStringLiteral("vừa xong");
  const qint64 minutes = micros / 60'000'000;
  if (minutes < 60) return QString::number(minutes) + QStringLiteral(" phút trước");
  // Whole calendar days between the two dates as each value holds them; counting days rather than
  // dividing the span between two local midnights keeps a 23-hour daylight-saving day from counting as 0.
  const qint64 days = time.date().daysTo(now.date());
  if (days == 0) return QString::number(micros / 3'600'000'000) + QStringLiteral(" giờ trước");
  if (days == 1) return QStringLiteral("hôm qua");
  if (days < 7) return QString::number(days) + QStringLiteral(" ngày trước");
  if (days < 14) return QStringLiteral("tuần trước");
  if (days < 31) return QString::number(days / 7) + QStringLiteral(" tuần trước");
  const QDate date = time.date();
  return QStringLiteral("%1/%2/%3")
      .arg(date.day(), 2, 10, QLatin1Char('0'))
      .arg(date.month(), 2, 10, QLatin1Char('0'))
      .arg(date.year());
}

}  // namespace quorvel
