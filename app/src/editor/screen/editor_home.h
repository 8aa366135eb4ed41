#pragma once
// Where an editor's home button leads. The phone, phone-landscape, fold, fold-cover and Android tablet
// routes belong to the phone family and go home to the phone home screen; every other route, the
// tabletop fold included, goes to the gallery. Decided by the route's forced layout, not the resolved one.

#include <optional>

#include <QString>

#include "app/src/editor/layouts/editor_layout.h"

namespace quorvel {

struct EditorHome {
  QString screenId;  // ScreenIds::kPhoneHome or ScreenIds::kGallery
  QString route;

  static EditorHome of(std::optional<EditorLayout> forced);
};

}  // namespace quorvel
