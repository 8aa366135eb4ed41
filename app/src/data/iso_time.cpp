/*
 * Converts date-times to and from their stored text.
 */
#include "app/src/data/iso_time.h"

#include "core/src/base/errors.h"

namespace quorvel {

QString IsoTime::format(const QDateTime& time) { return time.toUTC().toString(Qt::ISODateWithMs); }

QDateTime IsoTime::parse(const QString& text) {
  const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
  if (!time.isValid()) throw FormatError("Invalid date format", text.toStdString());
  // Not converted to UTC: text with an offset gives a time that keeps that offset.
  return time;
}

}  // namespace quorvel
