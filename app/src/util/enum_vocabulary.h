#pragma once
// The QString face of an enum table (core/src/util/enum_table.h), shared by the app's vocabulary classes:
// `class SaveStatuses : public EnumVocabulary<kSaveStatusTable> {};` gives SaveStatuses::index, name,
// text and label, each read from the table's row of the value.

#include <QString>
#include <type_traits>

#include "design/src/qv_string.h"

namespace quorvel {

template <const auto& Table>
class EnumVocabulary {
 public:
  using Enum = typename std::remove_cvref_t<decltype(Table)>::Enum;

  EnumVocabulary() = delete;
  // The position in declaration order.
  static int index(Enum value) { return static_cast<int>(value); }
  // The value name ("selectRect").
  static QString name(Enum value) { return qvString(Table.name(value)); }
  // "Type.value" ("EditorTool.selectRect").
  static QString text(Enum value) { return qvString(Table.text(value)); }
  // The Vietnamese label the interface shows; empty for tables without labels.
  static QString label(Enum value) { return qvString(Table.label(value)); }
};

}  // namespace quorvel
