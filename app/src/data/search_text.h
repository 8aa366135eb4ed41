#pragma once
// The one search rule of the in-memory back-ends: a query is trimmed and lower-cased (full lower-casing,
// root locale); an empty query matches everything, any other matches a candidate when one of its texts,
// lower-cased, contains it.

#include <initializer_list>

#include <QString>

namespace quorvel {

class SearchText {
 public:
  SearchText() = delete;

  static QString lowerCased(const QString& text);
  // The query as it is compared: trimmed and lower-cased.
  static QString normalized(const QString& query);
  // True when the normalised query is empty or one of the texts, lower-cased, contains it.
  static bool matches(const QString& query, std::initializer_list<QString> texts);
};

}  // namespace quorvel
