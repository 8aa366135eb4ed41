/*
 * Matches a query against texts by lower-casing both through lowerCased, which goes by way of
 * UTF-8 and back; only the query is trimmed, so spaces in a candidate still count.
 */
#include "app/src/data/search_text.h"

#include "core/src/util/unicode.h"

namespace quorvel {

QString SearchText::lowerCased(const QString& text) {
  return QString::fromStdString(unicode::toLower(text.toStdString()));
}

QString SearchText::normalized(const QString& query) { return lowerCased(query.trimmed()); }

bool SearchText::matches(const QString& query, std::initializer_list<QString> texts) {
  const QString needle = normalized(query);
  if (needle.isEmpty()) return true;
  for (const QString& text : texts) {
    if (lowerCased(text).contains(needle)) return true;
  }
  return false;
}

}  // namespace quorvel
