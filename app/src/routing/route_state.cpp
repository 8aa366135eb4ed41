/*
 * Splits a location into a decoded path and an ordered list of query pairs, then answers lookups
 * from that list. Integer parsing is separate and works on one value already decoded.
 */
#include "app/src/routing/route_state.h"

#include <limits>

#include <QUrl>
#include <QUrlQuery>

namespace quorvel {

RouteState RouteState::parse(const QString& location) {
  RouteState state;
  state.location = location;
  const QUrl url(location, QUrl::TolerantMode);
  state.path = url.path(QUrl::FullyDecoded);
  if (state.path.isEmpty()) state.path = QStringLiteral("/");
  // Drops one slash only: "/trash/" becomes "/trash", while "/" is kept.
  if (state.path.size() > 1 && state.path.endsWith(QLatin1Char('/'))) state.path.chop(1);
  // QUrlQuery keeps "+" as it is; a location's query reads it as a space.
  QString encoded = url.query(QUrl::FullyEncoded);
  // Must happen while the query is still encoded: a literal plus is "%2B" there and survives, but
  // after decoding the two would look the same.
  encoded.replace(QLatin1Char('+'), QStringLiteral("%20"));
  for (const auto& [name, value] : QUrlQuery(encoded).queryItems(QUrl::FullyDecoded)) {
    state.query.append({name, value});
  }
  return state;
}

std::optional<QString> RouteState::queryParameter(const QString& name) const {
  // Searching from the back makes the last duplicate win, in agreement with queryParameters, where
  // a later insert overwrites.
  for (auto it = query.crbegin(); it != query.crend(); ++it) {
    if (it->first == name) return it->second;
  }
  return std::nullopt;
}

QMap<QString, QString> RouteState::queryParameters() const {
  QMap<QString, QString> map;
  for (const auto& [name, value] : query) map.insert(name, value);
  return map;
}

std::optional<qint64> parseQueryInt(const QString& text) {
  const QString t = text.trimmed();
  qsizetype i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) negative = t[i++] == QLatin1Char('-');
  int base = 10;
  if (t.mid(i, 2).compare(QLatin1String("0x"), Qt::CaseInsensitive) == 0) {
    base = 16;
    i += 2;
  }
  // Rejects text with no digits left, such as "", "-" or "0x".
  if (i >= t.size()) return std::nullopt;
  // Accumulated as a negative number so that the most negative 64-bit value is reachable.
  constexpr qint64 kMin = std::numeric_limits<qint64>::min();
  qint64 value = 0;
  for (; i < t.size(); ++i) {
    const char16_t c = t[i].unicode();
    int digit = -1;
    if (c >= u'0' && c <= u'9') digit = c - u'0';
    else if (base == 16 && c >= u'a' && c <= u'f') digit = c - u'a' + 10;
    else if (base == 16 && c >= u'A' && c <= u'F') digit = c - u'A' + 10;
    if (digit < 0) return std::nullopt;
    // Checks before multiplying, since signed overflow is undefined. In base 10 with value
    // -922337203685477580, digit 8 passes and lands exactly on kMin; digit 9 makes the bound
    // -922337203685477579, so the text is refused.
    if (value < (kMin + digit) / base) return std::nullopt;
    value = value * base - digit;
  }
  if (!negative) {
    // The minimum has no positive counterpart in 64 bits, so negating it would overflow.
    if (value == kMin) return std::nullopt;
    value = -value;
  }
  return value;
}

}  // namespace quorvel
