#pragma once
// A location taken apart: the route path and its query parameters, as the page built for it sees them.

#include <optional>
#include <utility>

#include <QList>
#include <QMap>
#include <QString>

namespace quorvel {

struct RouteState {
  // The location exactly as requested, path and query ("/onboard?step=1").
  QString location;
  // The decoded path without query or fragment; "/" for an empty location. A trailing "/" is dropped.
  QString path;
  // Decoded name/value pairs in location order ("+" reads as a space, as in a form).
  QList<std::pair<QString, QString>> query;

  static RouteState parse(const QString& location);

  // The value of the named parameter (the last one when it is repeated); none when absent.
  std::optional<QString> queryParameter(const QString& name) const;
  // Every parameter, names to values (the last value of a repeated name).
  QMap<QString, QString> queryParameters() const;
};

// The integer a query text spells: optional surrounding spaces, an optional sign, then decimal digits or
// "0x" and hex digits. None for any other text or a value beyond 64 bits.
std::optional<qint64> parseQueryInt(const QString& text);

}  // namespace quorvel
