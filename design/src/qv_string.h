#pragma once
// Where engine text becomes Qt text: the names and labels of enum tables (core/src/util/enum_table.h) and
// other engine strings are UTF-8 in std::string_view, and the interface speaks QString.

#include <QString>
#include <string_view>

inline QString qvString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
