#pragma once
// Date-times in stored JSON: UTC ISO-8601 text with milliseconds, "2026-03-05T10:00:00.000Z".

#include <QDateTime>
#include <QString>

namespace quorvel {

class IsoTime {
 public:
  IsoTime() = delete;
  // The time converted to UTC, as YYYY-MM-DDTHH:MM:SS.mmmZ.
  static QString format(const QDateTime& time);
  // ISO-8601 text (with or without a fraction or an offset; without an offset it is local time).
  // Anything else: FormatError "Invalid date format" carrying the text.
  static QDateTime parse(const QString& text);
};

}  // namespace quorvel
