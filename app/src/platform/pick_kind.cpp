/*
 * Maps each pick kind to the caption, extensions and type identifiers of its file-type group.
 */
#include "app/src/platform/pick_kind.h"

namespace quorvel {

FileTypeGroup PickKinds::group(PickKind kind) {
  switch (kind) {
    case PickKind::image:
      return {QStringLiteral("Ảnh"),
              {"png", "jpg", "jpeg", "gif", "webp", "heic", "bmp"},
              {QStringLiteral("public.image")}};
    case PickKind::palette:
      return {QStringLiteral("Bảng màu"),
              {"hex", "gpl", "pal", "png", "txt"},
              {"public.data", "public.plain-text", "public.png"}};
  }
  // Both kinds return above, so only a value outside the enum gets this value-initialized group.
  return {};
}

}  // namespace quorvel
