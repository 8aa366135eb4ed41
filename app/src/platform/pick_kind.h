#pragma once
// The kinds of file the picker opens: pictures for the import screen, palette files for the palette screen.

#include <array>

#include <QString>

#include "app/src/platform/file_type_group.h"
#include "app/src/util/enum_vocabulary.h"
#include "core/src/util/enum_table.h"

namespace quorvel {

enum class PickKind { image, palette };

inline constexpr EnumRow<PickKind> kPickKindRows[] = {
    {PickKind::image, "image"},
    {PickKind::palette, "palette"},
};
inline constexpr EnumTable kPickKindTable{"PickKind", kPickKindRows};
static_assert(kPickKindTable.inOrder());
inline constexpr std::array<PickKind, 2> kPickKinds = kPickKindTable.values();

class PickKinds : public EnumVocabulary<kPickKindTable> {
 public:
  // The dialog's one file-type group: "Ảnh" or "Bảng màu" with the kind's extensions and type identifiers.
  static FileTypeGroup group(PickKind kind);
};

}  // namespace quorvel
