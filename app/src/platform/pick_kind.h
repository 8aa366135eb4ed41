#pragma once
// The kinds of file the picker opens: pictures for the import screen, palette files for the palette screen.

#include <array>

#include <QString>

#include "app/src/platform/file_type_group.h"

namespace quorvel {

enum class PickKind { image, palette };

inline constexpr std::array<PickKind, 2> kPickKinds = {PickKind::image, PickKind::palette};

class PickKinds {
 public:
  PickKinds() = delete;
  // The dialog's one file-type group: "Ảnh" or "Bảng màu" with the kind's extensions and type identifiers.
  static FileTypeGroup group(PickKind kind);
  // "PickKind.image" and so on.
  static QString text(PickKind kind);
};

}  // namespace quorvel
