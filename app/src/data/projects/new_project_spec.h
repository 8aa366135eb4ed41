#pragma once
// The request to create a project, as the new-canvas form, the import screen and the samples make it.

#include <memory>
#include <optional>

#include <QString>

#include "app/src/data/projects/project_kind.h"
#include "app/src/data/projects/project_summary.h"
#include "core/src/model/palette.h"

namespace quorvel {

class PixelDocument;

struct NewProjectSpec {
  QString name;  // as typed; the store trims it
  ProjectKind kind = ProjectKind::sprite;
  int width = 0;
  int height = 0;
  PalettePtr palette;
  bool indexed = false;
  std::optional<QString> tag = std::nullopt;  // none: the kind's default tag
  // The side of the tiles a tileset is drawn in, kept with the project (the gallery counts its tiles by
  // it); 1 to 512.
  int tileSize = ProjectSummary::kDefaultTileSize;

  // The blank document of the request: its size and palette, indexed or RGB, 4 frames for an
  // animation and 1 otherwise, the document model's default layers. A size out of range raises the
  // document's RangeError.
  std::shared_ptr<PixelDocument> toDocument() const;
  // The tag a project made from this request carries.
  QString effectiveTag() const { return tag ? *tag : ProjectKinds::defaultTag(kind); }
};

}  // namespace quorvel
